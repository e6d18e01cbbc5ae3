#pragma once
// A memory DC with its own w x h bitmap, for the raster tests.
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::testing {

class Canvas {
 public:
  Canvas(int w, int h, COLORREF fill = 0) {
    dc_ = CreateCompatibleDC(0);
    bmp_ = CreateCompatibleBitmap(dc_, w, h);
    old_ = SelectObject(dc_, bmp_);
    Fill(fill);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Fill(COLORREF c) {
    PixelView v = GetDCPixels(dc_);
    for (int y = 0; y < v.height; ++y)
      for (int x = 0; x < v.width; ++x) v.Row(y)[x] = PixelOf(c);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  int Red(int x, int y) const { return GetRValue(At(x, y)); }
  // Every pixel, rows from the top.
  std::vector<COLORREF> All() const {
    std::vector<COLORREF> out;
    PixelView v = GetDCPixels(dc_);
    for (int y = 0; y < v.height; ++y)
      for (int x = 0; x < v.width; ++x) out.push_back(At(x, y));
    return out;
  }
  // The whole 32-bit word, byte 3 included.
  uint32_t Word(int x, int y) const { return GetDCPixels(dc_).Row(y)[x]; }
  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bmp_; }

 private:
  HDC dc_ = 0;
  HBITMAP bmp_ = 0;
  HGDIOBJ old_ = 0;
};

}  // namespace gdi::testing
