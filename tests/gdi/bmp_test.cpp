#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/gdi/gdi.h"
#include "tests/gdi/bmp_layout.h"
#include "tests/gdi/canvas.h"

namespace gdi {
namespace {

using testing::Base8;
using testing::BmpLayout;
using testing::Build;
using testing::PictureVariant;
using testing::PictureVariants;
using testing::Put;

// The pixels of a bitmap as 0x00RRGGBB words, rows from the top; the handle is deleted.
std::vector<uint32_t> Take(HBITMAP b, uint32_t keep = 0x00FFFFFF) {
  PixelView v = GetBitmapPixels(b);
  std::vector<uint32_t> out;
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) out.push_back(v.Row(y)[x] & keep);
  DeleteObject(b);
  return out;
}

TEST(BmpTest, ReadsTheVariantsPicturesComeIn) {
  for (const PictureVariant& c : PictureVariants()) {
    rt::StatusOr<HBITMAP> r = ReadBmp(Build(c.layout));
    ASSERT_EQ(r.status().code(), rt::Code::kOk) << c.name;
    EXPECT_EQ(Take(r.value_or(0), c.keep), c.want) << c.name;
  }
}

// Turns the base into a 16-bit bitfields picture whose red mask is `red`.
std::function<void(BmpLayout&)> Bitfields16(uint32_t red) {
  return [red](BmpLayout& s) {
    s.bpp = 16;
    s.compression = BI_BITFIELDS;
    s.palette.clear();
    s.clr_used = 0;
    s.masks = {red, 0x07E0, 0x001F};
  };
}

TEST(BmpTest, DamagedFilesGiveAnErrorAndNoBitmap) {
  struct Case {
    const char* name;
    std::function<void(BmpLayout&)> layout;                 // damage the fields
    std::function<void(std::vector<uint8_t>&)> bytes;       // or the bytes
    rt::Code want;
  };
  auto none = [](BmpLayout&) {};
  auto keep = [](std::vector<uint8_t>&) {};
  const Case cases[] = {
      {"cut to 10 bytes", none, [](auto& f) { f.resize(10); }, rt::Code::kWrongFormat},
      {"no signature", none, [](auto& f) { f[0] = 'X'; }, rt::Code::kWrongFormat},
      {"header past the end", none, [](auto& f) { Put(f, 14, 100000, 4); }, rt::Code::kTruncated},
      {"header size 20", none, [](auto& f) { Put(f, 14, 20, 4); }, rt::Code::kUnsupported},
      {"width 0", [](BmpLayout& s) { s.width = 0; }, keep, rt::Code::kDamaged},
      {"width negative", [](BmpLayout& s) { s.width = -3; }, keep, rt::Code::kDamaged},
      {"height 0", [](BmpLayout& s) { s.height = 0; }, keep, rt::Code::kDamaged},
      {"height INT_MIN", [](BmpLayout& s) { s.height = INT_MIN; }, keep, rt::Code::kTooLarge},
      {"planes 2", none, [](auto& f) { Put(f, 26, 2, 2); }, rt::Code::kDamaged},
      {"depth 7", [](BmpLayout& s) { s.bpp = 7; }, keep, rt::Code::kDamaged},
      {"compression 9", [](BmpLayout& s) { s.compression = 9; }, keep, rt::Code::kDamaged},
      {"JPEG inside", [](BmpLayout& s) { s.compression = 4; }, keep, rt::Code::kUnsupported},
      {"offset past the end", none, [](auto& f) { Put(f, 10, 0x7FFFFFF0, 4); },
       rt::Code::kDamaged},
      {"offset 0", none, [](auto& f) { Put(f, 10, 0, 4); }, rt::Code::kDamaged},
      {"offset into the last byte", none,
       [](auto& f) { Put(f, 10, static_cast<uint32_t>(f.size() - 1), 4); }, rt::Code::kTruncated},
      {"offset inside the header", none, [](auto& f) { Put(f, 10, 20, 4); }, rt::Code::kDamaged},
      {"palette cut", none, [](auto& f) { Put(f, 10, 14 + 40 + 16, 4); f.resize(14 + 40 + 6); },
       rt::Code::kTruncated},
      {"pixels cut", none, [](auto& f) { f.resize(f.size() - 3); }, rt::Code::kTruncated},
      {"huge size", [](BmpLayout& s) { s.width = 1 << 20; s.height = 1 << 20; }, keep,
       rt::Code::kTooLarge},
      {"wide without data", [](BmpLayout& s) { s.width = 100000; }, keep, rt::Code::kTruncated},
      {"bitfields not contiguous", Bitfields16(0xF00F), keep, rt::Code::kDamaged},
      {"mask past the depth", Bitfields16(0xF0000), keep, rt::Code::kDamaged},
      {"masks past the end",
       [](BmpLayout& s) {
         s.bpp = 32;
         s.compression = BI_BITFIELDS;
         s.palette.clear();
         s.pixels.clear();
       },
       keep, rt::Code::kTruncated},
      {"masks past a header of 44 bytes",
       [](BmpLayout& s) {
         s.header_size = 44;
         s.bpp = 32;
         s.compression = BI_BITFIELDS;
         s.palette.clear();
         s.pixels.clear();
       },
       keep, rt::Code::kTruncated},
      {"alpha mask past a header of 52 bytes",
       [](BmpLayout& s) {
         s.header_size = 52;
         s.bpp = 32;
         s.compression = BI_ALPHABITFIELDS;
         s.masks = {0xFF0000, 0xFF00, 0xFF};
         s.palette.clear();
         s.pixels.clear();
       },
       keep, rt::Code::kTruncated},
      {"RLE top-down",
       [](BmpLayout& s) {
         s.compression = BI_RLE8;
         s.height = -2;
       },
       keep, rt::Code::kDamaged},
      {"RLE without its end",
       [](BmpLayout& s) {
         s.compression = BI_RLE8;
         s.pixels = {2, 1, 0, 0};
       },
       keep, rt::Code::kTruncated},
      {"RLE literal past the end",
       [](BmpLayout& s) {
         s.compression = BI_RLE8;
         s.pixels = {0, 40, 1, 2};
       },
       keep, rt::Code::kTruncated},
  };
  const size_t live = LiveObjectCount();
  for (const Case& c : cases) {
    BmpLayout s = Base8();
    c.layout(s);
    std::vector<uint8_t> f = Build(s);
    c.bytes(f);
    rt::StatusOr<HBITMAP> r = ReadBmp(f);
    EXPECT_EQ(r.status().code(), c.want) << c.name;
    EXPECT_EQ(r.value_or(0), 0u) << c.name;
  }
  EXPECT_EQ(LiveObjectCount(), live);
}

TEST(BmpTest, ThirtyTwoBitFilesKeepEveryAlphaByte) {
  // B, G, R, A as stored: transparent, nearly so, half, opaque.
  const uint32_t pixels[4] = {0x00112233, 0x01445566, 0x80778899, 0xFFAABBCC};
  const HBITMAP b = CreateBitmap(4, 1, 1, 32, pixels);
  const std::string path = std::filesystem::temp_directory_path() /
                           ("tintara-alpha-" + std::to_string(getpid()) + ".bmp");
  ASSERT_EQ(SaveBmpFile(path, b, 32).code(), rt::Code::kOk);
  DeleteObject(b);
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(file.size(), 54u + 16u);
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 54, file.end()),
            (std::vector<uint8_t>{0x33, 0x22, 0x11, 0x00, 0x66, 0x55, 0x44, 0x01, 0x99, 0x88,
                                  0x77, 0x80, 0xCC, 0xBB, 0xAA, 0xFF}));
  rt::StatusOr<HBITMAP> r = LoadBmpFile(path);
  std::filesystem::remove(path);
  ASSERT_EQ(r.status().code(), rt::Code::kOk);
  EXPECT_EQ(Take(r.value_or(0), 0xFFFFFFFF), (std::vector<uint32_t>(pixels, pixels + 4)));
}

TEST(BmpTest, RoundTripsAndFiles) {
  testing::Canvas c(3, 2);  // odd width: 24-bit rows need padding
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) GetDCPixels(c.dc()).Row(y)[x] = 0x7F000000u | (x * 50 + y);
  for (int bpp : {24, 32}) {
    std::vector<uint8_t> file = EncodeBmp(c.bitmap(), bpp);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.size(), 54u + (bpp == 24 ? 2 * 12 : 2 * 12));
    rt::StatusOr<HBITMAP> r = ReadBmp(file);
    ASSERT_EQ(r.status().code(), rt::Code::kOk);
    std::vector<uint32_t> got = Take(r.value_or(0), 0xFFFFFFFF);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(got[y * 3 + x], (bpp == 32 ? 0x7F000000u : 0u) | (x * 50 + y)) << bpp;
  }
  EXPECT_TRUE(EncodeBmp(c.bitmap(), 16).empty());
  EXPECT_TRUE(EncodeBmp(0, 24).empty());

  const std::string path = std::filesystem::temp_directory_path() /
                           ("tintara-bmp-" + std::to_string(getpid()) + ".bmp");
  ASSERT_EQ(SaveBmpFile(path, c.bitmap(), 24).code(), rt::Code::kOk);
  rt::StatusOr<HBITMAP> r = LoadBmpFile(path);
  ASSERT_EQ(r.status().code(), rt::Code::kOk);
  DeleteObject(r.value_or(0));
  HBRUSH brush = LoadPatternBrush(path);
  ASSERT_NE(brush, 0u);
  EXPECT_EQ(GetBrushPattern(brush).height, 2);
  DeleteObject(brush);
  std::filesystem::remove(path);
  EXPECT_EQ(LoadBmpFile(path).status().code(), rt::Code::kNotFound);
  EXPECT_EQ(LoadBmpFile(std::filesystem::temp_directory_path()).status().code(), rt::Code::kNotAFile);
  EXPECT_EQ(LoadPatternBrush(path), 0u);
}

}  // namespace
}  // namespace gdi
