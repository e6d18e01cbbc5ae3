#pragma once
// A window's drawing surface: a memory DC of our raster with a client-sized bitmap selected.
// Painters draw into it through the DC; Qt reads and writes the same pixels through View().
#include <QImage>

#include "platform/gdi/gdi.h"

namespace tk {

class Surface {
 public:
  Surface();
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Makes the bitmap w x h (at least 1 x 1); its pixels are kept when the size is unchanged.
  void Resize(int w, int h);
  gdi::HDC dc() const { return dc_; }
  gdi::HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // A QImage over the raster's own pixels (no copy): QPainter on it draws into the bitmap.
  QImage View() const;
  // A copy in a form any Qt painter shows opaque: of the whole surface, or of the part of it
  // within `part`.
  QImage Image() const;
  QImage Image(const QRect& part) const;

 private:
  gdi::HDC dc_ = 0;
  gdi::HBITMAP bitmap_ = 0;
  gdi::HGDIOBJ stock_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tk
