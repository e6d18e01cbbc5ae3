#include "platform/toolkit/qt/btn_bmp.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/focus_mark.h"
#include "platform/toolkit/qt/round_corners.h"
#include "render/gradient_fill.h"

namespace tk {
namespace {

// The 2007 style's corner radius and the gap between picture, prompt and edge, in pixels.
constexpr int kCornerRadius = 3;
constexpr int kGap = 4;
// The classic edge: highlight above and left, shadow below and right (swapped when pressed).
constexpr gdi::COLORREF kHighlight = 0xFFFFFF;
constexpr gdi::COLORREF kShadow = 0x696969;
// The focus mark stands this far inside the face, within the edge.
constexpr int kFocusInset = 3;

}  // namespace

TBtnBmp::TBtnBmp(TDialog& oWnd, const Placement& where, std::function<void()> action)
    : TButtonFace(oWnd, where), bAction(std::move(action)) {
  setAttribute(Qt::WA_Hover);
  lTransparent = true;
  // The action may open a modal window; a copy keeps it alive whatever it replaces.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (const auto run = bAction) run();
  });
}

TBtnBmp::~TBtnBmp() {
  if (picture_) gdi::DeleteObject(picture_);
}

void TBtnBmp::SetPicture(const std::string& cBmpFile) {
  if (picture_) gdi::DeleteObject(picture_);
  picture_ = READBITMAP(0, cBmpFile);
  update();
}

void TBtnBmp::Set2007(bool l2007) {
  style_2007_ = l2007;
  lTransparent = l2007;
  update();
}

render::Grad TBtnBmp::CurrentGrad() const {
  return bClrGrad ? bClrGrad(over_ || isDown()) : render::Grad{};
}

void TBtnBmp::PaintFace(gdi::HDC hDC) {
  const render::Grad grad = CurrentGrad();
  const int h = nHeight();
  const int w = nWidth();
  if (style_2007_) {
    const QImage background = FaceView().copy();
    render::GRADIENTFILL(hDC, 0, 0, h, w, grad, true);
    QImage face = FaceView();
    RoundCorners(face, background, kCornerRadius);
  } else {
    PaintEdge(hDC);
    render::GRADIENTFILL(hDC, 1, 1, h - 2, w - 1, grad, true);
  }
  PaintPictureAndPrompt();
  if (lFocusMark()) {
    QImage face = FaceView();
    DrawFocusMark(face, face.rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
  }
}

void TBtnBmp::PaintEdge(gdi::HDC hDC) {
  const int h = nHeight();
  const int w = nWidth();
  const gdi::COLORREF light = isDown() ? kShadow : kHighlight;
  const gdi::COLORREF dark = isDown() ? kHighlight : kShadow;
  FillSolid(hDC, {0, 0, 1, w}, light);
  FillSolid(hDC, {0, 0, h, 1}, light);
  FillSolid(hDC, {h - 1, 0, h, w}, dark);
  FillSolid(hDC, {0, w - 1, h, w}, dark);
}

void TBtnBmp::PaintPictureAndPrompt() {
  QImage face = FaceView();
  QPainter p(&face);
  int left = kGap;
  int below = 0;
  if (picture_) {
    const QImage keyed = TransparentPicture(picture_);
    if (nLayout == Layout::kTop) {
      p.drawImage(std::max(0, (face.width() - keyed.width()) / 2), kGap / 2, keyed);
      below = kGap / 2 + keyed.height();
      left = kGap / 2;
    } else {
      const int top = (face.height() - keyed.height()) / 2;
      p.drawImage(left, std::max(0, top), keyed);
      left += keyed.width() + kGap / 2;
    }
  }
  if (!cCaption().empty()) {
    p.setFont(font());
    p.setPen(QColorOf(nClrText));
    const QRect area(left, below, std::max(0, face.width() - left - kGap / 2), std::max(0, face.height() - below));
    p.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, PromptLines());
  }
}

// The face shows the hover look from the enter to the leave the button gets.
void TBtnBmp::enterEvent(QEnterEvent* event) {
  over_ = true;
  update();
  TButtonFace::enterEvent(event);
}

void TBtnBmp::leaveEvent(QEvent* event) {
  over_ = false;
  update();
  TButtonFace::leaveEvent(event);
}

void TBtnBmp::keyPressEvent(QKeyEvent* event) {
  // Enter clicks the button that has the focus, as on the platform; Space is Qt's own.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return Click();
  TButtonFace::keyPressEvent(event);
}

}  // namespace tk
