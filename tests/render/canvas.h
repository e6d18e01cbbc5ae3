#pragma once
// A memory DC with its own bitmap, filled with one colour, for the painter tests.
#include <vector>

#include "platform/gdi/gdi.h"

namespace render::testing {

// Objects in the raster's table, the stock ones made first so they never count as a leak.
inline size_t LiveObjects() {
  gdi::GetStockObject(gdi::WHITE_BRUSH);
  return gdi::LiveObjectCount();
}

class Canvas {
 public:
  Canvas(int w, int h, gdi::COLORREF fill) : w_(w), h_(h) {
    dc_ = gdi::CreateCompatibleDC(0);
    bmp_ = gdi::CreateCompatibleBitmap(dc_, w, h);
    old_ = gdi::SelectObject(dc_, bmp_);
    const gdi::HBRUSH b = gdi::CreateSolidBrush(fill);
    const gdi::RECT r{0, 0, w, h};
    gdi::FillRect(dc_, &r, b);
    gdi::DeleteObject(b);
  }
  ~Canvas() {
    gdi::SelectObject(dc_, old_);
    gdi::DeleteObject(bmp_);
    gdi::DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  gdi::HDC dc() const { return dc_; }
  gdi::COLORREF At(int x, int y) const { return gdi::GetPixel(dc_, x, y); }
  int Red(int x, int y) const { return gdi::GetRValue(At(x, y)); }
  // Every pixel, rows from the top.
  std::vector<gdi::COLORREF> All() const {
    std::vector<gdi::COLORREF> out;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) out.push_back(At(x, y));
    return out;
  }

 private:
  int w_, h_;
  gdi::HDC dc_ = 0;
  gdi::HBITMAP bmp_ = 0;
  gdi::HGDIOBJ old_ = 0;
};

}  // namespace render::testing
