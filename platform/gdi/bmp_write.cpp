// BMP files out: uncompressed, bottom-up, 24 or 32 bits per pixel.
#include <cstdio>
#include <cstring>

#include "platform/gdi/objects.h"

namespace gdi {
using namespace internal;

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  out[at] = v & 0xFF;
  out[at + 1] = (v >> 8) & 0xFF;
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
}

}  // namespace

std::vector<uint8_t> EncodeBmp(HBITMAP bitmap, int bits_per_pixel) {
  BitmapObj* b = FindBitmap(bitmap);
  if (!b || b->stock || (bits_per_pixel != 24 && bits_per_pixel != 32)) return {};
  PixelView v = b->ReadView();
  // Invariant: bitmaps never exceed kMaxPixels, so every size below fits 32 bits.
  uint64_t stride = ((uint64_t(v.width) * bits_per_pixel + 31) / 32) * 4;
  uint64_t image = stride * v.height;
  uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<uint8_t> out(offset + image, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<uint32_t>(out.size()));
  Put32(out, 10, offset);
  Put32(out, 14, kInfoHeaderSize);
  Put32(out, 18, static_cast<uint32_t>(v.width));
  Put32(out, 22, static_cast<uint32_t>(v.height));
  Put16(out, 26, 1);
  Put16(out, 28, static_cast<uint32_t>(bits_per_pixel));
  Put32(out, 30, BI_RGB);
  Put32(out, 34, static_cast<uint32_t>(image));
  for (int y = 0; y < v.height; ++y) {
    const uint32_t* row = v.Row(v.height - 1 - y);
    uint8_t* dst = &out[offset + y * stride];
    if (bits_per_pixel == 32) {
      std::memcpy(dst, row, size_t(v.width) * 4);
    } else {
      for (int x = 0; x < v.width; ++x) {
        dst[3 * x] = row[x] & 0xFF;
        dst[3 * x + 1] = (row[x] >> 8) & 0xFF;
        dst[3 * x + 2] = (row[x] >> 16) & 0xFF;
      }
    }
  }
  return out;
}

rt::Status SaveBmpFile(const std::string& path, HBITMAP bitmap, int bits_per_pixel) {
  std::vector<uint8_t> bytes = EncodeBmp(bitmap, bits_per_pixel);
  if (bytes.empty()) return rt::Status::BadArgument("no bitmap of 24 or 32 bits to write");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return rt::Status::IoError("cannot create " + path);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fclose(f) == 0 && ok;
  return ok ? rt::Status::Ok() : rt::Status::IoError("cannot write " + path);
}

}  // namespace gdi
