#pragma once
// A drop-down list bound to a text variable (the item chosen), each item drawn with its
// picture. The place's height is that of the list dropped down; closed, the box is as high as
// its font needs.
#include <functional>
#include <string>
#include <vector>

#include <QComboBox>

#include "platform/toolkit/qt/control.h"

namespace tk {

class TComboBox : public QComboBox, public TControl {
 public:
  // aBitmaps: one picture file per item; a file that cannot be read leaves its item without one.
  TComboBox(TDialog& oWnd, const Placement& where, std::string& cVar, std::vector<std::string> aItems,
            const std::vector<std::string>& aBitmaps = {});

  void Refresh() override;
  void SetColor(gdi::COLORREF nClrText, gdi::COLORREF nClrBack);
  const std::vector<std::string>& aItems() const { return items_; }
  // Whether item n (1-based) carries a picture.
  bool HasPicture(int n) const;
  // Chooses item n (1-based) as the user does; the change block runs when the choice changes.
  void Select(int n);
  // The height given for the list dropped down, in pixels.
  int nDropHeight() const { return drop_height_; }

  std::function<void()> bChange;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Chosen(int index);
  void FitHeight();

  std::string& var_;
  std::vector<std::string> items_;
  int drop_height_ = 0;
};

}  // namespace tk
