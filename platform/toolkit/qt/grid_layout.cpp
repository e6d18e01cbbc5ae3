// The grid's layout: the header, the whole rows and the footer from top to bottom, the scroll bar
// beside them, the columns' widths, and which rows are shown.
#include <algorithm>

#include <QEvent>
#include <QScrollBar>

#include "platform/toolkit/qt/grid_bands.h"
#include "platform/toolkit/qt/xbrowse.h"

namespace tk {
namespace {

// Room round the header font when the header's height is not given.
constexpr int kHeaderPadding = 6;
// SM_CXVSCROLL.
constexpr int kScrollWidth = 17;

}  // namespace

int TXBrowse::OneHeaderHeight() const {
  return nHeaderHeight > 0 ? nHeaderHeight : fontMetrics().height() + kHeaderPadding;
}

int TXBrowse::HeaderHeight() const { return group_from_ > 0 ? 2 * OneHeaderHeight() : OneHeaderHeight(); }

int TXBrowse::FooterHeight() const {
  if (!lFooter) return 0;
  return nFooterHeight > 0 ? nFooterHeight : fontMetrics().height() + kHeaderPadding;
}

int TXBrowse::RowPixels() const { return std::max(1, static_cast<int>(nRowHeight)); }

int TXBrowse::VisibleRows() const {
  return std::max(1, (ClientRect().bottom - HeaderHeight() - FooterHeight()) / RowPixels());
}

int TXBrowse::DataWidth() const { return ClientRect().right - (lVScroll ? kScrollWidth : 0); }

std::vector<int> TXBrowse::Widths() const {
  std::vector<int> widths;
  int sum = 0;
  for (const XBrowseColumn& c : aCols()) {
    widths.push_back(c.nWidth);
    sum += c.nWidth;
  }
  if (nStretchCol >= 1 && nStretchCol <= static_cast<int>(widths.size())) {
    int& w = widths[static_cast<std::size_t>(nStretchCol) - 1];
    w = std::max(w, DataWidth() - (sum - w));
  }
  return widths;
}

Rect TXBrowse::ColRect(int nCol) const {
  const std::vector<int> widths = Widths();
  int x = 0;
  for (int c = 1; c < nCol && c <= static_cast<int>(widths.size()); ++c) x += widths[c - 1];
  const int w = nCol >= 1 && nCol <= static_cast<int>(widths.size()) ? widths[nCol - 1] : 0;
  return {0, x, ClientRect().bottom, x + w};
}

std::optional<Rect> TXBrowse::RowRect(int nKeyNo) const {
  if (nKeyNo < top_ || nKeyNo >= top_ + VisibleRows() || nKeyNo > nLen()) return std::nullopt;
  int w = 0;
  for (int x : Widths()) w += x;
  const int top = HeaderHeight() + (nKeyNo - top_) * RowPixels();
  return Rect{top, 0, top + RowPixels(), std::min(w, DataWidth())};
}

std::optional<TXBrowse::Cell> TXBrowse::CellAt(QPoint at) const {
  if (at.y() < HeaderHeight() || at.y() >= ClientRect().bottom - FooterHeight()) return std::nullopt;
  const int row = top_ + (at.y() - HeaderHeight()) / RowPixels();
  if (row > nLen() || at.x() < 0 || at.x() >= DataWidth()) return std::nullopt;
  int x = 0;
  const std::vector<int> widths = Widths();
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (at.x() >= x && at.x() < x + widths[c]) return Cell{row, static_cast<int>(c) + 1};
    x += widths[c];
  }
  return std::nullopt;
}

TXBrowse::Layout TXBrowse::WantedLayout() const {
  Layout l;
  l.row = RowPixels();
  l.header = HeaderHeight();
  l.footer = FooterHeight();
  l.bar = lVScroll ? kScrollWidth : 0;
  // The rows' area holds whole rows only; the strip they leave goes with the footer.
  l.bottom = std::max(0, ClientRect().bottom - l.header - VisibleRows() * l.row);
  l.widths = Widths();
  return l;
}

void TXBrowse::Lay() {
  const Layout wanted = WantedLayout();
  if (laid_ && *laid_ == wanted) return;
  const bool rows_changed = !laid_ || laid_->row != wanted.row;
  laid_ = wanted;
  if (rows_changed) verticalHeader()->setDefaultSectionSize(wanted.row);
  for (std::size_t c = 0; c < wanted.widths.size() && static_cast<int>(c) < header_->count(); ++c)
    if (header_->sectionSize(static_cast<int>(c)) != wanted.widths[c])
      header_->resizeSection(static_cast<int>(c), wanted.widths[c]);
  updateGeometries();
}

void TXBrowse::updateGeometries() {
  if (!footer_) return QTableView::updateGeometries();  // while the grid is being made
  if (laying_) return;
  laying_ = true;
  Lay();
  QTableView::updateGeometries();
  // The rows' area holds whole rows only, beside the scroll bar; the header stands above it
  // and the footer below, and a row scrolls as a whole.
  const Layout& l = *laid_;
  setViewportMargins(0, l.header, l.bar, l.bottom);
  const QRect rows = viewport()->geometry();
  header_->setGeometry(rows.left(), rows.top() - l.header, rows.width(), l.header);
  verticalHeader()->setGeometry(rows.left(), rows.top(), 0, rows.height());
  verticalScrollBar()->setRange(0, std::max(0, nLen() - VisibleRows()));
  verticalScrollBar()->setPageStep(VisibleRows());
  horizontalScrollBar()->setRange(0, std::max(0, header_->length() - rows.width()));
  PlaceBands();
  verticalScrollBar()->setValue(top_ - 1);
  // The rows stand where the first row shown puts them, also when the value was already that.
  if (top_ - 1 < verticalHeader()->count() &&
      verticalHeader()->offset() != verticalHeader()->sectionPosition(top_ - 1)) {
    verticalHeader()->setOffsetToSectionPosition(top_ - 1);
    viewport()->update();
  }
  laying_ = false;
}

void TXBrowse::PlaceBands() {
  const Rect client = ClientRect();
  const int b = nBorder();
  const int below = laid_ ? laid_->bottom : 0;
  footer_->setGeometry(b, b + client.bottom - below, DataWidth(), below);
  footer_->setVisible(below > 0);
  SyncScroll();
}

void TXBrowse::ApplyTop() {
  // Rows read since the view last laid itself out: their count stands first.
  if (!laying_ && verticalScrollBar()->maximum() < top_ - 1) return updateGeometries();
  verticalScrollBar()->setValue(top_ - 1);
}

void TXBrowse::KeepVisible() {
  if (key_ < top_) top_ = key_;
  if (key_ >= top_ + VisibleRows()) top_ = key_ - VisibleRows() + 1;
  top_ = std::max(top_, 1);
  ApplyTop();
}

void TXBrowse::SyncScroll() {
  if (!lVScroll) {
    if (scroll_) scroll_->hide();
    return;
  }
  if (!scroll_) {
    // The bar stands for the current row among all rows, as the platform's grid has it: moving
    // it moves the current row.
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("tk_xbrowse_vscroll");
    scroll_->setFocusPolicy(Qt::NoFocus);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
      if (!syncing_) GoTo(value + 1);
    });
  }
  const Rect client = ClientRect();
  scroll_->setGeometry(nBorder() + client.right - kScrollWidth, nBorder(), kScrollWidth, client.bottom);
  syncing_ = true;
  scroll_->setRange(0, std::max(0, nLen() - 1));
  scroll_->setPageStep(VisibleRows());
  scroll_->setValue(std::max(0, key_ - 1));
  syncing_ = false;
  scroll_->show();
}

void TXBrowse::Repaint() {
  viewport()->update();
  header_->viewport()->update();
  footer_->update();
}

void TXBrowse::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  updateGeometries();
}

void TXBrowse::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // The header's and footer's heights follow the font unless they are given.
  if (event->type() == QEvent::FontChange) updateGeometries();
}

}  // namespace tk
