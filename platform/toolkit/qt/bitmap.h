#pragma once
// A bitmap control: starts each paint with the window background, then runs its paint block
// with its DC. A left click reports the row and the column at the moment the button goes down.
#include <functional>
#include <string>

#include "platform/toolkit/qt/control.h"

namespace tk {

class TBitmap : public TRasterControl {
 public:
  TBitmap(TDialog& oWnd, const Placement& where);

  std::function<void(gdi::HDC hDC)> bPainted;
  std::function<void(int nRow, int nCol)> bLClicked;

  // Writes the whole control as the screen shows it, border included, as a BMP file of the
  // screen's depth (32 bits); false when it cannot be written.
  bool SaveToBmp(const std::string& cFile);

  // Read as a picture, named by its tooltip or by what the program says it shows.
  QAccessible::Role AccRole() const override { return QAccessible::Graphic; }

 protected:
  void PaintFace(gdi::HDC hDC) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tk
