#include "platform/runtime/num.h"
#include "render/gradient_fill.h"

namespace render {

gdi::HBRUSH GRADIENTBRUSH(gdi::HDC hDC, double nTop, double nLeft, double nWidth,
                          double nHeight, const std::optional<Grad>& aGrad,
                          std::optional<bool> lDirect) {
  (void)nTop;
  (void)nLeft;
  const bool vertical = lDirect.value_or(true);
  if (vertical) {
    nWidth = 1;
  } else {
    nHeight = 1;
  }
  const gdi::HDC mem = gdi::CreateCompatibleDC(hDC);
  const gdi::HBITMAP bitmap =
      gdi::CreateCompatibleBitmap(hDC, rt::ToInt32(nWidth), rt::ToInt32(nHeight));
  const gdi::HGDIOBJ old = gdi::SelectObject(mem, bitmap);
  // The bands run over nHeight + 1 lines; the raster cuts the last one at the bitmap's edge.
  GRADIENTFILL(mem, 0, 0, nHeight, nWidth, aGrad, vertical);
  const gdi::HBRUSH brush = gdi::CreatePatternBrush(bitmap);
  gdi::SelectObject(mem, old);
  gdi::DeleteObject(bitmap);
  gdi::DeleteDC(mem);
  return brush;
}

}  // namespace render
