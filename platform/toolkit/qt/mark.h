#pragma once
// What check boxes and radio buttons share: a mark (a square with a tick, or a circle with a
// dot) at the left, vertically centred, and the prompt beside it; a click, Space or the
// prompt's mnemonic acts on the control. Transparent over the window's background.
#include <string>

#include "platform/toolkit/qt/control.h"

namespace tk {

enum class MarkKind { Check, Radio };

class TMarkControl : public TRasterControl {
 public:
  TMarkControl(TDialog& oWnd, const Placement& where, const std::string& cPrompt, MarkKind kind);

  const std::string& cCaption() const { return prompt_; }
  gdi::COLORREF nClrText = 0;
  // What a click does.
  virtual void Click() = 0;
  // Whether the mark shows ticked or chosen.
  virtual bool lChecked() const = 0;

 protected:
  void PaintFace(gdi::HDC hDC) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::string prompt_;
  MarkKind kind_;
};

}  // namespace tk
