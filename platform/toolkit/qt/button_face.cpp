#include "platform/toolkit/qt/button_face.h"

#include <QShortcutEvent>

namespace tk {

TButtonFace::TButtonFace(TDialog& oWnd, const Placement& where) : TRaster<QAbstractButton>(oWnd, where) {}

void TButtonFace::SetPrompt(const std::string& cPrompt) {
  caption_ = cPrompt;
  // Qt's text carries the mnemonic: it grabs the shortcut the "&" marks.
  setText(PromptLines());
  NameChanged();
  update();
}

QString TButtonFace::PromptLines() const { return QString::fromStdString(caption_).replace("\r\n", "\n"); }

void TButtonFace::Click() {
  update();
  click();
}

std::string TButtonFace::ShownName() const {
  return caption_.empty() ? TRaster<QAbstractButton>::ShownName() : SpokenText(caption_);
}

bool TButtonFace::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && isEnabled()) {
    // The button takes the focus first, as a click gives it: an edit open elsewhere in the
    // window ends before the action, in its own place. Qt's own would click only after a
    // visible delay.
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
    if (!static_cast<QShortcutEvent*>(event)->isAmbiguous()) Click();
    return true;
  }
  return TRaster<QAbstractButton>::event(event);
}

}  // namespace tk
