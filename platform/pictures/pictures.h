#pragma once
// The toolkit's picture and drawing helpers over our raster, as the painters call them. No Qt:
// render's painters and the toolkit's controls both use them.
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/pictures/rect.h"

namespace tk {

// Fills from left to right and top to bottom, right and bottom excluded; nothing for brush 0.
void FILLRECT(gdi::HDC hDC, const Rect& rect, gdi::HBRUSH hBrush);
// FILLRECT with a solid brush of colour c made and ended for it.
void FillSolid(gdi::HDC hDC, const Rect& rect, gdi::COLORREF c);

// The colour at (x, y) of the DC's bitmap, or -1 where no pixel can be read.
int64_t GETPIXEL(gdi::HDC hDC, int x, int y);

// Reads a BMP file (the spelled path resolves as the data files expect) into a new bitmap;
// 0 when it cannot. The DC is accepted and unused: every bitmap is 32 bits per pixel.
gdi::HBITMAP READBITMAP(gdi::HDC hDC, const std::string& path);
// The same read, with why it gave no bitmap (a missing file, a folder or pipe, a damaged file).
rt::StatusOr<gdi::HBITMAP> ReadBitmapFile(const std::string& path);

// True when the screen has 32 bits per pixel and some pixel has a non-zero fourth byte.
bool HASALPHA(gdi::HBITMAP hBitmap);

// Width and height of a bitmap; 0 by 0 for a bad handle.
struct Size {
  int width = 0;
  int height = 0;
};
Size BitmapSize(gdi::HBITMAP hBitmap);

// A new w x h copy scaled by nearest neighbour; the source stays. The caller owns the copy.
gdi::HBITMAP RESIZEIMG(gdi::HBITMAP hBitmap, int w, int h);

// A new w x h copy stretched with halftone smoothing (lSmooth) or colour on colour.
gdi::HBITMAP RESIZEBMP(gdi::HBITMAP hBitmap, int w, int h, bool lSmooth = true);

// Copies the bitmap to (x, y) at its own size when w or h is 0 or both equal its size;
// otherwise stretches it to w x h, colour on colour. The palette is accepted and unused.
void PALBMPDRAW(gdi::HDC hDC, int x, int y, gdi::HBITMAP hBitmap, uint32_t hPalette = 0,
                int w = 0, int h = 0);

// Alpha-blends the whole bitmap at its own size at (x, y) with its per-pixel alpha and the
// constant alpha nAlpha.
void ABPAINT(gdi::HDC hDC, int x, int y, gdi::HBITMAP hBitmap, int nAlpha = 255);

}  // namespace tk
