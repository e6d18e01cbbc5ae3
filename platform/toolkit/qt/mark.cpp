#include "platform/toolkit/qt/mark.h"

#include <QPainter>

#include "platform/toolkit/qt/focus_mark.h"

namespace tk {
namespace {

constexpr int kMarkSize = 13;
constexpr int kMarkGap = 4;
constexpr gdi::COLORREF kMarkFrame = 0x707070;

}  // namespace

TMarkControl::TMarkControl(TDialog& oWnd, const Placement& where, const std::string& cPrompt,
                           MarkKind kind)
    : TButtonFace(oWnd, where), kind_(kind) {
  lTransparent = true;
  setCheckable(true);
  // One of a menu's items is chosen at a time; Qt reads such a button as a radio button.
  setAutoExclusive(kind == MarkKind::Radio);
  SetPrompt(cPrompt);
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
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, PromptLines(), &drawn);
  p.end();
  if (lFocusMark()) DrawFocusMark(face, FocusMarkAround(drawn));
}

}  // namespace tk
