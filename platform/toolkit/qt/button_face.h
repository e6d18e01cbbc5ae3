#pragma once
// What bitmap buttons, check boxes and radio items share on QAbstractButton, which gives them
// press and release, Space, hover, the hit test, the checked state, the accessible interface
// and the mnemonic: the prompt, whose mnemonic takes the focus and clicks at once (one that
// other controls of the window share only moves the focus on to the next of them, as a dialog
// does), and the name a screen reader reads (the prompt, else the tooltip's text).
#include <string>

#include <QAbstractButton>

#include "platform/toolkit/qt/control.h"

namespace tk {

class TButtonFace : public TRaster<QAbstractButton> {
 public:
  TButtonFace(TDialog& oWnd, const Placement& where);

  // The prompt: "&" marks the mnemonic, CR LF breaks it into lines.
  void SetPrompt(const std::string& cPrompt);
  const std::string& cCaption() const { return caption_; }
  // The prompt as Qt draws it: lines broken by LF.
  QString PromptLines() const;

  // Does what a click does.
  void Click();

  // Qt's own interface reads a button: role, name, checked and pressed, press and toggle.
  QAccessibleInterface* NewAccessible() override { return nullptr; }

 protected:
  std::string ShownName() const override;
  bool event(QEvent* event) override;

 private:
  std::string caption_;
};

}  // namespace tk
