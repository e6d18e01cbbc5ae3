#include "platform/toolkit/qt/grid_model.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/text.h"
#include "platform/toolkit/qt/control.h"

namespace tk {
namespace {

Qt::Alignment QtAlign(int nAlign) {
  switch (nAlign) {
    case AL_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case AL_CENTER: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

QString Text(const std::string& text) { return QString::fromStdString(text); }
// What a screen reader says: the text without the blanks a field pads it with.
QString Spoken(const std::string& text) { return QString::fromStdString(rt::ALLTRIM(text)); }

}  // namespace

std::string XBrowseColumn::Picture(int nBmpNo) const {
  if (nBmpNo < 1 || nBmpNo > static_cast<int>(aBitmaps.size())) return {};
  return aBitmaps[static_cast<std::size_t>(nBmpNo) - 1];
}

int GridModel::RowOf(uint64_t id) const {
  return id >= 1 && id <= static_cast<uint64_t>(nLen()) ? static_cast<int>(id) : 0;
}

XBrowseColumn& GridModel::AddCol(const std::string& cHeader, int nWidth,
                                 std::function<std::string(int nRow)> bStrData) {
  XBrowseColumn col;
  col.cHeader = cHeader;
  col.nWidth = nWidth;
  col.bStrData = std::move(bStrData);
  col.nCreationOrder = static_cast<int>(cols_.size()) + 1;
  beginInsertColumns({}, static_cast<int>(cols_.size()), static_cast<int>(cols_.size()));
  cols_.push_back(std::move(col));
  endInsertColumns();
  return cols_.back();
}

void GridModel::Changed() {
  if (nLen() > 0 && !cols_.empty()) emit dataChanged(index(0, 0), index(nLen() - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void GridModel::PostEdit(const QModelIndex& index, const std::string& xValue, int nLastKey) {
  if (!index.isValid() || index.column() >= columnCount()) return;
  XBrowseColumn& col = cols_[static_cast<std::size_t>(index.column())];
  // The block acts on the row the edit was opened on, wherever the rows' table went since.
  ActOn(index.row() + 1);
  if (col.bOnPostEdit) col.bOnPostEdit(col, xValue, nLastKey);
}

void GridModel::RowsReset(const std::function<void()>& read) {
  beginResetModel();
  read();
  endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : nLen(); }

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cols_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= nLen() || index.column() >= columnCount()) return {};
  const XBrowseColumn& col = cols_[static_cast<std::size_t>(index.column())];
  const int row = index.row() + 1;
  auto text = [&] { return col.bStrData ? col.bStrData(row) : std::string(); };
  auto colours = [&]() -> std::optional<ClrPair> {
    if (col.bClrStd) return col.bClrStd(row);
    if (bClrStd) return bClrStd(row);
    return std::nullopt;
  };
  switch (role) {
    case Qt::DisplayRole: return Text(text());
    case Qt::AccessibleTextRole: return Spoken(text());
    case Qt::EditRole: return Text(col.bEditValue ? col.bEditValue(row) : text());
    case Qt::TextAlignmentRole: return static_cast<int>(QtAlign(col.nDataStrAlign));
    case Qt::ForegroundRole:
      if (const auto c = colours()) return QColorOf(c->first);
      return {};
    case Qt::BackgroundRole:
      if (const auto c = colours()) return QColorOf(c->second);
      return {};
    case Qt::ToolTipRole: return col.bToolTip ? Text(col.bToolTip(row)) : QVariant();
    case Qt::CheckStateRole:
      if (col.bMarked) return col.bMarked(row) ? Qt::Checked : Qt::Unchecked;
      return {};
    case kPictureRole: return Text(col.bBmpData ? col.Picture(col.bBmpData(row)) : std::string());
    case kAlphaRole: return col.bAlphaLevel ? col.bAlphaLevel(row) : 255;
    default: return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const XBrowseColumn& col = cols_[static_cast<std::size_t>(section)];
  switch (role) {
    case Qt::DisplayRole: return Text(col.cHeader);
    case Qt::AccessibleTextRole: return Spoken(col.cHeader);
    case Qt::TextAlignmentRole: return static_cast<int>(QtAlign(col.nHeadStrAlign));
    default: return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || index.column() >= columnCount()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (cols_[static_cast<std::size_t>(index.column())].nEditType == 1) f |= Qt::ItemIsEditable;
  return f;
}

void ArrayModel::SetRows(int nRows) {
  RowsReset([&] { rows_ = std::max(0, nRows); });
}

}  // namespace tk
