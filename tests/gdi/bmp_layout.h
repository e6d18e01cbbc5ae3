#pragma once
// A BMP file put together field by field, so a test (or a fuzz seed) can write any variant or
// damage any field.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::testing {

struct BmpLayout {
  uint32_t header_size = 40;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bpp = 24;
  uint32_t compression = BI_RGB;
  uint32_t clr_used = 0;
  std::vector<uint32_t> masks;    // R, G, B[, A]: after a 40-byte header, else inside it
  std::vector<uint32_t> palette;  // 0x00RRGGBB as stored: B, G, R, 0
  std::vector<uint8_t> pixels;    // as stored
};

inline void Put(std::vector<uint8_t>& v, size_t at, uint32_t x, int bytes) {
  for (int i = 0; i < bytes; ++i) v[at + i] = (x >> (8 * i)) & 0xFF;
}

inline std::vector<uint8_t> Build(const BmpLayout& s) {
  const bool core = s.header_size == 12;
  const size_t entry = core ? 3 : 4;
  const size_t masks_after = s.header_size == 40 ? s.masks.size() * 4 : 0;
  const size_t off = 14 + s.header_size + masks_after + s.palette.size() * entry;
  std::vector<uint8_t> f(off + s.pixels.size(), 0);
  f[0] = 'B';
  f[1] = 'M';
  Put(f, 2, static_cast<uint32_t>(f.size()), 4);
  Put(f, 10, static_cast<uint32_t>(off), 4);
  Put(f, 14, s.header_size, 4);
  if (core) {
    Put(f, 18, s.width, 2);
    Put(f, 20, s.height, 2);
    Put(f, 22, 1, 2);
    Put(f, 24, s.bpp, 2);
  } else {
    Put(f, 18, static_cast<uint32_t>(s.width), 4);
    Put(f, 22, static_cast<uint32_t>(s.height), 4);
    Put(f, 26, 1, 2);
    Put(f, 28, s.bpp, 2);
    Put(f, 30, s.compression, 4);
    Put(f, 46, s.clr_used, 4);
    for (size_t i = 0; i < s.masks.size(); ++i) Put(f, 54 + 4 * i, s.masks[i], 4);
  }
  for (size_t i = 0; i < s.palette.size(); ++i)
    Put(f, 14 + s.header_size + masks_after + i * entry, s.palette[i], static_cast<int>(entry));
  if (!s.pixels.empty()) std::memcpy(f.data() + off, s.pixels.data(), s.pixels.size());
  return f;
}

// About 1 KB of RLE8 that claims w x h: a few runs, then the end of the picture.
inline BmpLayout ClaimsRle8(int32_t w, int32_t h) {
  BmpLayout s;
  s.width = w;
  s.height = h;
  s.bpp = 8;
  s.compression = BI_RLE8;
  s.palette = {0x000000, 0xFF0000};
  for (int i = 0; i < 240; ++i) s.pixels.insert(s.pixels.end(), {255, 1, 0, 0});
  s.pixels.insert(s.pixels.end(), {0, 1});
  return s;
}

}  // namespace gdi::testing
