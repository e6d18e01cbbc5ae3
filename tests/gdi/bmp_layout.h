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

// A 3 x 2 picture of 8 bits with four colours, bottom-up: the valid base the damage starts from.
inline BmpLayout Base8() {
  BmpLayout s;
  s.width = 3;
  s.height = 2;
  s.bpp = 8;
  s.clr_used = 4;
  s.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  s.pixels = {1, 2, 3, 0, /* bottom row */ 3, 2, 1, 0 /* top row */};
  return s;
}

// A valid picture of each variant the reader takes, with the pixels it must give.
struct PictureVariant {
  const char* name;
  BmpLayout layout;
  std::vector<uint32_t> want;  // rows from the top
  uint32_t keep = 0x00FFFFFF;  // the bits of each pixel compared
};

inline std::vector<PictureVariant> PictureVariants() {
  std::vector<PictureVariant> cases;
  cases.push_back({"8-bit palette, bottom-up", Base8(),
                   {0x0000FF, 0x00FF00, 0xFF0000, 0xFF0000, 0x00FF00, 0x0000FF}});
  {
    BmpLayout s;
    s.width = 10;
    s.height = 1;
    s.bpp = 1;
    s.palette = {0x101010, 0xF0F0F0};
    s.pixels = {0xA5, 0x40, 0, 0};  // 1010 0101 01
    cases.push_back({"1-bit", s, {0xF0F0F0, 0x101010, 0xF0F0F0, 0x101010, 0x101010, 0xF0F0F0,
                                  0x101010, 0xF0F0F0, 0x101010, 0xF0F0F0}});
  }
  {
    BmpLayout s;
    s.width = 3;
    s.height = 1;
    s.bpp = 4;
    s.clr_used = 3;
    s.palette = {0x000001, 0x000002, 0x000003};
    s.pixels = {0x21, 0x70, 0, 0};  // index 7 is past the palette: black
    cases.push_back({"4-bit, short palette", s, {0x000003, 0x000002, 0}});
  }
  {
    BmpLayout s;
    s.width = 2;
    s.height = 1;
    s.bpp = 16;
    s.pixels = {0x00, 0x7C, 0x1F, 0x00};  // 5-5-5: red, blue
    cases.push_back({"16-bit 555", s, {0xFF0000, 0x0000FF}});
  }
  {
    BmpLayout s;
    s.width = 2;
    s.height = 1;
    s.bpp = 16;
    s.compression = BI_BITFIELDS;
    s.masks = {0xF800, 0x07E0, 0x001F};
    s.pixels = {0xE0, 0x07, 0x00, 0xF8};  // 5-6-5: green, red
    cases.push_back({"16-bit 565 bitfields", s, {0x00FF00, 0xFF0000}});
  }
  {
    BmpLayout s;
    s.width = 1;
    s.height = -2;  // top-down
    s.bpp = 24;
    s.pixels = {1, 2, 3, 0, 4, 5, 6, 0};
    cases.push_back({"24-bit top-down", s, {0x030201, 0x060504}});
  }
  {
    BmpLayout s;
    s.header_size = 124;
    s.width = 1;
    s.height = 1;
    s.bpp = 32;
    s.compression = BI_BITFIELDS;
    s.masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF};  // R G B A from the low end
    s.pixels = {0x80, 0x11, 0x22, 0x33};
    cases.push_back({"32-bit bitfields with alpha", s, {0x80112233}, 0xFFFFFFFF});
  }
  {
    BmpLayout s;
    s.width = 2;
    s.height = 1;
    s.bpp = 32;
    s.compression = BI_BITFIELDS;
    s.masks = {0xFFFFFFFF, 0, 0};  // a red of 32 bits: scaled to 8 without overflowing
    s.pixels = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80};
    cases.push_back({"32-bit bitfields, one mask of 32 bits", s, {0xFF0000, 0x800000}});
  }
  {
    BmpLayout s;
    s.width = 1;
    s.height = 1;
    s.bpp = 32;
    s.pixels = {9, 8, 7, 200};
    cases.push_back({"32-bit keeps its fourth byte", s, {0xC8070809}, 0xFFFFFFFF});
  }
  {
    BmpLayout s;
    s.header_size = 12;
    s.width = 2;
    s.height = 1;
    s.bpp = 8;
    s.palette = {0x000000, 0xABCDEF};
    s.pixels = {1, 0, 0, 0};
    cases.push_back({"core header", s, {0xABCDEF, 0x000000}});
  }
  {
    BmpLayout s = Base8();
    s.compression = BI_RLE8;
    // Bottom row: run of 2 x index 1, literal {3}; end of line; top row: delta 1 right, run.
    s.pixels = {2, 1, 0, 3, 3, 0, 2, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1};
    cases.push_back({"RLE8", s, {0, 0x00FF00, 0, 0xFF0000, 0xFF0000, 0x0000FF}});
  }
  {
    BmpLayout s = Base8();
    s.bpp = 4;
    s.compression = BI_RLE4;
    s.pixels = {3, 0x12, 0, 0, 3, 0x33, 0, 1};
    cases.push_back({"RLE4", s, {0x0000FF, 0x0000FF, 0x0000FF, 0xFF0000, 0x00FF00, 0xFF0000}});
  }
  return cases;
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
