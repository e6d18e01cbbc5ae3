#include "platform/toolkit/qt/grid_bands.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/xbrowse.h"

namespace tk {
namespace {

// The column lines from `from` down to `bottom`: the right pixel column of every column.
void ColumnLines(gdi::HDC hDC, const std::vector<int>& lefts, const std::vector<int>& widths,
                 const std::function<int(std::size_t)>& from, int bottom) {
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const int edge = lefts[c] + widths[c] - 1;
    PaintLine(hDC, {from(c), edge, bottom, edge + 1});
  }
}

}  // namespace

GridHeader::GridHeader(TXBrowse& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid) {
  setObjectName("tk_xbrowse_header");
  // No sorting and no resizing by the mouse: the header only shows.
  setSectionsClickable(false);
  setSectionsMovable(false);
  setHighlightSections(false);
  setSectionResizeMode(QHeaderView::Fixed);
  setStretchLastSection(false);
  setMinimumSectionSize(1);
}

QSize GridHeader::sizeHint() const { return {grid_.DataWidth(), grid_.HeaderHeight()}; }

void GridHeader::paintEvent(QPaintEvent*) {
  const int w = viewport()->width();
  const int header = grid_.HeaderHeight();
  const int one = grid_.OneHeaderHeight();
  const bool group = grid_.nGroupFrom() > 0;
  const std::vector<int> widths = grid_.Widths();
  const std::vector<int> lefts = LeftsOf(widths);
  const int cols = static_cast<int>(widths.size());

  face_.Resize(w, header);
  const gdi::HDC dc = face_.dc();
  FillSolid(dc, {0, 0, header, w}, grid_.nClrPane);
  PaintBand(dc, 0, header - 1, w);
  if (grid_.nRowDividerStyle != 0) {
    if (group) PaintLine(dc, {one - 1, 0, one, w});
    PaintLine(dc, {header - 1, 0, header, w});
  }
  if (grid_.nColDividerStyle != 0) {
    // Inside the group header only its outer edges are drawn.
    const auto from = [&](std::size_t c) {
      const int col = static_cast<int>(c) + 1;
      return group && col >= grid_.nGroupFrom() && col < grid_.nGroupTo() ? one : 0;
    };
    ColumnLines(dc, lefts, widths, from, header);
  }

  QImage face = face_.View();
  QPainter p(&face);
  p.setFont(grid_.font());
  p.setPen(QColor(0, 0, 0));
  int header_top = 0;
  if (group && grid_.nGroupFrom() <= cols) {
    const int to = std::min(grid_.nGroupTo(), cols);
    const int left = lefts[static_cast<std::size_t>(grid_.nGroupFrom()) - 1];
    const int right = lefts[static_cast<std::size_t>(to) - 1] + widths[static_cast<std::size_t>(to) - 1];
    PaintText(p, left, 0, right - left, one, Qt::AlignLeft | Qt::AlignVCenter,
              QString::fromStdString(grid_.cGroupHeader()));
    header_top = one;
  }
  for (int c = 0; c < cols; ++c) {
    const QAbstractItemModel* m = model();
    PaintText(p, lefts[static_cast<std::size_t>(c)], header_top, widths[static_cast<std::size_t>(c)], one,
              Qt::Alignment(m->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()),
              m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
  }
  p.end();
  QPainter(viewport()).drawImage(0, 0, face_.Image());
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
  grid_.Pressed(viewport()->mapTo(&grid_, event->position().toPoint()) - QPoint(grid_.nBorder(), grid_.nBorder()),
                event->button());
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
void GridHeader::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
void GridHeader::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }

GridFooter::GridFooter(TXBrowse& grid) : QWidget(&grid), grid_(grid) {
  setObjectName("tk_xbrowse_footer");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridFooter::paintEvent(QPaintEvent*) {
  const int w = width();
  const int total = height();
  const int footer = grid_.FooterHeight();
  const int top = total - footer;  // below the strip the whole rows leave
  const std::vector<int> widths = grid_.Widths();
  const std::vector<int> lefts = LeftsOf(widths);
  const std::vector<XBrowseColumn>& cols = grid_.aCols();
  GridPictures& pictures = grid_.Pictures();
  auto cell = [&](std::size_t c) { return Rect{top, lefts[c], total, lefts[c] + widths[c]}; };

  face_.Resize(w, total);
  const gdi::HDC dc = face_.dc();
  FillSolid(dc, {0, 0, total, w}, grid_.nClrPane);
  if (footer > 0) {
    PaintBand(dc, top, total - 1, w);
    for (std::size_t c = 0; c < cols.size() && c < widths.size(); ++c)
      pictures.PaintBlended(dc, cols[c].Picture(cols[c].nFooterBmpNo), cell(c), 255);
    if (grid_.nRowDividerStyle != 0) PaintLine(dc, {top, 0, top + 1, w});
  }
  if (grid_.nColDividerStyle != 0 && grid_.lColDividerComplete)
    ColumnLines(dc, lefts, widths, [](std::size_t) { return 0; }, total);

  QImage face = face_.View();
  QPainter p(&face);
  if (footer > 0)
    for (std::size_t c = 0; c < cols.size() && c < widths.size(); ++c)
      pictures.PaintKeyed(p, cols[c].Picture(cols[c].nFooterBmpNo), cell(c), 255);
  p.end();
  QPainter(this).drawImage(0, 0, face_.Image());
}

void GridFooter::mousePressEvent(QMouseEvent* event) {
  grid_.Pressed(mapTo(&grid_, event->position().toPoint()) - QPoint(grid_.nBorder(), grid_.nBorder()),
                event->button());
}

void GridFooter::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace tk
