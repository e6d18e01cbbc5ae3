// The grid's mouse and keyboard: what a click, a double click, the wheel and each key do by the
// system's rules, the right click also from the keyboard, and the focus.
#include <utility>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/toolkit/qt/xbrowse.h"

namespace tk {

QPoint TXBrowse::ClientOf(const QWidget* from, QPoint at) const {
  return from->mapTo(this, at) - QPoint(nBorder(), nBorder());
}

void TXBrowse::Pressed(QPoint at, Qt::MouseButton button) {
  if (QWidget* balloon = VisibleBalloon()) balloon->hide();
  if (button == Qt::RightButton) {
    // Only a data cell takes a right click.
    const std::optional<Cell> cell = CellAt(at);
    if (!cell) return;
    setFocus(Qt::MouseFocusReason);
    Move(cell->row, cell->col);
    if (const auto hook = bRClicked) hook(at.y(), at.x());
    return;
  }
  if (button != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  if (at.y() < HeaderHeight()) return;  // no sorting by header clicks
  if (const std::optional<Cell> cell = CellAt(at)) Move(cell->row, cell->col);
  // Away from every row the click still runs, with the current row.
  if (const auto hook = bLClicked) hook(at.y(), at.x());
}

void TXBrowse::DoubleClicked(QPoint at, Qt::MouseButton button) {
  const std::optional<Cell> cell = CellAt(at);
  if (button == Qt::LeftButton && cell && cell->row == key_ && cell->col == col_sel_ && Editable(cell->col))
    return Edit();
  Pressed(at, button);
}

bool TXBrowse::event(QEvent* event) {
  // Mouse events sent to the grid itself rather than to its rows' area (a test's, or a click on
  // its frame) count in client pixels as well.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = ClientOf(this, mouse->position().toPoint());
      if (event->type() == QEvent::MouseButtonPress) Pressed(at, mouse->button());
      if (event->type() == QEvent::MouseButtonDblClick) DoubleClicked(at, mouse->button());
      if (event->type() == QEvent::MouseMove) FollowTip(at);
      return true;
    }
    default: return QTableView::event(event);
  }
}

bool TXBrowse::viewportEvent(QEvent* event) {
  switch (event->type()) {
    // The balloon tooltip is the grid's: its tip follows the cell under the mouse.
    case QEvent::ToolTip: return QApplication::sendEvent(this, event);
    case QEvent::Leave:
      if (QWidget* balloon = VisibleBalloon()) balloon->hide();
      return QTableView::viewportEvent(event);
    default: return QTableView::viewportEvent(event);
  }
}

void TXBrowse::mousePressEvent(QMouseEvent* event) {
  Pressed(ClientOf(viewport(), event->position().toPoint()), event->button());
}

void TXBrowse::mouseDoubleClickEvent(QMouseEvent* event) {
  DoubleClicked(ClientOf(viewport(), event->position().toPoint()), event->button());
}

void TXBrowse::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void TXBrowse::mouseMoveEvent(QMouseEvent* event) { FollowTip(ClientOf(viewport(), event->position().toPoint())); }

void TXBrowse::wheelEvent(QWheelEvent* event) {
  // The wheel over the rows scrolls nothing (the rows show round the current one); over the
  // scroll bar it moves the current row.
  event->ignore();
}

void TXBrowse::keyPressEvent(QKeyEvent* event) {
  const bool menu_key_taken = std::exchange(menu_key_taken_, false);
  switch (event->key()) {
    case Qt::Key_Up: GoTo(key_ - 1); return;
    case Qt::Key_Down: GoTo(key_ + 1); return;
    case Qt::Key_PageUp: GoTo(key_ - VisibleRows()); return;
    case Qt::Key_PageDown: GoTo(key_ + VisibleRows()); return;
    case Qt::Key_Home: GoTo(1); return;
    case Qt::Key_End: GoTo(nLen()); return;
    case Qt::Key_Left:
      if (lTableMode()) SetColSel(col_sel_ - 1);
      return;
    case Qt::Key_Right:
      if (lTableMode()) SetColSel(col_sel_ + 1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Editable(col_sel_)) return Edit();
      return QWidget::keyPressEvent(event);
    case Qt::Key_Menu:
      if (!menu_key_taken) ContextMenuOnCurrent();
      return;
    case Qt::Key_F10:
      if (event->modifiers() & Qt::ShiftModifier) return ContextMenuOnCurrent();
      return QWidget::keyPressEvent(event);
    default: break;
  }
  if (SearchKey(event)) return;
  const QString text = event->text();
  const bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (printable && lFastEdit && Editable(col_sel_)) return Edit(text.toStdString());
  QWidget::keyPressEvent(event);
}

void TXBrowse::contextMenuEvent(QContextMenuEvent* event) {
  // A right click has done its work when it was pressed; the context-menu key comes as this
  // event first and then as a key, which then does nothing more.
  if (event->reason() != QContextMenuEvent::Keyboard) return event->ignore();
  menu_key_taken_ = true;
  ContextMenuOnCurrent();
}

void TXBrowse::ContextMenuOnCurrent() {
  if (key_ < 1) return;
  KeepVisible();
  const std::optional<Rect> row = RowRect(key_);
  const Rect col = ColRect(col_sel_);
  if (!row) return;
  if (const auto hook = bRClicked) hook((row->top + row->bottom) / 2, (col.left + col.right) / 2);
}

void TXBrowse::focusInEvent(QFocusEvent* event) {
  // Not the item view's: it would make a first cell current by itself.
  QAbstractScrollArea::focusInEvent(event);
  keyboard_focus_.Came(event->reason());
  Repaint();
}

void TXBrowse::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  Repaint();
}

}  // namespace tk
