// The grid's rows' area behind its cells (the delegate paints each cell), and the whole grid
// painted at once into its bitmap.
#include <algorithm>

#include <QPainter>
#include <QTimer>

#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/xbrowse.h"

namespace tk {

QImage TXBrowse::RowsBackground() {
  const int w = viewport()->width();
  const int h = viewport()->height();
  const int row_h = RowPixels();
  const int shown = std::max(0, std::min(VisibleRows(), nLen() - top_ + 1));
  rows_surface_.Resize(w, h);
  const gdi::HDC dc = rows_surface_.dc();
  FillSolid(dc, {0, 0, h, w}, nClrPane);
  // The lines run the grid's whole width: columns narrower than the grid leave a strip that
  // then reads as the grid's own empty end, not as a gap beside it.
  if (nRowDividerStyle != 0)
    for (int i = 1; i <= shown; ++i) PaintLine(dc, {i * row_h - 1, 0, i * row_h, w});
  if (nColDividerStyle != 0) {
    const int bottom = lColDividerComplete ? h : shown * row_h;
    const std::vector<int> widths = Widths();
    const std::vector<int> lefts = LeftsOf(widths);
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const int edge = lefts[c] + widths[c] - 1;
      PaintLine(dc, {0, edge, bottom, edge + 1});
    }
  }
  return rows_surface_.Image();
}

void TXBrowse::paintEvent(QPaintEvent* event) {
  // A setting changed since the layout was made: laid out again once this paint is done.
  if (!laid_ || *laid_ != WantedLayout())
    QTimer::singleShot(0, this, [this] {
      updateGeometries();
      Repaint();
    });
  model_->Repainting();
  QPainter(viewport()).drawImage(0, 0, RowsBackground());
  QTableView::paintEvent(event);
  // The dotted cell looks the same with the focus and without it: once the keyboard brought the
  // focus (Tab), the whole current row is framed too, as a list's focus rectangle is.
  if (nMarqueeStyle == 1 && hasFocus() && keyboard_focus_.lFromKeyboard())
    if (const std::optional<Rect> row = RowRect(key_)) {
      QPainter p(viewport());
      PaintFocusFrame(p, 0, row->top - HeaderHeight(), row->Width(), row->Height());
    }
}

void TXBrowse::PaintNow() {
  updateGeometries();
  const Rect client = ClientRect();
  surface().Resize(client.right, client.bottom);
  QImage face = surface().View();
  QPainter p(&face);
  render(&p, QPoint(), QRegion(nBorder(), nBorder(), client.right, client.bottom));
}

}  // namespace tk
