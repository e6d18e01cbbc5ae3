#include "platform/toolkit/qt/title.h"

#include <QPainter>

#include "platform/toolkit/qt/round_corners.h"
#include "render/gradient_fill.h"

namespace tk {
namespace {

constexpr int kRoundRadius = 8;

}  // namespace

TTitle::TTitle(TDialog& oWnd, const Placement& where) : TRasterControl(oWnd, where) {
  setFocusPolicy(Qt::NoFocus);
}

render::Tile TTitle::AsTile() { return {ClientRect(), nHeight(), nWidth(), &aGrdBack}; }

void TTitle::PaintFace(gdi::HDC hDC) {
  const Rect client = ClientRect();
  // What lies beneath shows again outside curved corners; square ones need no copy.
  const QImage background = lRound ? FaceView().copy() : QImage();
  if (!aGrdBack.empty()) render::GRADIENTFILL(hDC, 0, 0, client.bottom, client.right, aGrdBack, true);
  if (const auto hook = bPainted) hook(hDC);
  QImage face = FaceView();
  if (lBorder) {
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing, lRound);
    p.setPen(QColorOf(nClrBorder));
    const QRectF edge = QRectF(face.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (lRound) p.drawRoundedRect(edge, kRoundRadius, kRoundRadius);
    else p.drawRect(edge);
  }
  if (lRound) RoundCorners(face, background, kRoundRadius);
}

}  // namespace tk
