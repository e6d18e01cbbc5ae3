#include "platform/toolkit/qt/folder_ex.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/round_corners.h"
#include "render/colours.h"
#include "render/gradient_fill.h"

namespace tk {
namespace {

// Room between the folder's edge and its pages, where the folder shows the page's brush.
constexpr int kPageMargin = 3;
// Padding inside a tab: left of the picture, between picture and prompt, right of the prompt.
constexpr int kTabPadding = 6;
constexpr int kFirstTabLeft = 2;
constexpr gdi::COLORREF kOutlineColor = 0x8C8C8C;
using render::kWhite;

// The prompt's width as drawn: the "&" of a mnemonic takes no room.
int PromptWidth(const QFontMetrics& fm, const std::string& prompt) {
  static const QRegularExpression kMnemonicMark("&(?!&)");
  return fm.horizontalAdvance(QString::fromStdString(prompt).remove(kMnemonicMark));
}

}  // namespace

TFolderEx::TFolderEx(TDialog& oWnd, const Placement& where, std::vector<std::string> aBitmaps,
                     std::vector<std::string> aPrompts, int nRound, ChangeBlock bAction,
                     TabBrushBlock bClrTabs, std::vector<int> aAlign, int nOption)
    : TRasterControl(oWnd, where),
      aGradSel{{0.25, gdi::RGB(255, 215, 0), gdi::RGB(205, 173, 0)}, {0.75, kWhite, kWhite}},
      aGradOverSel{{0.5, gdi::RGB(200, 200, 200), gdi::RGB(240, 240, 240)}, {0.5, gdi::RGB(240, 240, 240), kWhite}},
      aGradOver{{0.25, gdi::RGB(100, 149, 237), gdi::RGB(100, 149, 237)}, {0.75, kWhite, gdi::RGB(200, 200, 200)}},
      aGradUnsel{{0.5, kWhite, gdi::RGB(240, 240, 240)}, {0.5, gdi::RGB(240, 240, 240), gdi::RGB(200, 200, 200)}},
      aGradDis(aGradSel),
      bAction(std::move(bAction)),
      prompts_(std::move(aPrompts)),
      align_(std::move(aAlign)),
      round_(nRound),
      tab_brush_(std::move(bClrTabs)) {
  // No key of its own: the tab row takes them.
  setFocusPolicy(Qt::NoFocus);
  lTransparent = true;
  align_.resize(prompts_.size(), 0);
  alpha_.assign(prompts_.size(), 255);
  for (std::size_t n = 0; n < prompts_.size(); ++n) {
    pictures_.push_back(n < aBitmaps.size() && !aBitmaps[n].empty() ? READBITMAP(0, aBitmaps[n]) : 0);
  }
  tabs_ = new TFolderTabs(oWnd, *this);
  stack_ = new QStackedWidget(this);
  stack_->setObjectName("oPages");
  for (std::size_t n = 0; n < prompts_.size(); ++n) {
    const Rect r = PageRect();
    auto* page = new TPage(stack_, this, 0, 0, r.Width(), r.Height(), "oPage" + std::to_string(n + 1));
    page->setAccessibleName(QString::fromStdString(SpokenText(prompts_[n])));
    page->installEventFilter(this);
    stack_->addWidget(page);
    pages_.push_back(page);
  }
  // The keys, the mnemonics and a screen reader choose the page through the tab row.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { SetOption(index + 1); });
  Relayout();
  SetOptionQuiet(nOption);
}

TFolderEx::~TFolderEx() {
  // The row and the pages go while the folder they ask stands whole.
  delete tabs_;
  delete stack_;
  for (gdi::HBITMAP picture : pictures_) {
    if (picture) gdi::DeleteObject(picture);
  }
}

Rect TFolderEx::PageRect() const {
  const Rect client = ClientRect();
  return {nFolderHeight + kPageMargin, kPageMargin, std::max(nFolderHeight + kPageMargin, client.bottom - kPageMargin),
          std::max(kPageMargin, client.right - kPageMargin)};
}

void TFolderEx::SetFolderHeight(int nHeight) {
  nFolderHeight = nHeight;
  Relayout();
}

void TFolderEx::Relayout() {
  const Rect r = PageRect();
  tabs_->setGeometry(0, 0, ClientRect().right, nFolderHeight);
  stack_->setGeometry(r.left, r.top, r.Width(), r.Height());
  for (TPage* page : pages_) {
    page->setFixedSize(r.Width(), r.Height());
    page->move(0, 0);
  }
  Refresh();
}

Rect TFolderEx::TabRect(int nTab) const {
  const QFontMetrics fm(font());
  int left = kFirstTabLeft;
  for (int n = 1; n <= nCount(); ++n) {
    int width = 2 * kTabPadding + PromptWidth(fm, prompts_[n - 1]);
    if (const Size pic = BitmapSize(pictures_[n - 1]); pic.width > 0) width += pic.width + kTabPadding;
    if (n == nTab) return {0, left, nFolderHeight, left + width};
    left += width + nSeparator;
  }
  return {};
}

void TFolderEx::SetOptionQuiet(int n) {
  option_ = std::clamp(n, 1, std::max(1, nCount()));
  if (nCount() > 0) {
    stack_->setCurrentIndex(option_ - 1);
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(option_ - 1);
  }
  Refresh();
}

void TFolderEx::SetOption(int n) {
  n = std::clamp(n, 1, std::max(1, nCount()));
  if (n == option_ || nCount() == 0) return;
  const int old = option_;
  option_ = n;
  {
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(n - 1);
  }
  stack_->setCurrentIndex(n - 1);
  // The page's first control that takes the focus gets it, as a dialog's first control does;
  // the keys that move through the tabs keep it on the tab row.
  if (!tabs_->hasFocus()) {
    pages_[n - 1]->setFocus(Qt::OtherFocusReason);
    for (TControl* c : pages_[n - 1]->aControls()) {
      if (c->widget()->focusPolicy() & Qt::TabFocus) {
        c->widget()->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }
  if (const auto action = bAction) action(n, old, *this);
  Refresh();
}

void TFolderEx::SetAlphaLevel(int nTab, int nLevel) {
  if (nTab >= 1 && nTab <= nCount()) alpha_[nTab - 1] = std::clamp(nLevel, 0, 255);
}

int TFolderEx::nAlphaLevel(int nTab) const {
  return nTab >= 1 && nTab <= nCount() ? alpha_[nTab - 1] : 0;
}

gdi::HBRUSH TFolderEx::SetFldColors(int nTab) {
  const bool selected = nTab == option_;
  const bool over = nTab == over_;
  const render::Grad& grad = selected ? (over ? aGradOverSel : aGradSel) : (over ? aGradOver : aGradUnsel);
  const Rect tab = TabRect(nTab);
  return render::GRADIENTBRUSH(surface().dc(), 0, 0, tab.Width(), nFolderHeight, grad, true);
}

void TFolderEx::Update() {
  for (TPage* page : pages_) page->Update();
}

void TFolderEx::PaintFace(gdi::HDC hDC) {
  // What lies round the selected page shows its brush, laid so that it runs on into the page
  // without a seam; the tab row above shows the window's background.
  const Rect client = ClientRect();
  const Rect page = PageRect();
  if (nCount() > 0) {
    const TBrush* brush = pages_[option_ - 1]->oBrush();
    if (brush && brush->hBrush()) {
      gdi::SetBrushOrgEx(hDC, page.left, page.top, nullptr);
      FILLRECT(hDC, {nFolderHeight, 0, client.bottom, client.right}, brush->hBrush());
      gdi::SetBrushOrgEx(hDC, 0, 0, nullptr);
    } else {
      FillSolid(hDC, {nFolderHeight, 0, client.bottom, client.right}, kFaceColor);
    }
  }
  QImage face = FaceView();
  PaintOutline(face);
}

void TFolderEx::PaintOutline(QImage& face) const {
  QPainter p(&face);
  p.setPen(QColorOf(kOutlineColor));
  const Rect client = ClientRect();
  const Rect sel = TabRect(option_);
  const int y = nFolderHeight - 1;
  p.drawLine(0, y, std::max(0, sel.left - 1), y);
  p.drawLine(sel.right, y, client.right - 1, y);
  p.drawLine(0, y, 0, client.bottom - 1);
  p.drawLine(client.right - 1, y, client.right - 1, client.bottom - 1);
  p.drawLine(0, client.bottom - 1, client.right - 1, client.bottom - 1);
}

QRect TFolderEx::PaintTab(QImage& face, gdi::HDC hDC, int nTab) {
  const Rect tab = TabRect(nTab);
  const gdi::HBRUSH brush = tab_brush_ ? tab_brush_(*this, nTab) : SetFldColors(nTab);
  const QRect area(tab.left, tab.top, tab.Width(), tab.Height());
  const QImage before = face.copy(area);
  FILLRECT(hDC, tab, brush);
  gdi::DeleteObject(brush);
  // Rounded top corners: pixels outside the curve show what lay beneath again.
  if (!area.isEmpty()) RoundCorners(face, before, round_, area, false);
  const double r = round_;

  int left = tab.left + kTabPadding;
  const gdi::HBITMAP picture = pictures_[nTab - 1];
  if (const Size pic = BitmapSize(picture); pic.width > 0) {
    const int top = std::max(0, (nFolderHeight - pic.height) / 2);
    if (HASALPHA(picture)) {
      ABPAINT(hDC, left, top, picture, alpha_[nTab - 1]);
    } else {
      QPainter p(&face);
      p.drawImage(left, top, TransparentPicture(picture));
    }
    left += pic.width + kTabPadding;
  }

  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  const double l = tab.left + 0.5, rgt = tab.right - 0.5, bottom = nFolderHeight - 0.5;
  outline.moveTo(l, bottom);
  outline.lineTo(l, r);
  outline.arcTo(l, 0.5, 2 * r, 2 * r, 180, -90);
  outline.lineTo(rgt - r, 0.5);
  outline.arcTo(rgt - 2 * r, 0.5, 2 * r, 2 * r, 90, -90);
  outline.lineTo(rgt, bottom);
  p.setPen(QColorOf(kOutlineColor));
  p.drawPath(outline);
  p.setRenderHint(QPainter::Antialiasing, false);

  p.setFont(font());
  p.setPen(QColorOf(bClrText ? bClrText(*this, nTab) : 0));
  // Alignment 0: the prompt centred in what the picture leaves of the tab; any other starts
  // after the padding.
  const QRect rest(left - kTabPadding, 0, std::max(0, tab.right - left + kTabPadding), nFolderHeight);
  const bool centred = align_[nTab - 1] == 0;
  QRect drawn;
  p.drawText(centred ? rest : rest.adjusted(kTabPadding, 0, 0, 0),
             (centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextShowMnemonic,
             QString::fromStdString(prompts_[nTab - 1]), &drawn);
  return drawn;
}

void TFolderEx::Refresh() {
  TRasterControl::Refresh();
  tabs_->Refresh();
}

void TFolderEx::SetOver(int n) {
  if (n == over_) return;
  over_ = n;
  tabs_->update();
}

bool TFolderEx::eventFilter(QObject* watched, QEvent* event) {
  // The mouse went from a tab straight into a page: no tab is under it any more.
  if (event->type() == QEvent::Enter) SetOver(0);
  return TRasterControl::eventFilter(watched, event);
}

void TFolderEx::resizeEvent(QResizeEvent* event) {
  TRasterControl::resizeEvent(event);
  Relayout();
}

}  // namespace tk
