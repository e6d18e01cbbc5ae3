#include "platform/toolkit/qt/load_image.h"

#include <QImage>

#include "platform/runtime/files.h"
#include "platform/toolkit/qt/pictures.h"

namespace tk {

gdi::HBITMAP FILOADIMG(const std::string& cFile) {
  if (const gdi::HBITMAP bmp = READBITMAP(0, cFile)) return bmp;
  QImage image(QString::fromStdString(rt::ResolvePath(cFile).string()));
  if (image.isNull() || static_cast<int64_t>(image.width()) * image.height() > gdi::kMaxPixels) return 0;
  const bool alpha = image.hasAlphaChannel();
  image = image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  const gdi::HBITMAP bitmap = gdi::CreateBitmap(image.width(), image.height(), 1, 32, nullptr);
  const gdi::PixelView v = gdi::GetBitmapPixels(bitmap);
  if (!v.bits) return 0;
  for (int y = 0; y < v.height; ++y) {
    const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    uint32_t* to = v.Row(y);
    for (int x = 0; x < v.width; ++x) to[x] = alpha ? from[x] : (from[x] & 0x00FFFFFFu);
  }
  return bitmap;
}

}  // namespace tk
