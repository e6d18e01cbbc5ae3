#include "platform/toolkit/qt/grid_delegate.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/xbrowse.h"

namespace tk {
namespace {

// The system's selection colours: with the focus (COLOR_HIGHLIGHT) and without it.
constexpr ClrPair kSelFocus{0xFFFFFF, 0xD77800};
constexpr ClrPair kSel{0x000000, 0xC0C0C0};

gdi::COLORREF RefOf(const QVariant& colour, gdi::COLORREF none) {
  if (!colour.isValid()) return none;
  const QColor c = colour.value<QColor>();
  return gdi::RGB(c.red(), c.green(), c.blue());
}

}  // namespace

CellEditor::CellEditor(QWidget* parent, std::function<void(int)> end) : QLineEdit(parent), end_(std::move(end)) {
  setObjectName("tk_xbrowse_edit");
  setFrame(false);
  hide();
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return end_(VK_RETURN);
  if (event->key() == Qt::Key_Escape) return end_(VK_ESCAPE);
  QLineEdit::keyPressEvent(event);
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (isVisible()) end_(0);
}

GridDelegate::GridDelegate(TXBrowse& grid, CellEditor& editor) : QStyledItemDelegate(&grid), grid_(grid), editor_(editor) {}

ClrPair GridDelegate::Colours(const QModelIndex& index) const {
  const ClrPair own{RefOf(index.data(Qt::ForegroundRole), grid_.nClrText),
                    RefOf(index.data(Qt::BackgroundRole), grid_.nClrPane)};
  // The current row's marquee: the whole row (style 5) or the selected cell (style 3) in the
  // focused colours, the row in the others while the grid has no focus.
  const int style = grid_.nMarqueeStyle;
  const bool marquee = index.row() + 1 == grid_.KeyNo() && (style == 5 || style == 3);
  const bool cell = style == 5 || index.column() + 1 == grid_.nColSel();
  const bool focused = grid_.lFocused();
  if (marquee && focused && cell) return grid_.bClrSelFocus ? grid_.bClrSelFocus() : kSelFocus;
  if (marquee && !focused) return grid_.bClrSel ? grid_.bClrSel() : kSel;
  return own;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int w = option.rect.width();
  const int h = option.rect.height();
  const Rect box{0, 0, h, w};
  const ClrPair colours = Colours(index);
  const std::string picture = index.data(kPictureRole).toString().toStdString();
  const int alpha = index.data(kAlphaRole).toInt();
  GridPictures& pictures = grid_.Pictures();

  cell_.Resize(w, h);
  const gdi::HDC dc = cell_.dc();
  FillSolid(dc, box, colours.second);
  pictures.PaintBlended(dc, picture, box, alpha);
  if (grid_.nRowDividerStyle != 0) PaintLine(dc, {h - 1, 0, h, w});
  if (grid_.nColDividerStyle != 0) PaintLine(dc, {0, w - 1, h, w});

  QImage face = cell_.View();
  QPainter p(&face);
  pictures.PaintKeyed(p, picture, box, alpha);
  p.setFont(grid_.font());
  p.setPen(QColorOf(colours.first));
  PaintText(p, 0, 0, w, h, Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()),
            index.data(Qt::DisplayRole).toString());
  if (grid_.nMarqueeStyle == 1 && index.row() + 1 == grid_.KeyNo() && index.column() + 1 == grid_.nColSel())
    PaintDottedFrame(p, 0, 0, w, h);
  p.end();
  painter->drawImage(option.rect.topLeft(), cell_.Image());
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  const std::vector<int> widths = grid_.Widths();
  const int c = index.column();
  return {c >= 0 && c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 0, grid_.RowPixels()};
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (editor_.parentWidget() != parent) editor_.setParent(parent);
  const std::vector<XBrowseColumn>& cols = grid_.aCols();
  const int length = index.column() < static_cast<int>(cols.size())
                         ? cols[static_cast<std::size_t>(index.column())].nEditLength
                         : 0;
  editor_.setFont(grid_.font());
  editor_.setMaxLength(length > 0 ? length : 32767);
  const ClrPair colours = grid_.bClrEdit ? grid_.bClrEdit() : ClrPair{grid_.nClrText, grid_.nClrPane};
  QPalette palette = editor_.palette();
  palette.setColor(QPalette::Text, QColorOf(colours.first));
  palette.setColor(QPalette::Base, QColorOf(colours.second));
  editor_.setPalette(palette);
  return &editor_;
}

void GridDelegate::setEditorData(QWidget*, const QModelIndex& index) const {
  editor_.setText(editor_.typed ? QString::fromStdString(*editor_.typed) : index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget*, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* grid_model = dynamic_cast<GridModel*>(model))
    grid_model->PostEdit(index, editor_.text().toStdString(), editor_.nLastKey);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
  // The cell less its divider lines.
  editor->setGeometry(option.rect.x(), option.rect.y(), option.rect.width() - 1, option.rect.height() - 1);
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const { editor->hide(); }

bool GridDelegate::eventFilter(QObject*, QEvent*) { return false; }

}  // namespace tk
