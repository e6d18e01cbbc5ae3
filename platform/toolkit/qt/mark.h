#pragma once
// What check boxes and radio buttons share: a mark (a square with a tick, or a circle with a
// dot) at the left, vertically centred, and the prompt beside it; a click, Space or the
// prompt's mnemonic acts on the control. Transparent over the window's background.
#include <string>

#include "platform/toolkit/qt/button_face.h"

namespace tk {

enum class MarkKind { Check, Radio };

class TMarkControl : public TButtonFace {
 public:
  TMarkControl(TDialog& oWnd, const Placement& where, const std::string& cPrompt, MarkKind kind);

  gdi::COLORREF nClrText = 0;
  // Whether the mark shows ticked or chosen: the control's variable.
  virtual bool lChecked() const = 0;

 protected:
  void PaintFace(gdi::HDC hDC) override;

 private:
  MarkKind kind_;
};

}  // namespace tk
