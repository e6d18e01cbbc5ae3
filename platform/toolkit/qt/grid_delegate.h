#pragma once
// The grid's delegate, as Qt's Star Delegate and Spin Box Delegate are built: it paints a cell
// from the model's data with our painters (background, picture, divider lines, text, the current
// row's marquee) and opens the in-place editor on it; the edit's end writes through the model.
#include <functional>
#include <optional>
#include <string>

#include <QLineEdit>
#include <QStyledItemDelegate>

#include "platform/toolkit/qt/grid_model.h"
#include "platform/toolkit/qt/surface.h"

namespace tk {

class TXBrowse;

// The in-place editor: Enter and Esc end the edit with their key, a lost focus with 0. One
// editor serves every edit of its grid.
class CellEditor : public QLineEdit {
 public:
  CellEditor(QWidget* parent, std::function<void(int)> end);

  // The text a typed character starts the edit with (none: the cell's value).
  std::optional<std::string> typed;
  // The key that ended the edit, for the model's post-edit block.
  int nLastKey = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::function<void(int)> end_;
};

class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(TXBrowse& grid, CellEditor& editor);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The grid keeps its editor: a closed edit only hides it.
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

 protected:
  // The editor's keys and focus end the edit by the grid's rules, not by Qt's (Tab does not
  // move on to edit the next cell).
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // The cell's {text, background}: its own, or the current row's marquee.
  ClrPair Colours(const QModelIndex& index) const;

  TXBrowse& grid_;
  CellEditor& editor_;
  mutable Surface cell_;
};

}  // namespace tk
