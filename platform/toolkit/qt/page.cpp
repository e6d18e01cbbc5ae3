#include "platform/toolkit/qt/page.h"

#include <QKeyEvent>

#include "platform/toolkit/qt/control.h"

namespace tk {

TPage::TPage(QWidget* parent, QWidget* oFrame, int nTop, int nLeft, int nWidth, int nHeight,
             const std::string& cVarName)
    : TDialog(nTop, nLeft, nWidth, nHeight, "", nullptr, parent, cVarName), frame_(oFrame) {
  // A child of the folder, not a window of its own.
  setWindowFlags(Qt::Widget);
  setParent(parent);
  setFixedSize(nWidth, nHeight);
  QWidget::move(nLeft, nTop);
}

void TPage::Refresh() {
  TDialog::Refresh();
  for (TControl* c : aControls()) c->widget()->update();
  if (frame_) frame_->update();
}

void TPage::keyPressEvent(QKeyEvent* event) {
  // A dialog would close itself on Esc; a page leaves it to the window it stands in.
  event->ignore();
}

}  // namespace tk
