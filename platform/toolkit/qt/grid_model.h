#pragma once
// What a grid shows, as Qt's item views read it: a table model over the grid's columns, each
// column giving its cells' texts, colours, pictures and tooltips by row (rows from 1, as the
// blocks count them). Where the rows come from is the subclass's: ArrayModel counts rows 1 .. n
// of the caller's array; a model over a table lives with the table's users.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractTableModel>

#include "platform/gdi/gdi.h"

namespace tk {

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
  // For a column of marks shown as pictures (the start mark): whether the row's is set, which a
  // screen reader tells as the cell's checked state.
  std::function<bool(int nRow)> bMarked;

  // In-place edit (nEditType 1): the text it starts from (the cell's text when none) and its
  // length limit; bOnPostEdit gets the column, the edited text and the key that ended it
  // (VK_RETURN, VK_ESCAPE, or 0 for a move of the focus); bOnChange runs afterwards when the
  // cell's text changed.
  int nEditType = 0;
  std::function<std::string(int nRow)> bEditValue;
  int nEditLength = 0;
  std::function<void(XBrowseColumn& oCol, const std::string& xValue, int nLastKey)> bOnPostEdit;
  std::function<void()> bOnChange;

  // The file of picture nBmpNo (from 1); empty for none.
  std::string Picture(int nBmpNo) const;
};

// The roles a grid's cells carry beside Qt's text, alignment, colour and tooltip roles.
enum GridRole {
  kPictureRole = Qt::UserRole + 1,  // the file of the cell's picture (QString; none: empty)
  kAlphaRole,                       // the alpha the picture is drawn at (int)
};

class GridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The rows there are now.
  virtual int nLen() const = 0;
  // Whether the rows are a table's: its selected column moves with the arrow keys.
  virtual bool lTable() const { return false; }
  // A row's identity that outlives a reading of the rows (on a table, its record number); the
  // row of an identity afterwards, 0 when it has left the rows.
  virtual uint64_t RowId(int nRow) const { return static_cast<uint64_t>(nRow); }
  virtual int RowOf(uint64_t id) const;
  // The row to be current as the rows are now: nCurrent, or where a table stands (0 when that
  // is none of them).
  virtual int Standing(int nCurrent) { return nCurrent; }
  // Reads the rows again; the row to be current afterwards, as Standing gives it.
  virtual int Reread(int nCurrent) { return Standing(nCurrent); }
  // The user made row nRow current: a table stands on its record.
  virtual void StandOn(int /*nRow*/) {}
  // Before a block that acts on row nRow (an edit's end): a table stands on its record, if it
  // stands elsewhere.
  virtual void ActOn(int /*nRow*/) {}
  // The incremental search: true when cText was taken, the rows then read as it lets them
  // through (Standing gives the current row among them); false (nothing changed) when the rows
  // cannot be searched, or cText would let no row through and lRefusable.
  virtual bool Seek(const std::string& /*cText*/, bool /*lRefusable*/) { return false; }
  // Whether a search still holds the rows (another step may have cleared it: a pack).
  virtual bool lSearched() const { return false; }
  // A paint is about to read the shown rows: what a table read of them before is read again.
  virtual void Repainting() {}

  std::vector<XBrowseColumn>& aCols() { return cols_; }
  const std::vector<XBrowseColumn>& aCols() const { return cols_; }
  XBrowseColumn& AddCol(const std::string& cHeader, int nWidth, std::function<std::string(int nRow)> bStrData);
  // Row colours for every column that has none of its own.
  std::function<ClrPair(int nRow)> bClrStd;
  // Every cell may have changed (the view repaints them).
  void Changed();
  // An edit of a cell ended with this text and key: its column's post-edit block runs with the
  // rows standing on the cell's row.
  void PostEdit(const QModelIndex& index, const std::string& xValue, int nLastKey);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 protected:
  // For the subclasses' Reread: the rows are read anew (beginResetModel / endResetModel).
  void RowsReset(const std::function<void()>& read);

 private:
  std::vector<XBrowseColumn> cols_;
};

// Rows 1 .. n of the caller's array.
class ArrayModel : public GridModel {
 public:
  using GridModel::GridModel;
  int nLen() const override { return rows_; }
  void SetRows(int nRows);

 private:
  int rows_ = 0;
};

}  // namespace tk
