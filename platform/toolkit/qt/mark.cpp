#include "platform/toolkit/qt/mark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace tk {
namespace {

constexpr int kMarkSize = 13;
constexpr int kMarkGap = 4;
constexpr gdi::COLORREF kMarkFrame = 0x707070;

}  // namespace

TMarkControl::TMarkControl(TDialog& oWnd, const Placement& where, const std::string& cPrompt,
                           MarkKind kind)
    : TRasterControl(oWnd, where), prompt_(cPrompt), kind_(kind) {
  lTransparent = true;
  const QKeySequence key = QKeySequence::mnemonic(QString::fromStdString(prompt_));
  if (!key.isEmpty()) {
    auto* shortcut = new QShortcut(key, this);
    QObject::connect(shortcut, &QShortcut::activated, this, [this] {
      setFocus(Qt::ShortcutFocusReason);
      Click();
    });
    // A mnemonic that other controls of the window share only moves the focus on, as the
    // buttons' do.
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, this,
                     [this] { setFocus(Qt::ShortcutFocusReason); });
  }
}

void TMarkControl::PaintFace(gdi::HDC) {
  QImage face = FaceView();
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  const int top = std::max(0, (face.height() - kMarkSize) / 2);
  const QRectF mark(0.5, top + 0.5, kMarkSize - 1, kMarkSize - 1);
  p.setPen(QColorOf(kMarkFrame));
  p.setBrush(Qt::white);
  const bool on = lChecked();
  if (kind_ == MarkKind::Check) {
    p.drawRect(mark);
    if (on) {
      p.setPen(QPen(QColorOf(nClrText), 2));
      p.drawPolyline(QPolygonF({{3, top + 6.5}, {5.5, top + 9.5}, {10, top + 3.5}}));
    }
  } else {
    p.drawEllipse(mark);
    if (on) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColorOf(nClrText));
      p.drawEllipse(mark.center(), 2.5, 2.5);
    }
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(font());
  p.setPen(QColorOf(nClrText));
  const QRect text(kMarkSize + kMarkGap, 0, std::max(0, face.width() - kMarkSize - kMarkGap), face.height());
  QRect drawn;
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
             QString::fromStdString(prompt_), &drawn);
  if (hasFocus()) {
    p.setPen(QPen(QColorOf(nClrText), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(drawn.adjusted(-1, 0, 1, -1));
  }
}

void TMarkControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    setFocus(Qt::MouseFocusReason);
    Click();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TMarkControl::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) return Click();
  QWidget::keyPressEvent(event);
}

void TMarkControl::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void TMarkControl::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace tk
