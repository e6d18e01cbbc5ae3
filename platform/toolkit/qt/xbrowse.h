#pragma once
// The grid: a table view over a grid model (grid_model.h), rows 1 .. n of the caller's array
// unless the grid is made on a model of its own (a table's, which its users build). A delegate
// paints each cell with our painters and opens the in-place editor; the header row (with an
// optional group header above it) and the optional footer row are painted the same way. The
// view keeps the system's rules: which row and column are current and what moves them, the
// blocks each move runs, the scroll bar that follows the current row, the edit's ends, the
// incremental search and the right click, also from the keyboard.
#include <optional>
#include <string>
#include <vector>

#include <QTableView>

#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/grid_face.h"
#include "platform/toolkit/qt/grid_model.h"

class QScrollBar;
class QLineEdit;

namespace tk {

class CellEditor;
class GridFooter;
class GridHeader;
class TSay;

class TXBrowse : public QTableView, public TControl {
 public:
  // The grid takes the model; none: an array model of no rows. The rows are read by ReadRows.
  TXBrowse(TDialog& oWnd, const Placement& where, GridModel* model = nullptr);
  ~TXBrowse() override;

  GridModel& oModel() const { return *model_; }
  // Array mode over nRows rows; the current row goes back to row 1 and no block runs.
  void SetArray(int nRows);
  // Reads the rows and follows the row the model stands on (a table: the record the table
  // stands on); no block runs.
  void ReadRows();
  bool lTableMode() const { return model_->lTable(); }
  int nLen() const { return model_->nLen(); }
  XBrowseColumn& AddCol(const std::string& cHeader, int nWidth, std::function<std::string(int nRow)> bStrData) {
    return model_->AddCol(cHeader, nWidth, std::move(bStrData));
  }
  std::vector<XBrowseColumn>& aCols() { return model_->aCols(); }
  const std::vector<XBrowseColumn>& aCols() const { return model_->aCols(); }
  // A header over the columns nFrom .. nTo (1-based); it also names the grid to a screen reader.
  void SetGroupHeader(const std::string& cHeader, int nFrom, int nTo);
  const std::string& cGroupHeader() const { return group_header_; }
  int nGroupFrom() const { return group_from_; }
  int nGroupTo() const { return group_to_; }

  // The current row (1-based; 0 when there is none).
  int KeyNo() const { return key_; }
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

  // Reads the rows again (a table: its current order, filter and records) and follows the row
  // the model stands on; repaints. When that row is none of them, the first row becomes current
  // as a move makes it (bChange runs); else no block runs.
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
  bool lIncrFilter = false;   // typing searches the rows (a model that can)
  gdi::COLORREF nClrText = 0x000000;
  gdi::COLORREF nClrPane = 0xFFFFFF;
  // The current row's colours with the focus and without it; the edit's.
  std::function<ClrPair()> bClrSelFocus;
  std::function<ClrPair()> bClrSel;
  std::function<ClrPair()> bClrEdit;

  // The search text of the incremental search and the label that shows it.
  const std::string& cSeek() const { return seek_; }
  TSay* oSeek = nullptr;
  // Typing into the incremental search: false (and nothing changes) when the new search text
  // would let no row through and lRefusable. A current row the search hides gives way to the
  // first row, as a move (bChange runs).
  bool Seek(const std::string& cText, bool lRefusable = true);

  std::function<void()> bChange;
  // Pixel row and column of a left click in the data area, after any row change.
  std::function<void(int nRow, int nCol)> bLClicked;
  // Pixel row and column of a right click on a data cell, after that cell became current; the
  // context-menu key and Shift+F10 give the current cell's middle.
  std::function<void(int nRow, int nCol)> bRClicked;

  // In-place edit of the selected column; the editor is shown until the edit ends. The edit
  // belongs to the row (on a table, the record) and column it was opened on: whatever moves
  // the current row or column, or reads the rows again, first ends it as a move (key 0).
  void Edit(const std::optional<std::string>& typed = std::nullopt);
  QLineEdit* Editor() const;
  void EndEdit(int nLastKey);
  // The grid or its editor has the keyboard focus.
  bool lFocused() const;

  // Layout, for the clicks, the painters and tests (client pixels).
  int HeaderHeight() const;  // group header and header rows together
  int OneHeaderHeight() const;
  int FooterHeight() const;
  int RowPixels() const;
  int VisibleRows() const;
  int TopRow() const { return top_; }
  // The width of the data area: the client width less the scroll bar.
  int DataWidth() const;
  // The columns' widths, the stretched one included.
  std::vector<int> Widths() const;
  // The client rectangle of a row on the screen, if it is shown.
  std::optional<Rect> RowRect(int nKeyNo) const;
  // The client rectangle of a column (1-based) across the whole grid.
  Rect ColRect(int nCol) const;
  // The tooltip of the cell under a client point; empty when none.
  std::string CellToolTip(QPoint client);

  // Paints the whole grid now into its bitmap, as the screen shows it (client-sized).
  void PaintNow();
  gdi::HBITMAP PaintBitmap() const { return surface().bitmap(); }
  QImage PaintImage() const { return surface().Image(); }

  // The pictures of its cells and footer, read once.
  GridPictures& Pictures() { return pictures_; }

  // Mouse presses on the grid's pieces (client pixels): the data area, the header, the footer.
  void Pressed(QPoint client, Qt::MouseButton button);
  void DoubleClicked(QPoint client, Qt::MouseButton button);

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void updateGeometries() override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  struct Cell {
    int row = 0;
    int col = 0;
  };
  // What the layout is made from; the view lays itself out again when it changes.
  struct Layout {
    int row = 0, header = 0, footer = 0, bar = 0, bottom = 0;
    std::vector<int> widths;
    bool operator==(const Layout&) const = default;
  };
  Layout WantedLayout() const;
  // Row height, column widths, header height and the margins of the footer and the scroll bar.
  void Lay();
  // The footer and the scroll bar in their places.
  void PlaceBands();
  QPoint ClientOf(const QWidget* from, QPoint at) const;
  std::optional<Cell> CellAt(QPoint client) const;
  bool Editable(int nCol) const;
  void KeepVisible();
  // The first row shown, as the view scrolls.
  void ApplyTop();
  // Reads the rows again (or takes the rows the model holds), follows the row it stands on.
  void Rescan(bool lRead = true);
  // Stands on row nRow and column nCol; the change block runs when lNotify and either moved.
  void Move(int nRow, int nCol, bool lNotify = true);
  // The current row and column as Qt's selection: current and selected.
  void MirrorCurrent();
  // An open edit ends on its own row and column before anything moves.
  void EndEditBeforeMove();
  // Rows shown but none current (the current record left them): the first, as a move.
  void KeepACurrentRow();
  void SyncScroll();
  void Repaint();
  // The background of the rows' area: the pane, and the divider lines beyond the cells.
  QImage RowsBackground();
  // The right click of the keyboard, on the current cell.
  void ContextMenuOnCurrent();
  // Printable keys and Backspace while typing searches the rows; true when taken.
  bool SearchKey(QKeyEvent* event);
  // A search another step cleared (a pack) takes the search text with it.
  void ForgetLostSearch();
  // The cell tooltip under a client point becomes the grid's tooltip.
  void FollowTip(QPoint client);

  GridModel* model_;
  GridHeader* header_ = nullptr;
  GridFooter* footer_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  CellEditor* editor_ = nullptr;
  Surface rows_surface_;
  GridPictures pictures_;
  std::optional<Layout> laid_;
  bool laying_ = false;

  int key_ = 0;
  int top_ = 1;      // first row shown
  int col_sel_ = 1;  // selected column
  std::string group_header_;
  int group_from_ = 0;
  int group_to_ = 0;
  std::string seek_;
  bool syncing_ = false;
  bool mirroring_ = false;
  // The context-menu key arrives as a context-menu event and then as a key: one mark.
  bool menu_key_taken_ = false;
  // Whether the focus came from the keyboard: then the current row is framed.
  KeyboardFocus keyboard_focus_;

  bool edit_open_ = false;
  int edit_col_ = 0;
  uint64_t edit_id_ = 0;
  std::string edit_before_;
};

}  // namespace tk
