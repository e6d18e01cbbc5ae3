#include "resources/generator/bmp_file.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace pictures {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;           // BITMAPINFOHEADER
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

// The headers and rows of an uncompressed BMP of 3 or 4 bytes a pixel.
bool WriteBmp(const QImage& image, const QString& path, int bytes) {
  const QImage rgb = image.convertToFormat(bytes == 4 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  const int w = rgb.width();
  const int h = rgb.height();
  const int stride = (w * bytes + 3) & ~3;  // each row padded to four bytes
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride) * h;
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

  std::vector<unsigned char> out;
  out.reserve(offset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + pixelBytes);
  Put32(out, 0);  // reserved
  Put32(out, offset);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(w));
  Put32(out, static_cast<std::uint32_t>(h));  // positive: bottom row first
  Put16(out, 1);                              // planes
  Put16(out, static_cast<std::uint16_t>(8 * bytes));
  Put32(out, 0);  // BI_RGB, no compression
  Put32(out, pixelBytes);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, 0);  // no palette
  Put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      out.push_back(qBlue(row[x]));
      out.push_back(qGreen(row[x]));
      out.push_back(qRed(row[x]));
      if (bytes == 4) out.push_back(qAlpha(row[x]));
    }
    for (int pad = w * bytes; pad < stride; ++pad) out.push_back(0);
  }

  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const auto written = file.write(reinterpret_cast<const char*>(out.data()),
                                  static_cast<qint64>(out.size()));
  return written == static_cast<qint64>(out.size()) && file.flush();
}

}  // namespace

bool WriteBmp24(const QImage& image, const QString& path) { return WriteBmp(image, path, 3); }
bool WriteBmp32(const QImage& image, const QString& path) { return WriteBmp(image, path, 4); }

}  // namespace pictures
