#pragma once
// The grid, in array mode: rows 1 .. n of the caller's array, columns that give each row's
// text and colours, a header row with an optional group header above it, divider lines, and
// the current row. No scroll bars are drawn; the keyboard and the clicks move the current row.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/toolkit/qt/control.h"

namespace tk {

struct XBrowseColumn {
  std::string cHeader;
  int nWidth = 0;  // pixels
  // The text of a row (1-based).
  std::function<std::string(int nRow)> bStrData;
  // {text colour, background} of a row; none: the grid's own colours.
  std::function<std::pair<gdi::COLORREF, gdi::COLORREF>(int nRow)> bClrStd;
};

class TXBrowse : public TRasterControl {
 public:
  TXBrowse(TDialog& oWnd, const Placement& where);

  // Array mode over nRows rows; the current row goes back to row 1 and no block runs.
  void SetArray(int nRows);
  int nLen() const { return rows_; }
  XBrowseColumn& AddCol(const std::string& cHeader, int nWidth,
                        std::function<std::string(int nRow)> bStrData);
  std::vector<XBrowseColumn>& aCols() { return cols_; }
  // A header over the columns nFrom .. nTo (1-based).
  void SetGroupHeader(const std::string& cHeader, int nFrom, int nTo);

  // The current row (1-based; 0 for an empty array).
  int KeyNo() const { return key_; }
  // Moves the current row as the keyboard does: bChange runs when it moved.
  void GoTo(int nKeyNo);

  // Row height in pixels; decimals are dropped where rows are laid out.
  double nRowHeight = 20;
  int nMarqueeStyle = 1;     // 1: a dotted frame round the current cell
  int nRowDividerStyle = 1;  // 0: none, else solid lines
  int nColDividerStyle = 1;
  bool lColDividerComplete = true;  // column lines run down to the grid's bottom
  gdi::COLORREF nClrText = 0x000000;
  gdi::COLORREF nClrPane = 0xFFFFFF;

  std::function<void()> bChange;
  // Pixel row and column of a left click in the data area, after any row change.
  std::function<void(int nRow, int nCol)> bLClicked;

  // Layout, for the clicks and for tests (client pixels).
  int HeaderHeight() const;  // group header and header rows together
  int RowPixels() const;
  // The client rectangle of a row on the screen, if it is shown.
  std::optional<Rect> RowRect(int nKeyNo) const;

 protected:
  void PaintFace(gdi::HDC hDC) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int VisibleRows() const;
  void KeepVisible();
  int ColumnsWidth() const;

  std::vector<XBrowseColumn> cols_;
  int rows_ = 0;
  int key_ = 0;
  int top_ = 1;      // first row shown
  int col_sel_ = 1;  // column of the dotted frame
  std::string group_header_;
  int group_from_ = 0;
  int group_to_ = 0;
};

}  // namespace tk
