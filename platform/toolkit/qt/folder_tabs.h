#pragma once
// The folder's tab row on QTabBar, which gives it the keyboard (a stop of the Tab key, the
// arrows, Home and End), the prompts' mnemonics and what a screen reader reads (a page tab list
// whose tabs name their pages and say which is selected). The row paints its face itself: the
// window's background, each tab's rounded outline with the brush of the folder's tab block, its
// picture and prompt, and the folder outline's top edge, open under the selected tab.
#include <QTabBar>
#include <QWheelEvent>

#include "platform/toolkit/qt/control.h"

namespace tk {

class TFolderEx;

class TFolderTabs : public TRaster<QTabBar> {
 public:
  TFolderTabs(TDialog& oWnd, TFolderEx& oFld);

  QAccessibleInterface* NewAccessible() override { return nullptr; }

 protected:
  // Qt lays its tabs out as the folder does, each with the gap after it.
  QSize tabSizeHint(int index) const override;
  void PaintFace(gdi::HDC hDC) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int TabAt(QPoint p) const;

  TFolderEx& fld_;
};

}  // namespace tk
