#pragma once
// The folder's tab row on QTabBar, which gives it the keyboard (a stop of the Tab key, the
// arrows, Home and End) and the prompts' mnemonics. A screen reader reads it as a page tab list
// whose tabs name their pages, say which is selected and press as a click does. The row paints
// its face itself: the window's background, each tab's rounded outline with the brush of the
// folder's tab block, its picture and prompt, and the folder outline's top edge, open under the
// selected tab.
#include <QTabBar>
#include <QWheelEvent>

#include "platform/toolkit/qt/control.h"

namespace tk {

class TFolderEx;

class TFolderTabs : public TRaster<QTabBar> {
 public:
  TFolderTabs(TDialog& oWnd, TFolderEx& oFld);

  TFolderEx& oFld() const { return fld_; }
  // Tab n (1-based) under the point of the row, or 0.
  int TabAt(QPoint p) const;

  QAccessible::Role AccRole() const override { return QAccessible::PageTabList; }
  QAccessibleInterface* NewAccessible() override;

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
  TFolderEx& fld_;
};

}  // namespace tk
