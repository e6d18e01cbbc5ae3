#include "platform/toolkit/qt/folder_tabs.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/focus_mark.h"

namespace tk {

TFolderTabs::TFolderTabs(TDialog& oWnd, TFolderEx& oFld)
    : TRaster<QTabBar>(oWnd, Placement::Inside(oFld, At{0, 0, oFld.width(), oFld.nFolderHeight})), fld_(oFld) {
  setObjectName("oTabs");
  setDrawBase(false);
  setExpanding(false);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
  setMouseTracking(true);
  // Each prompt's "&" gives Qt the tab's mnemonic.
  for (const std::string& prompt : oFld.aPrompts()) addTab(QString::fromStdString(prompt));
}

QSize TFolderTabs::tabSizeHint(int index) const {
  // Qt lays its tabs end to end from the left: the first takes the room before it too.
  const Rect tab = fld_.TabRect(index + 1);
  const int left = index == 0 ? 0 : tab.left;
  return QSize(tab.right - left + fld_.nSeparator, fld_.nFolderHeight);
}

void TFolderTabs::PaintFace(gdi::HDC hDC) {
  QImage face = FaceView();
  QRect selected;
  for (int n = 1; n <= fld_.nCount(); ++n) {
    const QRect prompt = fld_.PaintTab(face, hDC, n);
    if (n == fld_.nOption()) selected = prompt;
  }
  fld_.PaintOutline(face);
  if (lFocusMark()) DrawFocusMark(face, FocusMarkAround(selected));
}

int TFolderTabs::TabAt(QPoint at) const {
  for (int n = 1; n <= fld_.nCount(); ++n) {
    const Rect r = fld_.TabRect(n);
    if (at.y() >= r.top && at.y() < r.bottom && at.x() >= r.left && at.x() < r.right) return n;
  }
  return 0;
}

// The mouse selects on the tabs as the folder draws them, the gaps between them left out.
void TFolderTabs::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (const int n = TabAt(event->position().toPoint())) fld_.SetOption(n);
}

void TFolderTabs::mouseMoveEvent(QMouseEvent* event) {
  // Taken here: the folder beneath would take the mouse for one over no tab.
  fld_.SetOver(TabAt(event->position().toPoint()));
}

void TFolderTabs::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }

void TFolderTabs::leaveEvent(QEvent* event) {
  fld_.SetOver(0);
  TRaster<QTabBar>::leaveEvent(event);
}

void TFolderTabs::keyPressEvent(QKeyEvent* event) {
  // Qt's arrows step to the neighbouring tab; Home and End go to the ends.
  switch (event->key()) {
    case Qt::Key_Home: return setCurrentIndex(0);
    case Qt::Key_End: return setCurrentIndex(count() - 1);
    default: return TRaster<QTabBar>::keyPressEvent(event);
  }
}

// The wheel does not turn the pages; the tabs, their keys and mnemonics do.
void TFolderTabs::wheelEvent(QWheelEvent* event) { QWidget::wheelEvent(event); }

}  // namespace tk
