// The pictures the build draws into the SYSTEM folder, read back as the programs will.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/toolkit/rc_template.h"

namespace {

const std::filesystem::path kSystem = std::filesystem::path(TINTARA_SYSTEM_DIR);

struct Bmp {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top
  std::vector<std::uint8_t> alpha;    // 32-bit pictures: the fourth byte of each pixel
  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

std::uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Our own reading of the header: any doubt is a failure with the reason.
std::optional<Bmp> ReadBmp(const std::filesystem::path& path, int bits, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 54) return why = "shorter than its headers", std::nullopt;
  if (b[0] != 'B' || b[1] != 'M') return why = "no BM signature", std::nullopt;
  if (U32(b, 2) != b.size()) return why = "file size field differs from the file", std::nullopt;
  const std::uint32_t offset = U32(b, 10);
  if (U32(b, 14) != 40) return why = "not a BITMAPINFOHEADER", std::nullopt;
  const auto w = static_cast<std::int32_t>(U32(b, 18));
  const auto h = static_cast<std::int32_t>(U32(b, 22));
  if (w <= 0 || h <= 0) return why = "not a bottom-up picture with a size", std::nullopt;
  if (U16(b, 26) != 1 || U16(b, 28) != bits)
    return why = "not " + std::to_string(bits) + " bits in one plane", std::nullopt;
  if (U32(b, 30) != 0) return why = "compressed", std::nullopt;
  const size_t bytes = static_cast<size_t>(bits) / 8;
  const size_t stride = (static_cast<size_t>(w) * bytes + 3) & ~size_t{3};
  if (U32(b, 34) != stride * h) return why = "image size field is wrong", std::nullopt;
  if (offset != 54 || offset + stride * h != b.size())
    return why = "pixel data does not end the file", std::nullopt;
  Bmp bmp{w, h, {}, {}};
  bmp.pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const size_t row = offset + (h - 1 - y) * stride;
    for (int x = 0; x < w; ++x) {
      const size_t p = row + bytes * x;
      bmp.pixels[static_cast<size_t>(y) * w + x] = (b[p + 2] << 16) | (b[p + 1] << 8) | b[p];
      if (bytes == 4) bmp.alpha.push_back(b[p + 3]);
    }
  }
  return bmp;
}

// The tab picture and the check pictures carry an alpha channel, so that tabs and grids can
// draw them faint.
bool HasAlpha(const std::string& name) {
  return name == "Paint.Bmp" || name == "Checkon.bmp" || name == "Checkoff.bmp";
}

Bmp Load(const char* name) {
  std::string why;
  auto bmp = ReadBmp(kSystem / name, HasAlpha(name) ? 32 : 24, why);
  if (!bmp) ADD_FAILURE() << name << ": " << why;
  return bmp.value_or(Bmp{});
}

int Diff(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
  return sum;
}

// Mean difference between column a and column b (or rows, when by_rows).
double LineDiff(const Bmp& p, int a, int b, bool by_rows) {
  const int n = by_rows ? p.width : p.height;
  double sum = 0;
  for (int i = 0; i < n; ++i)
    sum += by_rows ? Diff(p.At(i, a), p.At(i, b)) : Diff(p.At(a, i), p.At(b, i));
  return sum / n;
}

TEST(SystemPictures, EveryPictureIsAnUncompressedBmpUnderItsOwnName) {
  struct Case {
    const char* name;
    int width, height;  // 0: any
  };
  const Case cases[] = {
      {"Colors.bmp", 0, 0},  {"Marble.bmp", 0, 0},  {"Brick.bmp", 0, 0},   {"Logo.bmp", 0, 0},
      {"Paint.Bmp", 24, 24}, {"Select.Bmp", 24, 24}, {"Minus.Bmp", 24, 24}, {"Plus.Bmp", 24, 24},
      {"save.Bmp", 24, 24},  {"Exit.Bmp", 24, 24},   {"Alert.Bmp", 16, 16}, {"Info.bmp", 16, 16},
      {"Checkon.bmp", 16, 16}, {"Checkoff.bmp", 16, 16},
  };
  std::set<std::string> on_disk;
  for (const auto& e : std::filesystem::directory_iterator(kSystem))
    on_disk.insert(e.path().filename().string());
  for (const Case& c : cases) {
    // Spelled exactly as the programs spell them, whatever resolves case later.
    EXPECT_TRUE(on_disk.count(c.name)) << c.name << " missing from " << kSystem;
    const Bmp bmp = Load(c.name);
    if (c.width) {
      EXPECT_EQ(bmp.width, c.width) << c.name;
      EXPECT_EQ(bmp.height, c.height) << c.name;
    }
  }
  // The logo is shown at its own size in a picture control of 200 x 200 layout units.
  const Bmp logo = Load("Logo.bmp");
  const tk::RcRect control = tk::LayoutToPixels({180, 20, 200, 200});
  EXPECT_LE(logo.width, control.cx);
  EXPECT_LE(logo.height, control.cy);
}

TEST(SystemPictures, ButtonPicturesStandOnTheKeyColour) {
  for (const char* name : {"Select.Bmp", "Minus.Bmp", "Plus.Bmp", "save.Bmp",
                           "Exit.Bmp", "Alert.Bmp", "Info.bmp"}) {
    const Bmp bmp = Load(name);
    if (bmp.pixels.empty()) continue;
    const std::uint32_t key = bmp.At(0, 0);
    EXPECT_EQ(key, 0xFFFFFFu) << name;
    size_t drawn = 0;
    for (std::uint32_t p : bmp.pixels) drawn += p != key;
    EXPECT_GT(drawn, bmp.pixels.size() / 3) << name << " is mostly background";
  }
}

// A transparent ground (all four bytes zero, as premultiplied alpha has it) and an opaque
// glyph; the other pictures have no alpha channel.
TEST(SystemPictures, AlphaPicturesStandOnATransparentGround) {
  for (const char* name : {"Paint.Bmp", "Checkon.bmp", "Checkoff.bmp"}) {
    const Bmp bmp = Load(name);
    ASSERT_EQ(bmp.alpha.size(), bmp.pixels.size()) << name;
    if (bmp.alpha.empty()) continue;
    EXPECT_EQ(bmp.alpha[0], 0) << name;  // the corner shows what lies beneath
    EXPECT_EQ(bmp.pixels[0], 0u) << name;  // premultiplied: nothing of its own there
    EXPECT_EQ(bmp.alpha[static_cast<size_t>(8) * bmp.width + 8], 255) << name;  // the middle
    for (std::size_t n = 0; n < bmp.alpha.size(); ++n)
      ASSERT_LE((bmp.pixels[n] >> 16) & 255, bmp.alpha[n]) << name << " not premultiplied at " << n;
  }
  for (const char* name : {"Select.Bmp", "Exit.Bmp", "Logo.bmp"}) EXPECT_TRUE(Load(name).alpha.empty()) << name;
  // The two check pictures must tell themselves apart.
  EXPECT_NE(Load("Checkon.bmp").pixels, Load("Checkoff.bmp").pixels);
}

TEST(SystemPictures, ChartFillsItsControlWithManyColours) {
  const Bmp chart = Load("Colors.bmp");
  if (chart.pixels.empty()) return;
  // The chart control is 112 x 119 units with a border: the picture fits inside, at its size.
  const tk::RcRect control = tk::DluToPixels({96, 5, 112, 119});
  EXPECT_LE(chart.width, control.cx);
  EXPECT_LE(chart.height, control.cy);
  EXPECT_GE(chart.width, control.cx - 2);
  EXPECT_GE(chart.height, control.cy - 2);

  const std::set<std::uint32_t> colours(chart.pixels.begin(), chart.pixels.end());
  EXPECT_GT(colours.size(), 10000u);
  for (std::uint32_t c : {0xFFFFFFu, 0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u,
                          0x00FFFFu, 0xFF00FFu})
    EXPECT_TRUE(colours.count(c)) << std::hex << c << " cannot be picked";
  // A grey row to pick greys from.
  const int last = chart.height - 1;
  int greys = 0;
  for (int x = 0; x < chart.width; ++x) {
    const std::uint32_t p = chart.At(x, last);
    greys += (p >> 16) == ((p >> 8) & 255) && (p & 255) == (p >> 16);
  }
  EXPECT_EQ(greys, chart.width);
}

TEST(SystemPictures, TexturesTileWithoutSeams) {
  for (const char* name : {"Marble.bmp", "Brick.bmp"}) {
    const Bmp t = Load(name);
    if (t.pixels.empty()) continue;
    for (bool by_rows : {false, true}) {
      const int n = by_rows ? t.height : t.width;
      // Across the seam the last line meets the first; inside, each line meets the next.
      // A seamless tile's seam is no harsher than its harshest inner neighbours.
      double worst_inner = 0;
      for (int i = 0; i + 1 < n; ++i)
        worst_inner = std::max(worst_inner, LineDiff(t, i, i + 1, by_rows));
      const double seam = LineDiff(t, n - 1, 0, by_rows);
      EXPECT_LE(seam, worst_inner) << name << (by_rows ? " rows" : " columns");
      // And the tile is a texture, not a flat fill.
      EXPECT_GT(worst_inner, 1.0) << name;
    }
  }
}

}  // namespace
