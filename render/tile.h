#pragma once
// The project tiles' painters: one preview tile of a page design in circle or diagonal mode.
// Neither processes window messages: a paint never runs another paint.
#include "platform/gdi/gdi.h"
#include "platform/pictures/pictures.h"
#include "render/band.h"

namespace render {

// What the tile painters take of their title panel.
struct Tile {
  tk::Rect client;            // its client rectangle {0, 0, height, width}
  int nHeight = 0;            // its outer size
  int nWidth = 0;
  Grad* aGrdBack = nullptr;   // its own background gradient, which the painters empty
};

// The circle gradient of colours 1 (centre) and 2 over the tile's client area, the centre
// offset by nCTop and nCLeft per cent of its height and width. The page number is unused.
void T_CIRCLE(const Tile& oTile, gdi::HDC hDC, int nClr1, int nClr2, double nCTop, double nCLeft,
              int nPage);

// The six-band diagonal look of the two colours and position nPos over the tile's outer size.
void T_DIAGONAL(const Tile& oTile, gdi::HDC hDC, int nClr1, int nClr2, double nPos, bool lDiagDir,
                int nPage);

}  // namespace render
