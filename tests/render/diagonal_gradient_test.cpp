#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "render/diagonal_gradient.h"
#include "tests/render/canvas.h"

namespace render {
namespace {

using testing::Canvas;

constexpr gdi::COLORREF kGreen = gdi::RGB(0, 255, 0);

// The pixel of diagonal d along the top row, then down the right column (direction true).
gdi::COLORREF OnDiagonal(const Canvas& c, int w, int d) {
  return d < w ? c.At(d, 0) : c.At(w - 1, d - (w - 1));
}

TEST(DiagonalGradientTest, SixStepsRedToBlackBothDirections) {
  const int red[] = {255, 212, 169, 127, 84, 42};
  for (bool direction : {true, false}) {
    Canvas c(4, 3, kGreen);
    DIAGONALGRADIENT(c.dc(), Values{0, 0, 3, 4}, 255, 0, direction, 0, 6);
    for (int r = 0; r < 3; ++r) {
      for (int col = 0; col < 4; ++col) {
        const int d = direction ? r + col : r + (3 - col);
        EXPECT_EQ(c.At(col, r), gdi::RGB(red[d], 0, 0)) << direction << " " << col << "," << r;
      }
    }
  }
}

TEST(DiagonalGradientTest, StepsAndComposition) {
  // 150 steps from 0 to 255: step 30 (pct exactly 80) gives 50, not 51.
  Canvas line(31, 1, kGreen);
  DIAGONALGRADIENT(line.dc(), Values{0, 0, 1, 31}, 0, 255, true, 0, 150);
  EXPECT_EQ(line.Red(30, 0), 50);
  // A band over indices 0 to 2 leaves every pixel of index 3 or more as it was.
  Canvas c(5, 4, kGreen);
  DIAGONALGRADIENT(c.dc(), Values{0, 0, 4, 5}, 255, 0, true, 0, 3);
  for (int r = 0; r < 4; ++r)
    for (int col = 0; col < 5; ++col)
      if (r + col >= 3) {
        EXPECT_EQ(c.At(col, r), kGreen);
      }
  EXPECT_EQ(c.At(0, 0), gdi::COLORREF{255});
  // nEnd not above nStart, a nil direction, missing indices: the DC is untouched.
  const size_t live = testing::LiveObjects();
  Canvas same(3, 3, kGreen);
  DIAGONALGRADIENT(same.dc(), Values{0, 0, 3, 3}, 255, 0, true, 2, 2);
  DIAGONALGRADIENT(same.dc(), Values{0, 0, 3, 3}, 255, 0, std::nullopt, 4, 1);
  DIAGONALGRADIENT(same.dc(), Values{0, 0, 3, 3}, 255, 0);
  DIAGONALGRADIENT(same.dc(), Values{0, 0, 0, 3}, 255, 0, true, 0, 9);  // no rows
  DIAGONALGRADIENT(same.dc(), Values{0, 0, 3, -3}, 255, 0, true, 0, 9);  // no columns
  EXPECT_EQ(same.All(), std::vector<gdi::COLORREF>(9, kGreen));
  EXPECT_EQ(gdi::LiveObjectCount(), live + 2);
}

TEST(DiagonalGradientTest, EveryStepFollowsTheRule) {
  // Each step's colour by the rule written out in extended precision, against a one-row area
  // where column d is diagonal d, for bands of many lengths and colour pairs.
  uint32_t seed = 777;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int band = 1; band <= 400; band += (band < 40 ? 1 : 7)) {
    const gdi::COLORREF c1 = band % 5 == 0 ? 0 : (next() >> 8) & 0xFFFFFF;
    const gdi::COLORREF c2 = band % 7 == 0 ? 16777215 : (next() >> 8) & 0xFFFFFF;
    Canvas c(band, 1, kGreen);
    DIAGONALGRADIENT(c.dc(), Values{0, 0, 1, band}, c1, c2, true, 0, band);
    for (int k = 0; k < band; ++k) {
      const float pct = static_cast<float>(static_cast<long double>(band - k) / band * 100);
      gdi::COLORREF want = 0;
      for (int ch = 0; ch < 3; ++ch) {
        const int x1 = (c1 >> (8 * ch)) & 0xFF, x2 = (c2 >> (8 * ch)) & 0xFF;
        const long double v = static_cast<long double>(pct) * static_cast<long double>(0.01) *
                                  (x1 - x2) + x2;
        want |= static_cast<gdi::COLORREF>(static_cast<int>(v)) << (8 * ch);
      }
      ASSERT_EQ(c.At(k, 0), want) << "band " << band << " step " << k;
    }
  }
}

// Band [start, end) from c1 to c2 over the W x H area at the origin of a bitmap of bw x bh
// pixel words, pixel by pixel as the rule has it: byte 3 of every pixel keeps what it held.
void PlainBand(std::vector<uint32_t>& px, int bw, int bh, int W, int H, gdi::COLORREF c1,
               gdi::COLORREF c2, bool direction, int start, int end) {
  const int steps = end - start;
  for (int r = 0; r < std::min(H, bh); ++r) {
    for (int col = 0; col < std::min(W, bw); ++col) {
      const int d = direction ? r + col : r + (W - 1 - col);
      if (d < start || d >= end) continue;
      const int k = d - start;
      const float pct = static_cast<float>(static_cast<long double>(steps - k) / steps * 100);
      uint32_t word = px[static_cast<size_t>(r) * bw + col] & 0xFF000000u;
      for (int ch = 0; ch < 3; ++ch) {
        const int x1 = (c1 >> (8 * ch)) & 0xFF, x2 = (c2 >> (8 * ch)) & 0xFF;
        const long double v = static_cast<long double>(pct) * static_cast<long double>(0.01) *
                                  (x1 - x2) + x2;
        word |= static_cast<uint32_t>(static_cast<int>(v)) << (8 * (2 - ch));  // B, G, R
      }
      px[static_cast<size_t>(r) * bw + col] = word;
    }
  }
}

// A green bitmap at the origin of a DC of its own. Its fourth bytes are known to the raster to
// be 0, or were written through the pixel view (`known` false), which the painter must keep.
class Sheet {
 public:
  Sheet(int w, int h, bool known) : w_(w), h_(h) {
    dc_ = gdi::CreateCompatibleDC(0);
    bmp_ = gdi::CreateCompatibleBitmap(dc_, w, h);
    old_ = gdi::SelectObject(dc_, bmp_);
    const gdi::RECT all{0, 0, w, h};
    const gdi::HBRUSH green = gdi::CreateSolidBrush(kGreen);
    gdi::FillRect(dc_, &all, green);
    gdi::DeleteObject(green);
    if (!known) {
      const gdi::PixelView v = gdi::GetDCPixels(dc_);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) v.Row(y)[x] |= static_cast<uint32_t>(7 * x + y) << 24;
    }
  }
  ~Sheet() {
    gdi::SelectObject(dc_, old_);
    gdi::DeleteObject(bmp_);
    gdi::DeleteDC(dc_);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  gdi::HDC dc() const { return dc_; }
  // Every pixel word, rows from the top, read without losing what the raster knows.
  std::vector<uint32_t> Words() const {
    std::vector<uint32_t> out;
    const gdi::PixelView v = gdi::GetDCColourPixels(dc_, nullptr);
    for (int y = 0; y < h_; ++y) out.insert(out.end(), v.Row(y), v.Row(y) + w_);
    return out;
  }
  bool Known() const {
    bool zero = false;
    gdi::GetDCColourPixels(dc_, &zero);
    return zero;
  }

 private:
  int w_, h_;
  gdi::HDC dc_;
  gdi::HBITMAP bmp_;
  gdi::HGDIOBJ old_;
};

// Areas inside, across and past the edges of their bitmaps.
struct Size {
  int w, h, bw, bh;  // area, bitmap
};
constexpr Size kSizes[] = {{1, 1, 1, 1},     {1, 9, 1, 9},     {9, 1, 9, 1},   {17, 5, 17, 5},
                           {40, 30, 25, 12}, {20, 10, 50, 40}, {3, 30, 30, 3}};

// Colour pairs: equal, close, far apart with every channel rising, red and blue falling with
// green rising, each channel its own way.
constexpr std::pair<gdi::COLORREF, gdi::COLORREF> kColours[] = {
    {0x336699, 0x336699}, {0x808080, 0x818081}, {0x000000, 0xFFFFFF},
    {0xFF00FF, 0x00FF00}, {0x10E070, 0xE01090}};

// Compares a sheet with the words the rule gives, saying where they part.
void ExpectWords(const Sheet& sheet, const std::vector<uint32_t>& want, const Size& z,
                 const std::string& what) {
  const std::vector<uint32_t> got = sheet.Words();
  for (int y = 0; y < z.bh; ++y)
    for (int x = 0; x < z.bw; ++x)
      ASSERT_EQ(got[static_cast<size_t>(y) * z.bw + x], want[static_cast<size_t>(y) * z.bw + x])
          << z.w << "x" << z.h << " on " << z.bw << "x" << z.bh << " " << what << " at " << x
          << "," << y;
}

TEST(DiagonalGradientTest, EveryPixelFollowsTheRuleWhateverTheFourthBytes) {
  // On a bitmap whose fourth bytes the raster knows to be 0 the band writes whole pixels; on one
  // whose fourth bytes were written through the pixel view it keeps each of them. Both give the
  // pixels of the rule.
  struct Range {
    int start, end;  // diagonals, against S = w + h
    bool from_span;  // start and end counted back from S
  };
  const Range ranges[] = {{0, 0, true},  {-5, 7, false}, {2, 5, false},
                          {3, 60, false}, {-1, 2, true},  {1, 9, true}};
  for (const Size& z : kSizes) {
    const int span = z.w + z.h;
    for (const auto& [c1, c2] : kColours) {
      for (const Range& g : ranges) {
        const int start = g.from_span ? span + g.start : g.start;
        const int end = g.from_span ? span + g.end : g.end;
        for (bool direction : {true, false}) {
          for (bool known : {true, false}) {
            Sheet sheet(z.bw, z.bh, known);
            std::vector<uint32_t> want = sheet.Words();
            // Two bands, the second over the first, as the bands of an array lie.
            DIAGONALGRADIENT(sheet.dc(), Values{0, 0, z.h, z.w}, c1, c2, direction, start, end);
            DIAGONALGRADIENT(sheet.dc(), Values{0, 0, z.h, z.w}, c2, c1, direction, end / 2, end);
            PlainBand(want, z.bw, z.bh, z.w, z.h, c1, c2, direction, start, end);
            PlainBand(want, z.bw, z.bh, z.w, z.h, c2, c1, direction, end / 2, end);
            EXPECT_EQ(sheet.Known(), known);
            ExpectWords(sheet, want, z,
                        "colours " + std::to_string(c1) + ", " + std::to_string(c2) + " band " +
                            std::to_string(start) + ".." + std::to_string(end) + " direction " +
                            std::to_string(direction) + (known ? " known" : " unknown"));
          }
        }
      }
    }
  }
}

TEST(DiagonalGradientTest, ArraysPaintEveryPixelAsTheirBandsOneByOne) {
  // DGRADFILL paints its bands into one row and gives each row of the area its run of it; the
  // pixels are those of the bands laid one by one by the rule.
  for (const Size& z : kSizes) {
    const double span = z.w + z.h;
    for (const auto& [c1, c2] : kColours) {
      const std::vector<Grad> grads = {
          DiagonalLook(c1, c2, 0.1), DiagonalLook(c1, c2, 0.35), DiagonalLook(c1, c2, 0.5),
          DiagonalLook(c1, c2, 0.9), Grad{{1, static_cast<double>(c1), static_cast<double>(c2)}},
          Grad{{0.25, static_cast<double>(c1), static_cast<double>(c2)},
               {0.25, static_cast<double>(c2), 0x123456}},  // half the diagonals keep theirs
          Grad{{0.4, static_cast<double>(c1), static_cast<double>(c2)},
               {-0.3, 0, 0},  // back over the first band
               {0.5, static_cast<double>(c2), 0x0000FF}},
          Grad{{-0.5, static_cast<double>(c1), static_cast<double>(c2)},
               {0.2, static_cast<double>(c2), 0}},  // no diagonal reached
          Grad{{0, static_cast<double>(c1), static_cast<double>(c2)}}};
      for (size_t g = 0; g < grads.size(); ++g) {
        for (bool direction : {true, false}) {
          for (bool known : {true, false}) {
            Sheet sheet(z.bw, z.bh, known);
            std::vector<uint32_t> want = sheet.Words();
            double e = 0;
            for (const Band& band : grads[g]) {
              const double s = e;
              e = e + span * band.fraction;
              const int start = static_cast<int>(s), end = static_cast<int>(e);  // toward zero
              if (end > start)
                PlainBand(want, z.bw, z.bh, z.w, z.h, static_cast<gdi::COLORREF>(band.from),
                          static_cast<gdi::COLORREF>(band.to), direction, start, end);
            }
            DGRADFILL(sheet.dc(), 0, 0, z.h, z.w, grads[g], direction);
            EXPECT_EQ(sheet.Known(), known);
            ExpectWords(sheet, want, z,
                        "colours " + std::to_string(c1) + ", " + std::to_string(c2) +
                            " array " + std::to_string(g) + " direction " +
                            std::to_string(direction) + (known ? " known" : " unknown"));
          }
        }
      }
    }
  }
}

TEST(DiagonalGradientTest, BandLayout) {
  const gdi::COLORREF c1 = gdi::RGB(0, 0, 0), c2 = gdi::RGB(255, 255, 255);
  {
    // A single ramp over every diagonal: the far corner (index S - 2) has pct 200 / S.
    Canvas c(20, 10, kGreen);
    DGRADFILL(c.dc(), 0, 0, 10, 20, Grad{{1, 255, 0}}, std::nullopt);
    EXPECT_EQ(c.Red(0, 0), 255);
    EXPECT_EQ(c.Red(19, 9), static_cast<int>(200.0f / 30 * 0.01L * 255));  // 17
  }
  {
    // Fractions adding up to 0.5: from 0.5 S on the pixels keep what was there.
    Canvas c(20, 10, kGreen);
    DGRADFILL(c.dc(), 0, 0, 10, 20, Grad{{0.25, 255, 0}, {0.25, 0, 255}}, true);
    EXPECT_EQ(OnDiagonal(c, 20, 14), gdi::COLORREF{223});  // band 2's last step, pct 12.5
    EXPECT_EQ(OnDiagonal(c, 20, 15), kGreen);
    EXPECT_EQ(c.At(19, 9), kGreen);
  }
  {
    // p = 0.35 on 200 x 100 (S = 300): 0-105, 105-210, 210-510.
    Canvas c(200, 100, kGreen);
    DGRADFILL(c.dc(), 0, 0, 100, 200, DiagonalLook(c1, c2, 0.35), true);
    EXPECT_EQ(OnDiagonal(c, 200, 0), c1);
    EXPECT_NE(OnDiagonal(c, 200, 104), c2);
    EXPECT_EQ(OnDiagonal(c, 200, 105), c2);  // band 4 starts at its colour from
    EXPECT_EQ(OnDiagonal(c, 200, 210), c1);  // band 5 is solid c1
    EXPECT_EQ(c.At(199, 99), c1);
    EXPECT_EQ(gdi::GetRValue(OnDiagonal(c, 200, 104)), 252);  // step 104 of 105 toward c2
  }
  {
    // p = 0.5: band 4 covers 150-299; the bottom-right pixel (298) is its step 148 of 150.
    Canvas c(200, 100, kGreen);
    DGRADFILL(c.dc(), 0, 0, 100, 200, DiagonalLook(c1, c2, 0.5), true);
    EXPECT_EQ(OnDiagonal(c, 200, 150), c2);
    EXPECT_EQ(c.At(199, 99), gdi::RGB(3, 3, 3));
  }
  {
    // A tile of 60 x 45 with p = 0.35 (S = 105): band 3 covers 0-35, band 4 36-72.
    Canvas c(60, 45, kGreen);
    DGRADFILL(c.dc(), 0, 0, 45, 60, DiagonalLook(c1, c2, 0.35), true);
    EXPECT_EQ(OnDiagonal(c, 60, 36), c2);
    EXPECT_NE(OnDiagonal(c, 60, 35), c2);
    EXPECT_NE(OnDiagonal(c, 60, 72), c1);
    EXPECT_EQ(OnDiagonal(c, 60, 73), c1);
  }
  {
    // Nil or empty arrays paint nothing.
    Canvas c(4, 4, kGreen);
    DGRADFILL(c.dc(), 0, 0, 4, 4, std::nullopt, true);
    DGRADFILL(c.dc(), 0, 0, 4, 4, Grad{}, false);
    EXPECT_EQ(c.All(), std::vector<gdi::COLORREF>(16, kGreen));
  }
}

TEST(DiagonalGradientTest, CopyAndPatternRoadGivesTheSamePixels) {
  // A brush origin of (W, H) lays the pattern exactly as (0, 0) does, but takes the road
  // through the copy section and the pattern brush; the pixels must be the same. The byte
  // beside the colours is kept on both roads.
  struct Case {
    int cw, ch;      // canvas
    int w, h;        // area
    bool direction;
  };
  const Case cases[] = {{30, 20, 30, 20, true}, {30, 20, 30, 20, false},
                        {25, 12, 40, 30, true},  {50, 40, 20, 10, false}};
  const size_t live = testing::LiveObjects();
  for (const Case& k : cases) {
    Canvas fast(k.cw, k.ch, kGreen), copy(k.cw, k.ch, kGreen);
    for (const Canvas* c : {&fast, &copy}) {
      gdi::PixelView v = gdi::GetDCPixels(c->dc());
      for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) v.Row(y)[x] |= static_cast<uint32_t>(x + y) << 24;
    }
    gdi::SetBrushOrgEx(copy.dc(), k.w, k.h, nullptr);
    for (const Canvas* c : {&fast, &copy})
      DGRADFILL(c->dc(), 0, 0, k.h, k.w, DiagonalLook(255, 16711680, 0.3), k.direction);
    gdi::PixelView a = gdi::GetDCPixels(fast.dc()), b = gdi::GetDCPixels(copy.dc());
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x)
        ASSERT_EQ(a.Row(y)[x], b.Row(y)[x]) << k.w << "x" << k.h << " at " << x << "," << y;
    if (k.direction) {
      EXPECT_EQ(a.Row(0)[0], gdi::PixelOf(255));  // byte 3 of (0, 0) was 0
    }
  }
  // An area that does not start at the origin takes the copy road and stays inside the bitmap.
  Canvas c(10, 10, kGreen);
  DIAGONALGRADIENT(c.dc(), Values{3, 2, 40, 40}, 255, 0, true, 0, 100);
  EXPECT_EQ(gdi::LiveObjectCount(), live + 2);
}

}  // namespace
}  // namespace render
