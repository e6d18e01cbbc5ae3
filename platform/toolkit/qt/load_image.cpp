#include "platform/toolkit/qt/load_image.h"

#include <QImage>
#include <QImageReader>

#include "platform/runtime/files.h"

namespace tk {

gdi::HBITMAP FILOADIMG(const std::string& cFile) {
  const std::string path = rt::ResolvePath(cFile).string();
  // A BMP file our reader refused (damaged, or claiming a huge size) is no picture, as for a
  // missing one; only other formats go to Qt.
  const gdi::BmpResult bmp = gdi::LoadBmpFile(path);
  if (bmp.error != gdi::BmpError::NotBmp) return bmp.bitmap;
  QImageReader reader(QString::fromStdString(path));
  const QSize claimed = reader.size();  // from the header, before any pixel is decoded
  if (claimed.isValid() &&
      static_cast<int64_t>(claimed.width()) * claimed.height() > gdi::kMaxPicturePixels)
    return 0;
  QImage image = reader.read();
  if (image.isNull() ||
      static_cast<int64_t>(image.width()) * image.height() > gdi::kMaxPicturePixels)
    return 0;
  const bool alpha = image.hasAlphaChannel();
  image = image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (image.isNull()) return 0;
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
