#include "platform/toolkit/qt/xbrowse.h"

#include <algorithm>

#include "platform/runtime/text.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/grid_bands.h"
#include "platform/toolkit/qt/grid_delegate.h"

namespace tk {

TXBrowse::TXBrowse(TDialog& oWnd, const Placement& where, GridModel* model)
    : QTableView(&oWnd), TControl(this, oWnd, where), model_(model ? model : new ArrayModel(this)) {
  if (model_->parent() == nullptr) model_->setParent(this);
  setFrameStyle(nBorder() > 0 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  if (nBorder() > 0) {
    QPalette frame = palette();
    frame.setColor(QPalette::WindowText, QColor(0, 0, 0));  // WS_BORDER
    setPalette(frame);
  }
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Every move is the grid's own: Qt neither scrolls to the current cell nor edits on its own.
  setAutoScroll(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  header_ = new GridHeader(*this);
  setHorizontalHeader(header_);
  footer_ = new GridFooter(*this);
  footer_->hide();
  editor_ = new CellEditor(viewport(), [this](int key) { EndEdit(key); });
  setItemDelegate(new GridDelegate(*this, *editor_));
  setModel(model_);
  // Columns made after the rows: the current row's cell is there now.
  connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { MirrorCurrent(); });
  // The cells' tooltips follow the mouse.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
}

TXBrowse::~TXBrowse() {
  // An edit open while the grid goes away ends with nothing: its focus loss must not call back.
  edit_open_ = false;
  editor_->hide();
}

QLineEdit* TXBrowse::Editor() const { return editor_; }

bool TXBrowse::lFocused() const { return hasFocus() || editor_->hasFocus(); }

void TXBrowse::SetArray(int nRows) {
  EndEditBeforeMove();
  Lay();
  if (auto* array = dynamic_cast<ArrayModel*>(model_)) array->SetRows(nRows);
  key_ = nLen() > 0 ? 1 : 0;
  top_ = 1;
  ApplyTop();
  SyncScroll();
  MirrorCurrent();
  Repaint();
}

void TXBrowse::ReadRows() {
  Rescan();
  Repaint();
}

void TXBrowse::SetGroupHeader(const std::string& cHeader, int nFrom, int nTo) {
  group_header_ = cHeader;
  group_from_ = nFrom;
  group_to_ = nTo;
  SetAccName(rt::ALLTRIM(cHeader));
  Repaint();
}

XBrowseColumn* TXBrowse::SelectedCol() {
  if (col_sel_ < 1 || col_sel_ > static_cast<int>(aCols().size())) return nullptr;
  return &aCols()[static_cast<std::size_t>(col_sel_) - 1];
}

// --- rows ----------------------------------------------------------------------------------

void TXBrowse::Rescan(bool lRead) {
  EndEditBeforeMove();
  // The row height stands before the rows are counted: each new row takes it.
  Lay();
  key_ = lRead ? model_->Reread(key_) : model_->Standing(key_);
  ForgetLostSearch();
  if (key_ > 0) KeepVisible();
  top_ = std::clamp(top_, 1, std::max(1, nLen() - VisibleRows() + 1));
  ApplyTop();
  SyncScroll();
  MirrorCurrent();
}

void TXBrowse::Refresh() {
  Rescan();
  KeepACurrentRow();
  model_->Changed();
  Repaint();
}

void TXBrowse::KeepACurrentRow() {
  if (key_ == 0 && nLen() > 0) Move(1, col_sel_);
}

// --- moves ---------------------------------------------------------------------------------

void TXBrowse::Move(int nRow, int nCol, bool lNotify) {
  EndEditBeforeMove();
  if (nLen() == 0) return;
  const int to = std::clamp(nRow, 1, nLen());
  const int col = aCols().empty() ? 1 : std::clamp(nCol, 1, static_cast<int>(aCols().size()));
  const bool row_moved = to != key_;
  const bool col_moved = col != col_sel_;
  col_sel_ = col;
  if (!row_moved && !col_moved) return;
  if (row_moved) {
    key_ = to;
    model_->StandOn(to);
    KeepVisible();
    SyncScroll();
  }
  MirrorCurrent();
  Repaint();
  if (lNotify && (row_moved || (col_moved && lColChangeNotify)))
    if (const auto hook = bChange) hook();
}

void TXBrowse::MirrorCurrent() {
  if (!selectionModel()) return;
  mirroring_ = true;
  setSelectionBehavior(nMarqueeStyle == 5 ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  const QModelIndex at = key_ > 0 && !aCols().empty() ? model_->index(key_ - 1, col_sel_ - 1) : QModelIndex();
  if (at.isValid()) {
    selectionModel()->setCurrentIndex(
        at, QItemSelectionModel::ClearAndSelect |
                (nMarqueeStyle == 5 ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
  } else {
    selectionModel()->clear();
  }
  mirroring_ = false;
}

void TXBrowse::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // Moved by someone other than the grid (an assistive technology): the rules of a move hold.
  if (!mirroring_ && current.isValid()) Move(current.row() + 1, current.column() + 1);
}

void TXBrowse::GoTo(int nKeyNo) { Move(nKeyNo, col_sel_); }

void TXBrowse::SetKeyNo(int nKeyNo) { Move(nKeyNo, col_sel_, false); }

void TXBrowse::SetColSel(int nCol) { Move(key_ > 0 ? key_ : 1, nCol); }

}  // namespace tk
