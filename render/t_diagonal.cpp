#include "render/diagonal_gradient.h"
#include "render/tile.h"

namespace render {

void T_DIAGONAL(const Tile& oTile, gdi::HDC hDC, int nClr1, int nClr2, double nPos, bool lDiagDir,
                int /*nPage*/) {
  DGRADFILL(hDC, 0, 0, oTile.nHeight, oTile.nWidth, DiagonalLook(nClr1, nClr2, nPos), lDiagDir);
  if (oTile.aGrdBack) oTile.aGrdBack->clear();
}

}  // namespace render
