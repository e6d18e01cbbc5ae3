#include "platform/toolkit/qt/xbrowse.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/dbf/codepage.h"
#include "platform/dbf/engine.h"
#include "platform/runtime/text.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/say.h"
#include "render/gradient_fill.h"

namespace tk {
namespace {

// Header rows: a light grey ramp, and room round the header font.
constexpr double kHeaderTop = 0xFAFAFA;
constexpr double kHeaderBottom = 0xDCDCDC;
constexpr int kHeaderPadding = 6;
constexpr int kCellPadding = 3;
constexpr gdi::COLORREF kLineColor = 0x000000;
// SM_CXVSCROLL.
constexpr int kScrollWidth = 17;
// The system's selection colours: with the focus (COLOR_HIGHLIGHT) and without it.
constexpr ClrPair kSelFocus{0xFFFFFF, 0xD77800};
constexpr ClrPair kSel{0x000000, 0xC0C0C0};

Qt::Alignment QtAlign(int nAlign) {
  switch (nAlign) {
    case AL_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case AL_CENTER: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The in-place editor: Enter and Esc end the edit with their key, a lost focus with 0.
class CellEditor : public QLineEdit {
 public:
  CellEditor(QWidget* parent, std::function<void(int)> end) : QLineEdit(parent), end_(std::move(end)) {
    setObjectName("tk_xbrowse_edit");
    setFrame(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return end_(VK_RETURN);
    if (event->key() == Qt::Key_Escape) return end_(VK_ESCAPE);
    QLineEdit::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    if (isVisible()) end_(0);
  }

 private:
  std::function<void(int)> end_;
};

}  // namespace

TXBrowse::TXBrowse(TDialog& oWnd, const Placement& where) : TRasterControl(oWnd, where) {
  // The cells' tooltips follow the mouse.
  setMouseTracking(true);
  editor_ = new CellEditor(this, [this](int key) { EndEdit(key); });
  editor_->hide();
}

TXBrowse::~TXBrowse() {
  // An edit open while the grid goes away ends with nothing: its focus loss must not call back.
  edit_open_ = false;
  editor_->hide();
  for (const auto& [file, picture] : pictures_)
    if (picture.hBitmap) gdi::DeleteObject(picture.hBitmap);
}

void TXBrowse::SetArray(int nRows) {
  EndEditBeforeMove();
  db_ = nullptr;
  rows_ = std::max(0, nRows);
  key_ = rows_ > 0 ? 1 : 0;
  top_ = 1;
  SyncScroll();
  update();
}

void TXBrowse::SetAlias(dbf::Engine& db, const std::string& cAlias) {
  db_ = &db;
  alias_ = cAlias;
  top_ = 1;
  Rescan();
  update();
}

XBrowseColumn& TXBrowse::AddCol(const std::string& cHeader, int nWidth,
                               std::function<std::string(int nRow)> bStrData) {
  XBrowseColumn col;
  col.cHeader = cHeader;
  col.nWidth = nWidth;
  col.bStrData = std::move(bStrData);
  col.nCreationOrder = static_cast<int>(cols_.size()) + 1;
  cols_.push_back(std::move(col));
  update();
  return cols_.back();
}

void TXBrowse::SetGroupHeader(const std::string& cHeader, int nFrom, int nTo) {
  group_header_ = cHeader;
  group_from_ = nFrom;
  group_to_ = nTo;
  update();
}

XBrowseColumn* TXBrowse::SelectedCol() {
  if (col_sel_ < 1 || col_sel_ > static_cast<int>(cols_.size())) return nullptr;
  return &cols_[static_cast<std::size_t>(col_sel_) - 1];
}

// --- rows of a work area -----------------------------------------------------------------------

void TXBrowse::Rescan(std::vector<uint32_t>* scanned) {
  EndEditBeforeMove();
  if (!db_) return;
  const std::string was = db_->Alias();
  recnos_.clear();
  if (db_->Select(alias_)) {
    if (scanned) recnos_ = std::move(*scanned);
    else if (!db_->OrderScan(&recnos_)) recnos_.clear();
    const uint32_t current = db_->Eof() ? 0 : db_->RecNo();
    const auto at = std::find(recnos_.begin(), recnos_.end(), current);
    key_ = at == recnos_.end() ? 0 : static_cast<int>(at - recnos_.begin()) + 1;
    // A filter another step cleared (a pack) takes the search text with it.
    if (!db_->HasFilter() && !seek_.empty()) {
      seek_.clear();
      if (oSeek) oSeek->SetText(seek_);
    }
  } else {
    key_ = 0;
  }
  if (!was.empty()) db_->Select(was);
  rows_ = static_cast<int>(recnos_.size());
  if (key_ > 0) KeepVisible();
  top_ = std::clamp(top_, 1, std::max(1, rows_ - VisibleRows() + 1));
  SyncScroll();
}

void TXBrowse::Seat(int nRow) {
  if (nRow < 1 || nRow > rows_) return;
  // Over an array only KeyNo() follows the row: the grid's own blocks (its row colours) take
  // the row from it.
  if (db_) {
    if (!seated_) {
      home_alias_ = db_->Alias();
      db_->Select(alias_);
      home_recno_ = db_->RecNo();
    }
    (void)db_->Goto(recnos_[static_cast<std::size_t>(nRow) - 1]);
  }
  seated_ = nRow;
}

void TXBrowse::Unseat() {
  if (!seated_) return;
  seated_ = 0;
  if (!db_) return;
  (void)db_->Goto(home_recno_);
  if (!home_alias_.empty()) db_->Select(home_alias_);
}

void TXBrowse::Refresh() {
  Rescan();
  KeepACurrentRow();
  TRasterControl::Refresh();
}

void TXBrowse::KeepACurrentRow() {
  if (key_ == 0 && rows_ > 0) Move(1, col_sel_);
}

bool TXBrowse::Seek(const std::string& cText, bool lRefusable) {
  if (!db_ || !db_->Select(alias_)) return false;
  dbf::Filter filter;
  if (cText.empty()) {
    filter = [](const dbf::Record& r) { return !r.Deleted(); };
  } else {
    const std::optional<std::string> stored = dbf::Utf8ToCp1252(rt::RTRIM(cText));
    // A character no name can hold, or no order to search in: nothing could pass.
    if (!stored) return false;
    // The records whose key begins with the text, found in the index as one range.
    filter = db_->KeyPrefixFilter(dbf::UPPER(*stored));
    if (!filter) return false;
  }
  // One scan both tells whether anything passes and gives the rows.
  std::vector<uint32_t> found;
  if (!db_->OrderScan(&found, filter)) return false;
  if (found.empty() && lRefusable) return false;
  db_->SetFilter(filter);
  seek_ = cText;
  if (oSeek) oSeek->SetText(seek_);
  Rescan(&found);
  KeepACurrentRow();
  update();
  return true;
}

// --- layout --------------------------------------------------------------------------------

int TXBrowse::HeaderHeight() const {
  const int one = nHeaderHeight > 0 ? nHeaderHeight : fontMetrics().height() + kHeaderPadding;
  return group_from_ > 0 ? 2 * one : one;
}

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
  for (const XBrowseColumn& c : cols_) {
    widths.push_back(c.nWidth);
    sum += c.nWidth;
  }
  if (nStretchCol >= 1 && nStretchCol <= static_cast<int>(cols_.size())) {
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
  if (nKeyNo < top_ || nKeyNo >= top_ + VisibleRows() || nKeyNo > rows_) return std::nullopt;
  const std::vector<int> widths = Widths();
  int w = 0;
  for (int x : widths) w += x;
  const int top = HeaderHeight() + (nKeyNo - top_) * RowPixels();
  return Rect{top, 0, top + RowPixels(), std::min(w, DataWidth())};
}

std::optional<TXBrowse::Cell> TXBrowse::CellAt(QPoint at) const {
  if (at.y() < HeaderHeight() || at.y() >= ClientRect().bottom - FooterHeight()) return std::nullopt;
  const int row = top_ + (at.y() - HeaderHeight()) / RowPixels();
  if (row > rows_ || at.x() < 0 || at.x() >= DataWidth()) return std::nullopt;
  int x = 0;
  const std::vector<int> widths = Widths();
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (at.x() >= x && at.x() < x + widths[c]) return Cell{row, static_cast<int>(c) + 1};
    x += widths[c];
  }
  return std::nullopt;
}

void TXBrowse::KeepVisible() {
  if (key_ < top_) top_ = key_;
  if (key_ >= top_ + VisibleRows()) top_ = key_ - VisibleRows() + 1;
  top_ = std::max(top_, 1);
}

void TXBrowse::SyncScroll() {
  if (!lVScroll) {
    if (scroll_) scroll_->hide();
    return;
  }
  if (!scroll_) {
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
  scroll_->setRange(0, std::max(0, rows_ - 1));
  scroll_->setPageStep(VisibleRows());
  scroll_->setValue(std::max(0, key_ - 1));
  syncing_ = false;
  scroll_->show();
}

// --- moves ---------------------------------------------------------------------------------

void TXBrowse::Move(int nRow, int nCol, bool lNotify) {
  EndEditBeforeMove();
  if (rows_ == 0) return;
  const int to = std::clamp(nRow, 1, rows_);
  const int col = cols_.empty() ? 1 : std::clamp(nCol, 1, static_cast<int>(cols_.size()));
  const bool row_moved = to != key_;
  const bool col_moved = col != col_sel_;
  col_sel_ = col;
  if (!row_moved && !col_moved) return;
  if (row_moved) {
    key_ = to;
    if (db_ && db_->Select(alias_)) (void)db_->Goto(recnos_[static_cast<std::size_t>(to) - 1]);
    KeepVisible();
    SyncScroll();
  }
  update();
  if (lNotify && (row_moved || (col_moved && lColChangeNotify)))
    if (const auto hook = bChange) hook();
}

void TXBrowse::GoTo(int nKeyNo) { Move(nKeyNo, col_sel_); }

void TXBrowse::SetKeyNo(int nKeyNo) { Move(nKeyNo, col_sel_, false); }

void TXBrowse::SetColSel(int nCol) { Move(key_ > 0 ? key_ : 1, nCol); }

// --- the in-place edit ---------------------------------------------------------------------

bool TXBrowse::Editable(int nCol) const {
  return nCol >= 1 && nCol <= static_cast<int>(cols_.size()) && cols_[static_cast<std::size_t>(nCol) - 1].nEditType == 1;
}

void TXBrowse::Edit(const std::optional<std::string>& typed) {
  if (!Editable(col_sel_) || key_ < 1 || edit_open_) return;
  KeepVisible();
  const std::optional<Rect> row = RowRect(key_);
  if (!row) return;
  XBrowseColumn& col = cols_[static_cast<std::size_t>(col_sel_) - 1];
  Seat(key_);
  edit_before_ = col.bStrData ? col.bStrData(key_) : std::string();
  const std::string start = col.bEditValue ? col.bEditValue(key_) : edit_before_;
  Unseat();
  edit_row_ = key_;
  edit_col_ = col_sel_;
  edit_recno_ = db_ ? recnos_[static_cast<std::size_t>(key_) - 1] : 0;
  const Rect cell = ColRect(col_sel_);
  editor_->setGeometry(nBorder() + cell.left, nBorder() + row->top, cell.Width() - 1, row->Height() - 1);
  editor_->setFont(font());
  editor_->setMaxLength(col.nEditLength > 0 ? col.nEditLength : 32767);
  const ClrPair colours = bClrEdit ? bClrEdit() : ClrPair{nClrText, nClrPane};
  QPalette palette = editor_->palette();
  palette.setColor(QPalette::Text, QColorOf(colours.first));
  palette.setColor(QPalette::Base, QColorOf(colours.second));
  editor_->setPalette(palette);
  editor_->setText(QString::fromStdString(typed ? *typed : start));
  edit_open_ = true;
  editor_->show();
  editor_->setFocus(Qt::OtherFocusReason);
  if (!typed) editor_->selectAll();
}

void TXBrowse::EndEditBeforeMove() {
  if (edit_open_) EndEdit(0);
}

void TXBrowse::EndEdit(int nLastKey) {
  if (!edit_open_) return;
  edit_open_ = false;
  const std::string value = editor_->text().toStdString();
  // Unless the focus has gone elsewhere, the grid takes it back before the editor hides, so that
  // it does not pass on to the window's next control.
  if (window()->focusWidget() == editor_) setFocus(Qt::OtherFocusReason);
  editor_->hide();
  const int c = edit_col_;
  if (c < 1 || c > static_cast<int>(cols_.size())) return;
  XBrowseColumn& col = cols_[static_cast<std::size_t>(c) - 1];
  // The block writes into the record the edit was opened on, wherever the table was moved since.
  if (db_ && db_->Select(alias_) && (db_->Eof() || db_->RecNo() != edit_recno_)) (void)db_->Goto(edit_recno_);
  if (col.bOnPostEdit) col.bOnPostEdit(col, value, nLastKey);
  // The edited row, wherever the block's write moved it; a record that left the rows changed.
  int row = edit_row_;
  if (db_) {
    const auto at = std::find(recnos_.begin(), recnos_.end(), edit_recno_);
    row = at == recnos_.end() ? 0 : static_cast<int>(at - recnos_.begin()) + 1;
  }
  bool changed = row == 0;
  if (row >= 1 && row <= rows_) {
    Seat(row);
    changed = (col.bStrData ? col.bStrData(row) : std::string()) != edit_before_;
    Unseat();
  }
  if (changed && col.bOnChange) col.bOnChange();
  update();
}

// --- painting ------------------------------------------------------------------------------

const TXBrowse::CellPicture& TXBrowse::Picture(const std::string& file) {
  auto at = pictures_.find(file);
  if (at == pictures_.end()) {
    CellPicture picture;
    picture.hBitmap = READBITMAP(0, file);
    if (picture.hBitmap) {
      picture.lAlpha = HASALPHA(picture.hBitmap);
      if (!picture.lAlpha) picture.keyed = TransparentPicture(picture.hBitmap);
    }
    at = pictures_.emplace(file, std::move(picture)).first;
  }
  return at->second;
}

void TXBrowse::PaintFace(gdi::HDC hDC) {
  const Rect client = ClientRect();
  const int w = DataWidth();
  const int h = client.bottom;
  const int one_header = HeaderHeight() / (group_from_ > 0 ? 2 : 1);
  const int header = HeaderHeight();
  const int footer = FooterHeight();
  const int row_h = RowPixels();
  const bool focused = hasFocus() || editor_->hasFocus();
  FillSolid(hDC, {0, 0, h, client.right}, nClrPane);

  const std::vector<int> widths = Widths();
  std::vector<int> lefts;
  int x = 0;
  for (int cw : widths) {
    lefts.push_back(x);
    x += cw;
  }

  // Header rows and the horizontal lines run the grid's whole width: columns narrower than the
  // grid leave a strip that then reads as the grid's own empty end, not as a gap beside it.
  render::GRADIENTFILL(hDC, 0, 0, header - 1, w, render::Grad{{1, kHeaderTop, kHeaderBottom}}, true);
  if (footer > 0)
    render::GRADIENTFILL(hDC, h - footer, 0, h - 1, w, render::Grad{{1, kHeaderTop, kHeaderBottom}}, true);

  // What each shown row shows, read with the table standing on its record.
  struct Shown {
    std::vector<std::string> texts;
    std::vector<ClrPair> colours;
    std::vector<int> bitmap;
    std::vector<int> alpha;
  };
  const int shown = std::max(0, std::min(VisibleRows(), rows_ - top_ + 1));
  std::vector<Shown> rows(static_cast<std::size_t>(shown));
  for (int i = 0; i < shown; ++i) {
    const int row = top_ + i;
    Seat(row);
    Shown& s = rows[static_cast<std::size_t>(i)];
    const std::optional<ClrPair> row_colours = bClrStd ? std::optional<ClrPair>(bClrStd()) : std::nullopt;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      const XBrowseColumn& col = cols_[c];
      s.texts.push_back(col.bStrData ? col.bStrData(row) : std::string());
      ClrPair colours = col.bClrStd ? col.bClrStd(row) : row_colours.value_or(ClrPair{nClrText, nClrPane});
      // The current row's marquee: the whole row (style 5) or the selected cell (style 3) in the
      // focused colours, the row in the others while the grid has no focus.
      const bool marquee = row == key_ && (nMarqueeStyle == 5 || nMarqueeStyle == 3);
      const bool cell = nMarqueeStyle == 5 || static_cast<int>(c) + 1 == col_sel_;
      if (marquee && focused && cell) colours = bClrSelFocus ? bClrSelFocus() : kSelFocus;
      else if (marquee && !focused) colours = bClrSel ? bClrSel() : kSel;
      s.colours.push_back(colours);
      s.bitmap.push_back(col.bBmpData ? col.bBmpData(row) : 0);
      s.alpha.push_back(col.bAlphaLevel ? col.bAlphaLevel(row) : 255);
    }
  }
  Unseat();

  // Cell backgrounds: every column paints its own in table mode; in array mode only the columns
  // with colours of their own.
  for (int i = 0; i < shown; ++i) {
    const int top = header + i * row_h;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      const bool painted = lTableMode() || bClrStd || cols_[c].bClrStd || rows[i].colours[c].second != nClrPane;
      if (!painted) continue;
      FillSolid(hDC, {top, lefts[c], top + row_h, lefts[c] + widths[c]}, rows[i].colours[c].second);
    }
  }
  // Pictures, centred in their cells and footers: one with an alpha channel blended at the
  // cell's alpha level, one without keyed on its top-left pixel (drawn with the texts).
  struct Keyed {
    QImage image;
    QPoint at;
    int alpha;
  };
  std::vector<Keyed> keyed;
  for (std::size_t c = 0; c < cols_.size(); ++c) {
    const XBrowseColumn& col = cols_[c];
    auto draw = [&](int n, int top, int height, int alpha) {
      if (n < 1 || n > static_cast<int>(col.aBitmaps.size())) return;
      const CellPicture& picture = Picture(col.aBitmaps[static_cast<std::size_t>(n) - 1]);
      if (!picture.hBitmap) return;
      const Size size = BitmapSize(picture.hBitmap);
      const int x = lefts[c] + (widths[c] - size.width) / 2;
      const int y = top + (height - size.height) / 2;
      if (picture.lAlpha) ABPAINT(hDC, x, y, picture.hBitmap, alpha);
      else keyed.push_back({picture.keyed, QPoint(x, y), alpha});
    };
    for (int i = 0; i < shown; ++i) draw(rows[i].bitmap[c], header + i * row_h, row_h, rows[i].alpha[c]);
    if (footer > 0) draw(col.nFooterBmpNo, h - footer, footer, 255);
  }
  // Lines.
  const int rows_bottom = header + shown * row_h;
  if (nRowDividerStyle != 0) {
    if (group_from_ > 0) FillSolid(hDC, {one_header - 1, 0, one_header, w}, kLineColor);
    FillSolid(hDC, {header - 1, 0, header, w}, kLineColor);
    for (int i = 1; i <= shown; ++i) FillSolid(hDC, {header + i * row_h - 1, 0, header + i * row_h, w}, kLineColor);
    if (footer > 0) FillSolid(hDC, {h - footer, 0, h - footer + 1, w}, kLineColor);
  }
  if (nColDividerStyle != 0) {
    const int bottom = lColDividerComplete ? h : rows_bottom;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      const int edge = lefts[c] + widths[c] - 1;
      // Inside the group header only its outer edges are drawn.
      const int from = group_from_ > 0 && static_cast<int>(c) + 1 >= group_from_ &&
                               static_cast<int>(c) + 1 < group_to_
                           ? one_header
                           : 0;
      FillSolid(hDC, {from, edge, bottom, edge + 1}, kLineColor);
    }
  }

  // Texts.
  QImage face = FaceView();
  QPainter p(&face);
  for (const Keyed& k : keyed) {
    p.setOpacity(k.alpha / 255.0);
    p.drawImage(k.at, k.image);
  }
  p.setOpacity(1);
  p.setFont(font());
  p.setPen(QColor(0, 0, 0));
  int header_top = 0;
  if (group_from_ > 0 && group_from_ <= static_cast<int>(cols_.size())) {
    const int to = std::min<int>(group_to_, static_cast<int>(cols_.size()));
    const int left = lefts[group_from_ - 1];
    const int right = lefts[to - 1] + widths[to - 1];
    p.drawText(QRect(left + kCellPadding, 0, right - left - 2 * kCellPadding, one_header),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(group_header_));
    header_top = one_header;
  }
  for (std::size_t c = 0; c < cols_.size(); ++c) {
    p.drawText(QRect(lefts[c] + kCellPadding, header_top, widths[c] - 2 * kCellPadding, one_header),
               QtAlign(cols_[c].nHeadStrAlign), QString::fromStdString(cols_[c].cHeader));
  }
  for (int i = 0; i < shown; ++i) {
    const int top = header + i * row_h;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      p.setPen(QColorOf(rows[i].colours[c].first));
      p.drawText(QRect(lefts[c] + kCellPadding, top, widths[c] - 2 * kCellPadding, row_h),
                 QtAlign(cols_[c].nDataStrAlign), QString::fromStdString(rows[i].texts[c]));
    }
  }
  // The current cell's dotted frame.
  if (nMarqueeStyle == 1 && key_ >= top_ && key_ < top_ + shown && !cols_.empty()) {
    const std::size_t c = static_cast<std::size_t>(std::clamp(col_sel_, 1, static_cast<int>(cols_.size())) - 1);
    const int top = header + (key_ - top_) * row_h;
    QPen dotted(QColor(0, 0, 0));
    dotted.setStyle(Qt::DotLine);
    p.setPen(dotted);
    p.drawRect(lefts[c] + 1, top + 1, widths[c] - 4, row_h - 4);
  }
}

// --- input ---------------------------------------------------------------------------------

void TXBrowse::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint() - QPoint(nBorder(), nBorder());
  if (event->button() == Qt::RightButton) {
    // Only a data cell takes a right click.
    const std::optional<Cell> cell = CellAt(at);
    if (!cell) return;
    setFocus(Qt::MouseFocusReason);
    Move(cell->row, cell->col);
    if (const auto hook = bRClicked) hook(at.y(), at.x());
    return;
  }
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  if (at.y() < HeaderHeight()) return;  // no sorting by header clicks
  if (const std::optional<Cell> cell = CellAt(at)) Move(cell->row, cell->col);
  // Away from every row the click still runs, with the current row.
  if (const auto hook = bLClicked) hook(at.y(), at.x());
}

void TXBrowse::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint() - QPoint(nBorder(), nBorder());
  const std::optional<Cell> cell = CellAt(at);
  if (event->button() == Qt::LeftButton && cell && cell->row == key_ && cell->col == col_sel_ &&
      Editable(cell->col))
    return Edit();
  mousePressEvent(event);
}

void TXBrowse::mouseMoveEvent(QMouseEvent* event) {
  const std::string tip = CellToolTip(event->position().toPoint() - QPoint(nBorder(), nBorder()));
  if (tip != TooltipOf(this).cText) AttachTooltip(this, Tooltip(tip));
  QWidget::mouseMoveEvent(event);
}

std::string TXBrowse::CellToolTip(QPoint client) {
  const std::optional<Cell> cell = CellAt(client);
  if (!cell) return {};
  const XBrowseColumn& col = cols_[static_cast<std::size_t>(cell->col) - 1];
  if (!col.bToolTip) return {};
  Seat(cell->row);
  std::string tip = col.bToolTip(cell->row);
  Unseat();
  return tip;
}

void TXBrowse::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: GoTo(key_ - 1); return;
    case Qt::Key_Down: GoTo(key_ + 1); return;
    case Qt::Key_PageUp: GoTo(key_ - VisibleRows()); return;
    case Qt::Key_PageDown: GoTo(key_ + VisibleRows()); return;
    case Qt::Key_Home: GoTo(1); return;
    case Qt::Key_End: GoTo(rows_); return;
    case Qt::Key_Left:
      if (lTableMode()) SetColSel(col_sel_ - 1);
      return;
    case Qt::Key_Right:
      if (lTableMode()) SetColSel(col_sel_ + 1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Editable(col_sel_)) return Edit();
      return QWidget::keyPressEvent(event);
    case Qt::Key_Backspace:
      if (lIncrFilter && !seek_.empty()) {
        std::string shorter = seek_;
        // The last character, not only the last byte of its UTF-8 sequence.
        while (!shorter.empty()) {
          const unsigned char b = static_cast<unsigned char>(shorter.back());
          shorter.pop_back();
          if ((b & 0xC0) != 0x80) break;
        }
        // Shorter always: only a character that lets nothing through is refused.
        Seek(shorter, false);
        return;
      }
      return QWidget::keyPressEvent(event);
    default: break;
  }
  const QString text = event->text();
  const bool printable = !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (printable && lIncrFilter) {
    Seek(seek_ + text.toStdString());
    return;
  }
  if (printable && lFastEdit && Editable(col_sel_)) return Edit(text.toStdString());
  QWidget::keyPressEvent(event);
}

void TXBrowse::resizeEvent(QResizeEvent* event) {
  TRasterControl::resizeEvent(event);
  SyncScroll();
}

void TXBrowse::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void TXBrowse::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace tk
