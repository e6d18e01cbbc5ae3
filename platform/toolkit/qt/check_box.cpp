#include "platform/toolkit/qt/check_box.h"

namespace tk {

TCheckBox::TCheckBox(TDialog& oWnd, const Placement& where, bool& lVar, const std::string& cPrompt)
    : TMarkControl(oWnd, where, cPrompt, MarkKind::Check), var_(lVar) {
  setChecked(var_);
  // A click, Space, the mnemonic and a screen reader's toggle all come here.
  connect(this, &QAbstractButton::toggled, this, [this](bool on) { Toggled(on); });
}

void TCheckBox::SetCheck(bool lOn) {
  var_ = lOn;
  Refresh();
}

void TCheckBox::Refresh() {
  // Shown again from the variable, which is no change of the user's.
  setChecked(var_);
  TMarkControl::Refresh();
}

void TCheckBox::nextCheckState() { setChecked(!var_); }

void TCheckBox::Toggled(bool lOn) {
  if (lOn == var_) return;
  var_ = lOn;
  update();
  if (const auto hook = bChange) hook();
}

}  // namespace tk
