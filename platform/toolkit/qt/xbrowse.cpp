#include "platform/toolkit/qt/xbrowse.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/toolkit/qt/dialog.h"
#include "render/gradient_fill.h"

namespace tk {
namespace {

// Header rows: a light grey ramp, and room round the header font.
constexpr double kHeaderTop = 0xFAFAFA;
constexpr double kHeaderBottom = 0xDCDCDC;
constexpr int kHeaderPadding = 6;
constexpr int kCellPadding = 3;
constexpr gdi::COLORREF kLineColor = 0x000000;

void Fill(gdi::HDC dc, const Rect& r, gdi::COLORREF c) {
  const gdi::HBRUSH b = gdi::CreateSolidBrush(c);
  FILLRECT(dc, r, b);
  gdi::DeleteObject(b);
}

}  // namespace

TXBrowse::TXBrowse(TDialog& oWnd, const Placement& where) : TRasterControl(oWnd, where) {}

void TXBrowse::SetArray(int nRows) {
  rows_ = std::max(0, nRows);
  key_ = rows_ > 0 ? 1 : 0;
  top_ = 1;
  update();
}

XBrowseColumn& TXBrowse::AddCol(const std::string& cHeader, int nWidth,
                               std::function<std::string(int nRow)> bStrData) {
  cols_.push_back({cHeader, nWidth, std::move(bStrData), {}});
  update();
  return cols_.back();
}

void TXBrowse::SetGroupHeader(const std::string& cHeader, int nFrom, int nTo) {
  group_header_ = cHeader;
  group_from_ = nFrom;
  group_to_ = nTo;
  update();
}

int TXBrowse::HeaderHeight() const {
  const int one = fontMetrics().height() + kHeaderPadding;
  return group_from_ > 0 ? 2 * one : one;
}

int TXBrowse::RowPixels() const { return std::max(1, static_cast<int>(nRowHeight)); }

int TXBrowse::VisibleRows() const {
  return std::max(1, (ClientRect().bottom - HeaderHeight()) / RowPixels());
}

int TXBrowse::ColumnsWidth() const {
  int w = 0;
  for (const XBrowseColumn& c : cols_) w += c.nWidth;
  return w;
}

std::optional<Rect> TXBrowse::RowRect(int nKeyNo) const {
  if (nKeyNo < top_ || nKeyNo >= top_ + VisibleRows() || nKeyNo > rows_) return std::nullopt;
  const int top = HeaderHeight() + (nKeyNo - top_) * RowPixels();
  return Rect{top, 0, top + RowPixels(), std::min(ColumnsWidth(), ClientRect().right)};
}

void TXBrowse::KeepVisible() {
  if (key_ < top_) top_ = key_;
  if (key_ >= top_ + VisibleRows()) top_ = key_ - VisibleRows() + 1;
  top_ = std::max(top_, 1);
}

void TXBrowse::GoTo(int nKeyNo) {
  if (rows_ == 0) return;
  const int to = std::clamp(nKeyNo, 1, rows_);
  if (to == key_) return;
  key_ = to;
  KeepVisible();
  update();
  if (const auto hook = bChange) hook();
}

void TXBrowse::PaintFace(gdi::HDC hDC) {
  const Rect client = ClientRect();
  const int w = client.right;
  const int h = client.bottom;
  const int one_header = fontMetrics().height() + kHeaderPadding;
  const int header = HeaderHeight();
  const int row_h = RowPixels();
  Fill(hDC, {0, 0, h, w}, nClrPane);

  // Column edges.
  std::vector<int> lefts;
  int x = 0;
  for (const XBrowseColumn& c : cols_) {
    lefts.push_back(x);
    x += c.nWidth;
  }

  // Header rows and the horizontal lines run the grid's whole width: columns narrower than the
  // grid leave a strip that then reads as the grid's own empty end, not as a gap beside it.
  render::GRADIENTFILL(hDC, 0, 0, header - 1, w, render::Grad{{1, kHeaderTop, kHeaderBottom}}, true);
  // Cells.
  const int shown = std::min(VisibleRows(), rows_ - top_ + 1);
  for (int i = 0; i < shown; ++i) {
    const int row = top_ + i;
    const int top = header + i * row_h;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      if (!cols_[c].bClrStd) continue;
      Fill(hDC, {top, lefts[c], top + row_h, lefts[c] + cols_[c].nWidth}, cols_[c].bClrStd(row).second);
    }
  }
  // Lines.
  const int rows_bottom = header + shown * row_h;
  if (nRowDividerStyle != 0) {
    Fill(hDC, {one_header - 1, 0, one_header, w}, kLineColor);
    Fill(hDC, {header - 1, 0, header, w}, kLineColor);
    for (int i = 1; i <= shown; ++i) Fill(hDC, {header + i * row_h - 1, 0, header + i * row_h, w}, kLineColor);
  }
  if (nColDividerStyle != 0) {
    const int bottom = lColDividerComplete ? h : rows_bottom;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      const int edge = lefts[c] + cols_[c].nWidth - 1;
      // Inside the group header only its outer edges are drawn.
      const int from = group_from_ > 0 && static_cast<int>(c) + 1 >= group_from_ &&
                               static_cast<int>(c) + 1 < group_to_
                           ? one_header
                           : 0;
      Fill(hDC, {from, edge, bottom, edge + 1}, kLineColor);
    }
  }

  // Texts.
  QImage face = FaceView();
  QPainter p(&face);
  p.setFont(font());
  p.setPen(QColor(0, 0, 0));
  int header_top = 0;
  if (group_from_ > 0 && group_from_ <= static_cast<int>(cols_.size())) {
    const int to = std::min<int>(group_to_, static_cast<int>(cols_.size()));
    const int left = lefts[group_from_ - 1];
    const int right = lefts[to - 1] + cols_[to - 1].nWidth;
    p.drawText(QRect(left + kCellPadding, 0, right - left - 2 * kCellPadding, one_header),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(group_header_));
    header_top = one_header;
  }
  for (std::size_t c = 0; c < cols_.size(); ++c) {
    p.drawText(QRect(lefts[c] + kCellPadding, header_top, cols_[c].nWidth - 2 * kCellPadding, one_header),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(cols_[c].cHeader));
  }
  for (int i = 0; i < shown; ++i) {
    const int row = top_ + i;
    const int top = header + i * row_h;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      const XBrowseColumn& col = cols_[c];
      const gdi::COLORREF fore = col.bClrStd ? col.bClrStd(row).first : nClrText;
      p.setPen(QColorOf(fore));
      const QString text = col.bStrData ? QString::fromStdString(col.bStrData(row)) : QString();
      p.drawText(QRect(lefts[c] + kCellPadding, top, col.nWidth - 2 * kCellPadding, row_h),
                 Qt::AlignLeft | Qt::AlignVCenter, text);
    }
  }
  // The current cell.
  if (nMarqueeStyle != 0 && key_ >= top_ && key_ < top_ + shown && !cols_.empty()) {
    const std::size_t c = static_cast<std::size_t>(std::clamp(col_sel_, 1, static_cast<int>(cols_.size())) - 1);
    const int top = header + (key_ - top_) * row_h;
    QPen dotted(QColor(0, 0, 0));
    dotted.setStyle(Qt::DotLine);
    p.setPen(dotted);
    p.drawRect(lefts[c] + 1, top + 1, cols_[c].nWidth - 4, row_h - 4);
  }
}

void TXBrowse::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint() - QPoint(nBorder(), nBorder());
  if (at.y() < HeaderHeight()) return;  // no sorting by header clicks
  const int row = top_ + (at.y() - HeaderHeight()) / RowPixels();
  if (row <= rows_ && at.x() < ColumnsWidth()) {
    int x = 0;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      if (at.x() >= x && at.x() < x + cols_[c].nWidth) col_sel_ = static_cast<int>(c) + 1;
      x += cols_[c].nWidth;
    }
    GoTo(row);
  }
  // Away from every row the click still runs, with the current row.
  if (const auto hook = bLClicked) hook(at.y(), at.x());
}

void TXBrowse::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: GoTo(key_ - 1); return;
    case Qt::Key_Down: GoTo(key_ + 1); return;
    case Qt::Key_PageUp: GoTo(key_ - VisibleRows()); return;
    case Qt::Key_PageDown: GoTo(key_ + VisibleRows()); return;
    case Qt::Key_Home: GoTo(1); return;
    case Qt::Key_End: GoTo(rows_); return;
    default: QWidget::keyPressEvent(event);
  }
}

}  // namespace tk
