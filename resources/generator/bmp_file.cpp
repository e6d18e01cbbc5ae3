#include "resources/generator/bmp_file.h"

#include "platform/gdi/gdi.h"

namespace pictures {
namespace {

// The raster's own BMP writer, so the pictures are written as the programs write theirs. A
// 32-bit image's words are the raster's pixels (bytes B, G, R and the fourth).
bool WriteBmp(const QImage& image, const QString& path, int bits_per_pixel) {
  const QImage words =
      image.convertToFormat(bits_per_pixel == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  const gdi::HBITMAP bitmap = gdi::CreateBitmap(words.width(), words.height(), 1, 32, words.constBits());
  if (!bitmap) return false;
  const rt::Status saved = gdi::SaveBmpFile(path.toStdString(), bitmap, bits_per_pixel);
  gdi::DeleteObject(bitmap);
  return saved.ok();
}

}  // namespace

bool WriteBmp24(const QImage& image, const QString& path) { return WriteBmp(image, path, 24); }
bool WriteBmp32(const QImage& image, const QString& path) { return WriteBmp(image, path, 32); }

}  // namespace pictures
