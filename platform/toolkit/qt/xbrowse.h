#pragma once
// The grid, over one of two row sources: rows 1 .. n of the caller's array, or the records of
// a work area in its controlling order under its filter, read from the table as they are shown.
// Columns give each row's text, colours and picture; a header row (with an optional group
// header above it), an optional footer row, divider lines, the current row or cell, an
// optional vertical scroll bar, the in-place edit and, on a work area, the incremental filter.
//
// While the blocks run for a row, KeyNo() is that row's number; on a work area the table also
// stands on that row's record.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/toolkit/qt/control.h"

class QScrollBar;
class QLineEdit;

namespace dbf { class Engine; }

namespace tk {

class TSay;
class TXBrowse;

// Alignments of header and cell texts.
enum Align { AL_LEFT = 0, AL_RIGHT = 1, AL_CENTER = 2 };
// The last key of an in-place edit.
constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;

using ClrPair = std::pair<gdi::COLORREF, gdi::COLORREF>;  // {text, background}

struct XBrowseColumn {
  std::string cHeader;
  int nWidth = 0;  // pixels
  // The text of a row (1-based).
  std::function<std::string(int nRow)> bStrData;
  // {text colour, background} of a row; none: the grid's own colours.
  std::function<ClrPair(int nRow)> bClrStd;

  int nCreationOrder = 0;  // 1 for the first column made
  int nHeadStrAlign = AL_LEFT;
  int nDataStrAlign = AL_LEFT;
  // Pictures (files) the column shows: bBmpData gives the cell's (from 1; 0 none), drawn at
  // the alpha bAlphaLevel gives (255 when none); nFooterBmpNo the footer's.
  std::vector<std::string> aBitmaps;
  std::function<int(int nRow)> bBmpData;
  std::function<int(int nRow)> bAlphaLevel;
  int nFooterBmpNo = 0;
  // The tooltip over a cell of the row; empty for none.
  std::function<std::string(int nRow)> bToolTip;

  // In-place edit (nEditType 1): the text it starts from (the cell's text when none) and its
  // length limit; bOnPostEdit gets the column, the edited text and the key that ended it
  // (VK_RETURN, VK_ESCAPE, or 0 for a move of the focus); bOnChange runs afterwards when the
  // cell's text changed.
  int nEditType = 0;
  std::function<std::string(int nRow)> bEditValue;
  int nEditLength = 0;
  std::function<void(XBrowseColumn& oCol, const std::string& xValue, int nLastKey)> bOnPostEdit;
  std::function<void()> bOnChange;
};

class TXBrowse : public TRasterControl {
 public:
  TXBrowse(TDialog& oWnd, const Placement& where);
  ~TXBrowse() override;

  // Array mode over nRows rows; the current row goes back to row 1 and no block runs.
  void SetArray(int nRows);
  // Table mode on the work area cAlias of db, in its controlling order under its filter. The
  // current row is the record the table stands on; no block runs.
  void SetAlias(dbf::Engine& db, const std::string& cAlias);
  bool lTableMode() const { return db_ != nullptr; }
  const std::string& cAlias() const { return alias_; }
  int nLen() const { return rows_; }
  XBrowseColumn& AddCol(const std::string& cHeader, int nWidth,
                        std::function<std::string(int nRow)> bStrData);
  std::vector<XBrowseColumn>& aCols() { return cols_; }
  // A header over the columns nFrom .. nTo (1-based).
  void SetGroupHeader(const std::string& cHeader, int nFrom, int nTo);

  // The current row (1-based; 0 when there is none); the row being painted while its blocks run.
  int KeyNo() const { return seated_ ? seated_ : key_; }
  // The current row, also while another row's blocks run.
  int nKeyNoCurrent() const { return key_; }
  // Puts the current row at nKeyNo without running bChange.
  void SetKeyNo(int nKeyNo);
  // The selected column (1-based) and its column.
  int nColSel() const { return col_sel_; }
  XBrowseColumn* SelectedCol();
  // Moves the current row as the keyboard does: bChange runs when it moved.
  void GoTo(int nKeyNo);
  // Moves the selected column as the keyboard does: bChange runs when it moved and
  // lColChangeNotify is on.
  void SetColSel(int nCol);

  // On a work area: reads the rows again (the table's current order, filter and records) and
  // follows the record the table stands on; repaints. When that record is not among the rows
  // shown, the first row becomes current as a move makes it (bChange runs); else no block runs.
  void Refresh() override;

  // Row height in pixels; decimals are dropped where rows are laid out.
  double nRowHeight = 20;
  int nHeaderHeight = 0;  // 0: from the font
  int nFooterHeight = 0;  // 0: from the font
  bool lFooter = false;
  bool lVScroll = false;
  int nStretchCol = 0;  // the column (1-based) that takes the width the others leave
  int nMarqueeStyle = 1;     // 1: a dotted frame round the current cell; 3: the cell; 5: the row
  int nRowDividerStyle = 1;  // 0: none, else solid lines
  int nColDividerStyle = 1;
  bool lColDividerComplete = true;  // column lines run down to the grid's bottom
  bool lColChangeNotify = false;
  bool lFastEdit = false;     // a typed character starts the edit of an editable column
  bool lIncrFilter = false;   // typing filters the work area (table mode)
  gdi::COLORREF nClrText = 0x000000;
  gdi::COLORREF nClrPane = 0xFFFFFF;
  // Row colours for every column; the current row's with the focus and without it; the edit's.
  std::function<ClrPair()> bClrStd;
  std::function<ClrPair()> bClrSelFocus;
  std::function<ClrPair()> bClrSel;
  std::function<ClrPair()> bClrEdit;

  // The search text of the incremental filter and the label that shows it.
  const std::string& cSeek() const { return seek_; }
  TSay* oSeek = nullptr;
  // Typing into the incremental filter: false (and nothing changes) when the new search text
  // would let no record through and lRefusable. A current record the new filter hides gives
  // way to the first row, as a move (bChange runs).
  bool Seek(const std::string& cText, bool lRefusable = true);

  std::function<void()> bChange;
  // Pixel row and column of a left click in the data area, after any row change.
  std::function<void(int nRow, int nCol)> bLClicked;
  // Pixel row and column of a right click on a data cell, after that cell became current.
  std::function<void(int nRow, int nCol)> bRClicked;

  // In-place edit of the selected column; the editor is shown until the edit ends. The edit
  // belongs to the row (on a work area, the record) and column it was opened on: whatever moves
  // the current row or column, or reads the rows again, first ends it as a move (key 0).
  void Edit(const std::optional<std::string>& typed = std::nullopt);
  QLineEdit* Editor() const { return editor_; }
  void EndEdit(int nLastKey);

  // Layout, for the clicks and for tests (client pixels).
  int HeaderHeight() const;  // group header and header rows together
  int FooterHeight() const;
  int RowPixels() const;
  int VisibleRows() const;
  // The client rectangle of a row on the screen, if it is shown.
  std::optional<Rect> RowRect(int nKeyNo) const;
  // The client rectangle of a column (1-based) across the whole grid.
  Rect ColRect(int nCol) const;
  // The tooltip of the cell under a client point; empty when none.
  std::string CellToolTip(QPoint client);

 protected:
  void PaintFace(gdi::HDC hDC) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Cell {
    int row = 0;
    int col = 0;
  };
  void KeepVisible();
  int DataWidth() const;
  std::vector<int> Widths() const;
  std::optional<Cell> CellAt(QPoint client) const;
  bool Editable(int nCol) const;
  // Gives the blocks row n: its KeyNo() and, on a work area, its record (Seat); and back (Unseat).
  void Seat(int nRow);
  void Unseat();
  // Reads the rows again, or takes the rows a scan just gave.
  void Rescan(std::vector<uint32_t>* scanned = nullptr);
  // Stands on row nRow and column nCol; the change block runs when lNotify and either moved.
  void Move(int nRow, int nCol, bool lNotify = true);
  // An open edit ends on its own row and column before anything moves.
  void EndEditBeforeMove();
  // Rows shown but none current (the current record left them): the first, as a move.
  void KeepACurrentRow();
  void SyncScroll();
  // A cell picture, read once with what its paint needs: whether it blends by its alpha
  // channel, else its keyed image.
  struct CellPicture {
    gdi::HBITMAP hBitmap = 0;
    bool lAlpha = false;
    QImage keyed;
  };
  const CellPicture& Picture(const std::string& file);

  std::vector<XBrowseColumn> cols_;
  int rows_ = 0;
  int key_ = 0;
  int top_ = 1;      // first row shown
  int col_sel_ = 1;  // selected column
  std::string group_header_;
  int group_from_ = 0;
  int group_to_ = 0;

  dbf::Engine* db_ = nullptr;
  std::string alias_;
  std::vector<uint32_t> recnos_;  // the rows' records, from the last scan
  int seated_ = 0;
  uint32_t home_recno_ = 0;
  std::string home_alias_;
  std::string seek_;

  QScrollBar* scroll_ = nullptr;
  bool syncing_ = false;
  QLineEdit* editor_ = nullptr;
  bool edit_open_ = false;
  int edit_row_ = 0;
  int edit_col_ = 0;
  uint32_t edit_recno_ = 0;
  std::string edit_before_;
  std::map<std::string, CellPicture> pictures_;
};

}  // namespace tk
