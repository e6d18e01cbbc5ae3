#include "platform/toolkit/qt/check_box.h"

namespace tk {

TCheckBox::TCheckBox(TDialog& oWnd, const Placement& where, bool& lVar, const std::string& cPrompt)
    : TMarkControl(oWnd, where, cPrompt, MarkKind::Check), var_(lVar) {}

void TCheckBox::SetCheck(bool lOn) {
  var_ = lOn;
  Refresh();
}

void TCheckBox::Click() {
  var_ = !var_;
  update();
  if (const auto hook = bChange) hook();
}

}  // namespace tk
