#pragma once
// Brush objects with reference counts: a window or control that takes a brush holds one
// reference, the maker ends its own, and the last End deletes the brush and its bitmap.
#include <string>

#include "platform/gdi/gdi.h"

namespace tk {

class TBrush {
 public:
  // A solid brush of the colour.
  static TBrush* Solid(gdi::COLORREF nColor);
  // A pattern brush from a BMP file (the spelled path resolves as the data files expect); the
  // picture repeats over what it fills. A file that cannot be read gives a brush without
  // pattern (handle 0), which fills nothing.
  static TBrush* FromFile(const std::string& cBmpFile);
  // A pattern brush from the bitmap, which the brush owns from now on.
  static TBrush* FromBitmap(gdi::HBITMAP hBitmap);
  // Takes over a brush handle someone else made (a painter's pattern brush).
  static TBrush* FromHandle(gdi::HBRUSH hBrush);

  gdi::HBRUSH hBrush() const { return hBrush_; }
  gdi::HBITMAP hBitmap() const { return hBitmap_; }
  int nCount() const { return count_; }

  // A holder takes one more reference.
  TBrush* AddRef();
  // Drops one reference; the last one deletes the brush (unless it is a stock brush), its
  // bitmap and this object.
  void End();

  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush&) = delete;

 private:
  TBrush(gdi::HBRUSH brush, gdi::HBITMAP bitmap) : hBrush_(brush), hBitmap_(bitmap) {}
  ~TBrush();

  gdi::HBRUSH hBrush_;
  gdi::HBITMAP hBitmap_;
  int count_ = 1;
};

}  // namespace tk
