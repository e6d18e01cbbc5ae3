#include "platform/toolkit/qt/keyed_picture.h"

namespace tk {

QImage KeyedPicture(gdi::HBITMAP hBitmap) {
  const gdi::PixelView v = gdi::GetBitmapPixels(hBitmap);
  if (!v.bits || v.width <= 0 || v.height <= 0) return {};
  const QImage pic(v.bits, v.width, v.height, static_cast<qsizetype>(v.stride), QImage::Format_RGB32);
  QImage keyed = pic.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = keyed.pixel(0, 0) | 0xFF000000;
  for (int y = 0; y < keyed.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) row[x] = (row[x] | 0xFF000000) == key ? 0 : (row[x] | 0xFF000000);
  }
  return keyed;
}

}  // namespace tk
