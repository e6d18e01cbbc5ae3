#include "platform/toolkit/qt/load_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <vector>

#include "platform/runtime/files.h"

namespace tk {
namespace {

rt::Status TooLarge(const std::string& file) {
  return rt::Status::TooLarge(file + " has more pixels than a picture may have");
}
rt::Status NoMemory(const std::string& file) { return rt::Status::NoMemory("the pixels of " + file); }

}  // namespace

gdi::HBITMAP FILOADIMG(const std::string& cFile) { return LoadImageFile(cFile).value_or(0); }

rt::StatusOr<gdi::HBITMAP> LoadImageFile(const std::string& cFile) {
  std::vector<uint8_t> bytes;
  if (rt::Status e = gdi::ReadPictureFile(rt::ResolvePath(cFile).string(), &bytes); !e) return e;
  // A BMP file our reader refused (damaged, or claiming a huge size) is no picture, as for a
  // missing one; only other formats go to Qt.
  rt::StatusOr<gdi::HBITMAP> bmp = gdi::ReadBmp(bytes);
  if (bmp.status().code() != rt::Code::kWrongFormat) return bmp;
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize claimed = reader.size();  // from the header, before any pixel is decoded
  if (claimed.isValid() &&
      static_cast<int64_t>(claimed.width()) * claimed.height() > gdi::kMaxPicturePixels)
    return TooLarge(cFile);
  QImage image = reader.read();
  // Bytes no reader knows, or one knows but cannot decode, are a damaged picture to the user.
  if (image.isNull()) return rt::Status::Damaged(cFile + " is no picture any reader decodes");
  if (static_cast<int64_t>(image.width()) * image.height() > gdi::kMaxPicturePixels)
    return TooLarge(cFile);
  const bool alpha = image.hasAlphaChannel();
  image = image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (image.isNull()) return NoMemory(cFile);
  const gdi::HBITMAP bitmap = gdi::CreateBitmap(image.width(), image.height(), 1, 32, nullptr);
  const gdi::PixelView v = gdi::GetBitmapPixels(bitmap);
  if (!v.bits) return NoMemory(cFile);
  for (int y = 0; y < v.height; ++y) {
    const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    uint32_t* to = v.Row(y);
    for (int x = 0; x < v.width; ++x) to[x] = alpha ? from[x] : (from[x] & 0x00FFFFFFu);
  }
  return bitmap;
}

}  // namespace tk
