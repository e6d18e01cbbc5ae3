// The grid's in-place edit: opened on the current cell through the delegate, it belongs to the
// row and column it was opened on, and whatever ends it (Enter, Esc, a move, a lost focus) ends it
// there, through the model's post-edit block.
#include "platform/toolkit/qt/grid_delegate.h"
#include "platform/toolkit/qt/xbrowse.h"

namespace tk {

bool TXBrowse::Editable(int nCol) const {
  return nCol >= 1 && nCol <= static_cast<int>(aCols().size()) &&
         aCols()[static_cast<std::size_t>(nCol) - 1].nEditType == 1;
}

void TXBrowse::Edit(const std::optional<std::string>& typed) {
  if (!Editable(col_sel_) || key_ < 1 || edit_open_) return;
  KeepVisible();
  if (!RowRect(key_)) return;
  const XBrowseColumn& col = aCols()[static_cast<std::size_t>(col_sel_) - 1];
  edit_before_ = col.bStrData ? col.bStrData(key_) : std::string();
  edit_col_ = col_sel_;
  edit_id_ = model_->RowId(key_);
  editor_->typed = typed;
  edit_open_ = true;
  if (!edit(model_->index(key_ - 1, col_sel_ - 1), QAbstractItemView::AllEditTriggers, nullptr)) {
    edit_open_ = false;
    return;
  }
  // A typed character goes on where the editor's text ends; else the whole value is selected.
  if (typed) editor_->end(false);
}

void TXBrowse::EndEditBeforeMove() {
  if (edit_open_) EndEdit(0);
}

void TXBrowse::EndEdit(int nLastKey) {
  if (!edit_open_) return;
  edit_open_ = false;
  // Unless the focus has gone elsewhere, the grid takes it back before the editor hides, so that
  // it does not pass on to the window's next control.
  if (window()->focusWidget() == editor_) setFocus(Qt::OtherFocusReason);
  editor_->hide();
  editor_->nLastKey = nLastKey;
  const int c = edit_col_;
  // The model's post-edit block writes into the row the edit was opened on.
  commitData(editor_);
  closeEditor(editor_, QAbstractItemDelegate::NoHint);
  if (c < 1 || c > static_cast<int>(aCols().size())) return;
  XBrowseColumn& col = aCols()[static_cast<std::size_t>(c) - 1];
  // The edited row, wherever the block's write moved it; a row that left the rows changed.
  const int row = model_->RowOf(edit_id_);
  const bool changed = row == 0 || (col.bStrData ? col.bStrData(row) : std::string()) != edit_before_;
  if (changed && col.bOnChange) col.bOnChange();
  Repaint();
}

}  // namespace tk
