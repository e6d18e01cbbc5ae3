// FillRect and the single-pixel calls.
#include <algorithm>
#include <cstring>

#include "platform/gdi/objects.h"
#include "platform/gdi/pixel_runs.h"

namespace gdi {
using namespace internal;

namespace {

int Mod(int64_t a, int m) {
  int64_t r = a % m;
  return static_cast<int>(r < 0 ? r + m : r);
}

}  // namespace

namespace internal {

// Fills the clipped rectangle of v with brush b, the pattern laid from org.
void FillClipped(const PixelView& v, RECT r, const BrushObj& b, POINT org) {
  int l = std::max(r.left, 0), t = std::max(r.top, 0);
  int rr = std::min(r.right, v.width), bb = std::min(r.bottom, v.height);
  if (l >= rr || t >= bb || b.null) return;
  size_t n = static_cast<size_t>(rr - l);
  if (!b.pattern) {
    if (n < 8) {
      // Narrow columns (a horizontal gradient's lines): not worth a vector loop.
      for (int y = t; y < bb; ++y) std::fill_n(v.Row(y) + l, n, b.pixel);
    } else {
      for (int y = t; y < bb; ++y) FillPixels(v.Row(y) + l, n, b.pixel);
    }
    return;
  }
  for (int y = t; y < bb; ++y) {
    const uint32_t* src = b.pat->data() + static_cast<size_t>(Mod(int64_t{y} - org.y, b.height)) * b.width;
    uint32_t* dst = v.Row(y) + l;
    int px = Mod(int64_t{l} - org.x, b.width);
    size_t left = n;
    while (left > 0) {
      size_t run = std::min<size_t>(left, static_cast<size_t>(b.width - px));
      std::memcpy(dst, src + px, run * 4);
      dst += run;
      left -= run;
      px = 0;
    }
  }
}

}  // namespace internal

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DcObj* d = FindDc(dc);
  BrushObj* b = FindBrush(brush);
  if (!d || !b || !rect) return 0;
  PixelView v = SurfaceOf(*d);
  if (v.bits) FillClipped(v, *rect, *b, d->brush_org);
  Wrote(dc, !b->pattern || b->zero_byte3);
  return 1;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  PixelView v = ReadSurface(dc);
  if (!v.bits || x < 0 || y < 0 || x >= v.width || y >= v.height) return CLR_INVALID;
  return ColorOf(v.Row(y)[x]);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  PixelView v = Surface(dc);
  if (!v.bits || x < 0 || y < 0 || x >= v.width || y >= v.height) return CLR_INVALID;
  v.Row(y)[x] = PixelOf(color & 0x00FFFFFF);
  return color & 0x00FFFFFF;
}

}  // namespace gdi
