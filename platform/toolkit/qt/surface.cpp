#include "platform/toolkit/qt/surface.h"

#include <algorithm>
#include <cassert>

#include "platform/gdi/pixel_runs.h"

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

QImage Surface::Image() const { return Image(QRect(0, 0, width_, height_)); }

QImage Surface::Image(const QRect& part) const {
  const QRect r = part & QRect(0, 0, width_, height_);
  QImage copy(r.size(), QImage::Format_RGB32);
  if (r.isEmpty()) return copy;
  // The fourth byte means nothing to the raster; Qt must not read it as alpha. It is set as
  // the pixels are copied, in one pass.
  const gdi::PixelView v = gdi::GetBitmapPixels(bitmap_);
  for (int y = 0; y < r.height(); ++y) {
    gdi::CopyOpaque(reinterpret_cast<uint32_t*>(copy.scanLine(y)), v.Row(r.y() + y) + r.x(),
                    static_cast<size_t>(r.width()));
  }
  return copy;
}

}  // namespace tk
