#include "platform/toolkit/qt/surface.h"

#include <algorithm>
#include <cassert>

namespace tk {

Surface::Surface() : dc_(gdi::CreateCompatibleDC(0)) { Resize(1, 1); }

Surface::~Surface() {
  if (stock_) gdi::SelectObject(dc_, stock_);
  gdi::DeleteObject(bitmap_);
  gdi::DeleteDC(dc_);
}

void Surface::Resize(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (bitmap_ && w == width_ && h == height_) return;
  gdi::HBITMAP fresh = gdi::CreateBitmap(w, h, 1, 32, nullptr);
  assert(fresh && "a window's surface fits the raster's limits");
  const gdi::HGDIOBJ old = gdi::SelectObject(dc_, fresh);
  if (!stock_) stock_ = old;
  if (bitmap_) gdi::DeleteObject(bitmap_);
  bitmap_ = fresh;
  width_ = w;
  height_ = h;
}

QImage Surface::View() const {
  const gdi::PixelView v = gdi::GetBitmapPixels(bitmap_);
  // Bytes B, G, R, x are Qt's RGB32 on a little-endian machine.
  assert(v.stride > 0 && "our surfaces are top-down bitmaps");
  return QImage(v.bits, v.width, v.height, static_cast<qsizetype>(v.stride), QImage::Format_RGB32);
}

QImage Surface::Image() const {
  // The fourth byte means nothing to the raster; Qt must not read it as alpha.
  QImage copy = View().copy();
  const int w = copy.width();
  for (int y = 0; y < copy.height(); ++y) {
    auto* row = reinterpret_cast<quint32*>(copy.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
  }
  return copy;
}

}  // namespace tk
