#include "platform/toolkit/qt/btn_bmp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include "platform/toolkit/qt/dialog.h"
#include "platform/pictures/pictures.h"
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

QString PromptText(const std::string& prompt) {
  return QString::fromStdString(prompt).replace("\r\n", "\n");
}

}  // namespace

TBtnBmp::TBtnBmp(TDialog& oWnd, const Placement& where, std::function<void()> action)
    : TRasterControl(oWnd, where), bAction(std::move(action)) {
  setAttribute(Qt::WA_Hover);
  lTransparent = true;
}

TBtnBmp::~TBtnBmp() {
  if (picture_) gdi::DeleteObject(picture_);
}

void TBtnBmp::SetPicture(const std::string& cBmpFile) {
  if (picture_) gdi::DeleteObject(picture_);
  picture_ = READBITMAP(0, cBmpFile);
  update();
}

void TBtnBmp::SetPrompt(const std::string& cPrompt) {
  caption_ = cPrompt;
  delete mnemonic_;
  mnemonic_ = nullptr;
  const QKeySequence key = QKeySequence::mnemonic(PromptText(cPrompt));
  if (!key.isEmpty()) {
    mnemonic_ = new QShortcut(key, &oWnd());
    // The button takes the focus first, as a click gives it: an edit open elsewhere in the
    // window ends before the action, in its own place.
    QObject::connect(mnemonic_, &QShortcut::activated, this, [this] {
      if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
      Click();
    });
    // Buttons of one window that share a mnemonic: each press moves the focus on to the next
    // of them and clicks none, as a dialog does; Space then clicks the focused one.
    QObject::connect(mnemonic_, &QShortcut::activatedAmbiguously, this,
                     [this] { setFocus(Qt::ShortcutFocusReason); });
  }
  update();
}

void TBtnBmp::Set2007(bool l2007) {
  style_2007_ = l2007;
  lTransparent = l2007;
  update();
}

render::Grad TBtnBmp::CurrentGrad() const {
  return bClrGrad ? bClrGrad(over_ || pressed_) : render::Grad{};
}

void TBtnBmp::Click() {
  pressed_ = false;
  update();
  // The action may open a modal window; a copy keeps it alive whatever it replaces.
  if (const auto action = bAction) action();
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
}

void TBtnBmp::PaintEdge(gdi::HDC hDC) {
  const int h = nHeight();
  const int w = nWidth();
  const gdi::COLORREF light = pressed_ ? kShadow : kHighlight;
  const gdi::COLORREF dark = pressed_ ? kHighlight : kShadow;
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
  if (!caption_.empty()) {
    p.setFont(font());
    p.setPen(QColorOf(nClrText));
    const QRect area(left, below, std::max(0, face.width() - left - kGap / 2), std::max(0, face.height() - below));
    p.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, PromptText(caption_));
  }
}

void TBtnBmp::enterEvent(QEnterEvent* event) {
  over_ = true;
  update();
  QWidget::enterEvent(event);
}

void TBtnBmp::leaveEvent(QEvent* event) {
  over_ = false;
  update();
  QWidget::leaveEvent(event);
}

void TBtnBmp::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  setFocus(Qt::MouseFocusReason);
  update();
}

void TBtnBmp::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
  pressed_ = false;
  update();
  if (rect().contains(event->position().toPoint())) Click();
}

void TBtnBmp::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace tk
