#pragma once
// A user at a shown grid: the editor and the scroll bar found as they show, the wheel turned,
// the ways a user leaves an in-place edit without Enter or Esc, and what a screen reader reads
// of it. Only events on widgets a user sees and the accessibility interface, so these hold
// whatever the grid is built on.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace grid_test {

// The in-place editor the grid shows; none while no edit is open.
inline QLineEdit* OpenEditor(const QWidget* grid) {
  for (QLineEdit* e : grid->findChildren<QLineEdit*>())
    if (e->isVisible()) return e;
  return nullptr;
}

// The edit opened as a user opens it: the keys to the grid (to reach the row), Enter, then the
// text typed into the editor. The editor, or none when no edit opened.
inline QLineEdit* EditWith(QWidget* grid, std::initializer_list<Qt::Key> moves, const std::string& typed) {
  grid->setFocus();
  for (const Qt::Key key : moves) QTest::keyClick(grid, key);
  QTest::keyClick(grid, Qt::Key_Return);
  QLineEdit* editor = OpenEditor(grid);
  if (editor) QTest::keyClicks(editor, QString::fromStdString(typed));
  return editor;
}

inline QScrollBar* VScrollBar(const QWidget* grid) {
  for (QScrollBar* s : grid->findChildren<QScrollBar*>())
    if (s->isVisible() && s->orientation() == Qt::Vertical) return s;
  return nullptr;
}

// The wheel turned towards the user by notches over the middle of a widget.
inline void Wheel(QWidget* over, int notches) {
  const QPointF at = QRectF(over->rect()).center();
  QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &wheel);
}

// A click as the pointer gives it: to the widget inside the grid that lies under the point
// (its rows' area, its header), at the point in that widget. `at` is in the grid's pixels.
inline void UserClick(QWidget* grid, QPoint at, Qt::MouseButton button = Qt::LeftButton, bool twice = false) {
  QWidget* under = grid->childAt(at);
  if (!under) under = grid;
  const QPoint there = under->mapFrom(grid, at);
  if (twice) QTest::mouseDClick(under, button, {}, there);
  else QTest::mouseClick(under, button, {}, there);
}

// The window comes to the front with its focus, as a user's click on it brings it.
inline void Activate(QWidget* window) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Ways to leave an open edit that are neither Enter nor Esc.
enum class Away { kDown, kUp, kPageDown, kPageUp, kTab, kWheel, kOtherCell, kOtherControl, kOtherWindow };

inline std::string Name(Away how) {
  switch (how) {
    case Away::kDown: return "Down";
    case Away::kUp: return "Up";
    case Away::kPageDown: return "PgDn";
    case Away::kPageUp: return "PgUp";
    case Away::kTab: return "Tab";
    case Away::kWheel: return "wheel on the scroll bar";
    case Away::kOtherCell: return "click on another cell";
    case Away::kOtherControl: return "click on another control";
    case Away::kOtherWindow: return "another window";
  }
  return "?";
}

// Leaves the edit open in `grid`: keys go to the editor, the wheel to the grid's scroll bar, a
// click to `cell` (a client point of the grid on another cell) or into `other` (a control of
// the same window beside the grid).
inline void LeaveEdit(Away how, QWidget* grid, QPoint cell, QWidget* other) {
  QLineEdit* editor = OpenEditor(grid);
  ASSERT_NE(editor, nullptr) << Name(how);
  switch (how) {
    case Away::kDown: return QTest::keyClick(editor, Qt::Key_Down);
    case Away::kUp: return QTest::keyClick(editor, Qt::Key_Up);
    case Away::kPageDown: return QTest::keyClick(editor, Qt::Key_PageDown);
    case Away::kPageUp: return QTest::keyClick(editor, Qt::Key_PageUp);
    case Away::kTab: return QTest::keyClick(editor, Qt::Key_Tab);
    case Away::kWheel: {
      QScrollBar* bar = VScrollBar(grid);
      ASSERT_NE(bar, nullptr);
      return Wheel(bar, 1);
    }
    case Away::kOtherCell: return QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
    case Away::kOtherControl: return QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, 5));
    case Away::kOtherWindow: {
      QWidget* own = grid->window();
      auto elsewhere = std::make_unique<QWidget>();
      elsewhere->resize(50, 50);
      elsewhere->show();
      Activate(elsewhere.get());
      elsewhere.reset();
      Activate(own);
      return;
    }
  }
}

// What a screen reader reads of a grid through the accessibility interface (as AT-SPI hands it
// on): its role and name, its column headers, its size, and which cells it calls selected and
// which one current (focused). Rows and columns from 1.
struct ReadAloud {
  QAccessible::Role role = QAccessible::NoRole;
  std::string name;
  std::vector<std::string> headers;
  int rows = 0;
  int columns = 0;
  std::vector<std::pair<int, int>> selected;
  std::pair<int, int> current;
};

inline ReadAloud Read(QWidget* grid) {
  ReadAloud read;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  if (!table) return read;
  read.role = table->role();
  read.name = table->text(QAccessible::Name).toStdString();
  QAccessibleTableInterface* t = table->tableInterface();
  if (!t) return read;
  read.rows = t->rowCount();
  read.columns = t->columnCount();
  for (int c = 0; c < read.columns; ++c) {
    QAccessibleInterface* cell = t->cellAt(0, c);
    const QList<QAccessibleInterface*> heads = cell ? cell->tableCellInterface()->columnHeaderCells() : QList<QAccessibleInterface*>();
    read.headers.push_back(heads.isEmpty() ? "?" : heads.front()->text(QAccessible::Name).toStdString());
  }
  for (int r = 0; r < read.rows; ++r) {
    for (int c = 0; c < read.columns; ++c) {
      const QAccessible::State state = t->cellAt(r, c)->state();
      if (state.selected) read.selected.emplace_back(r + 1, c + 1);
      if (state.focused) read.current = {r + 1, c + 1};
    }
  }
  return read;
}

// The accessible cell (rows and columns from 1); the name a screen reader reads for it, and
// whether it reads the cell as checked.
inline QAccessibleInterface* CellOf(QWidget* grid, int row, int col) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  return table && table->tableInterface() ? table->tableInterface()->cellAt(row - 1, col - 1) : nullptr;
}
inline std::string CellName(QWidget* grid, int row, int col) {
  QAccessibleInterface* cell = CellOf(grid, row, col);
  return cell ? cell->text(QAccessible::Name).toStdString() : "?";
}
inline bool CellChecked(QWidget* grid, int row, int col) {
  QAccessibleInterface* cell = CellOf(grid, row, col);
  return cell && cell->state().checked;
}

// The cells of a whole row (1-based), as `selected` lists them.
inline std::vector<std::pair<int, int>> WholeRow(int row, int columns) {
  std::vector<std::pair<int, int>> cells;
  for (int c = 1; c <= columns; ++c) cells.emplace_back(row, c);
  return cells;
}

}  // namespace grid_test
