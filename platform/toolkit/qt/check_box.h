#pragma once
// A check box bound to a logical variable: a click, Space or its mnemonic toggles it; Refresh
// shows the variable again.
#include <functional>
#include <string>

#include "platform/toolkit/qt/mark.h"

namespace tk {

class TCheckBox : public TMarkControl {
 public:
  TCheckBox(TDialog& oWnd, const Placement& where, bool& lVar, const std::string& cPrompt);

  bool lChecked() const override { return var_; }
  void SetCheck(bool lOn);
  void Refresh() override;
  // Runs after the user toggled the value.
  std::function<void()> bChange;

 protected:
  // A click toggles the variable, whatever the box showed last.
  void nextCheckState() override;

 private:
  void Toggled(bool lOn);

  bool& var_;
};

}  // namespace tk
