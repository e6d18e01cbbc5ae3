#include "render/circle_gradient.h"
#include "render/tile.h"

namespace render {

void T_CIRCLE(const Tile& oTile, gdi::HDC hDC, int nClr1, int nClr2, double nCTop, double nCLeft,
              int /*nPage*/) {
  const tk::Rect& r = oTile.client;
  const double nTop = PercentOffset(nCTop, r.bottom);
  const double nLeft = PercentOffset(nCLeft, r.right);
  // The horizontal offset comes first.
  const auto brush = static_cast<gdi::HBRUSH>(CIRCLEGRADIENT(
      0, {double(r.top), double(r.left), double(r.bottom), double(r.right)}, nClr1, nClr2, nLeft,
      nTop, double{kCirclePatternBrush}));
  if (oTile.aGrdBack) oTile.aGrdBack->clear();
  tk::FILLRECT(hDC, r, brush);
  if (brush) gdi::DeleteObject(brush);
}

}  // namespace render
