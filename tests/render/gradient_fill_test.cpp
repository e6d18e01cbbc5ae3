#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/gradient_fill.h"
#include "tests/render/canvas.h"

namespace render {
namespace {

using testing::Canvas;

constexpr gdi::COLORREF kBack = gdi::RGB(1, 2, 3);

// The red value of each line (vertical) of column 0.
std::vector<int> RedLines(const Canvas& c, int lines) {
  std::vector<int> out;
  for (int y = 0; y < lines; ++y) out.push_back(c.Red(0, y));
  return out;
}

TEST(GradientTest, RampOfABandRepeatsItsLastLine) {
  struct Case {
    double from, to;
    std::vector<int> red;
  };
  const Case cases[] = {
      {0, 255, {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 229}},
      {255, 0, {255, 229, 204, 178, 153, 127, 102, 76, 51, 25, 25}},
  };
  for (const Case& k : cases) {
    Canvas v(4, 12, kBack);
    GRADIENT(v.dc(), Values{0, 0, 10, 3}, k.from, k.to, true);
    EXPECT_EQ(RedLines(v, 11), k.red);
    EXPECT_EQ(v.At(3, 5), kBack);   // the right column is left out
    EXPECT_EQ(v.At(0, 11), kBack);  // below the bottom line
    // Horizontal: the same ramp along the columns, the bottom row left out.
    Canvas h(12, 4, kBack);
    GRADIENT(h.dc(), Values{0, 0, 3, 10}, k.from, k.to, false);
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(h.Red(x, 2), k.red[x]) << x;
    EXPECT_EQ(h.At(5, 3), kBack);
    EXPECT_EQ(h.At(11, 0), kBack);
  }
}

TEST(GradientTest, ReadsTheRectangleTruncatedAndMissingAsZero) {
  struct Case {
    Values rect;
    int first_line, last_line;  // painted lines of column 0; first > last: none
  };
  const Case cases[] = {
      {{0.9, 0, 4.9, 3}, 0, 4},
      {{-0.5, 0, 3, 2.5}, 0, 3},   // -0.5 reads as 0
      {{2, 0, 3}, 2, 1},           // right missing: 0 columns
      {{1, 0, 2, 3}, 1, 2},        // two lines: both the start colour
      {{3, 0, 3, 3}, 3, 2},        // one line: nothing
      {{5, 0, 2, 3}, 5, 4},        // bottom above top: nothing
      {{std::nullopt, 0, 2, 3}, 0, 2},
  };
  for (const Case& k : cases) {
    Canvas c(4, 8, kBack);
    GRADIENT(c.dc(), k.rect, 0x0000FF, 0x0000FF, true);
    for (int y = 0; y < 8; ++y) {
      bool painted = y >= k.first_line && y <= k.last_line;
      EXPECT_EQ(c.At(0, y), painted ? gdi::COLORREF{0xFF} : kBack) << "line " << y;
    }
  }
  // Only the low three bytes of a colour count.
  Canvas c(2, 3, kBack);
  GRADIENT(c.dc(), Values{0, 0, 2, 2}, 0x7F0000FF, 0x7F0000FF, true);
  EXPECT_EQ(c.At(0, 0), gdi::COLORREF{0xFF});
}

// The words GRADIENT leaves on a w x h bitmap, by the rule written out step by step: positions
// along the direction are 16-bit, n = bottom - top on them; step k fills lines p = top + k to
// q = p + 1 (the last step to bottom) with channels (256 * start + k * trunc(256 * (end - start)
// / n)) / 256, across from left to right - 1 (vertical) or top to bottom - 1 (horizontal). A
// painted pixel's fourth byte is 0, as a solid fill writes it.
std::vector<uint32_t> PlainBand(std::vector<uint32_t> words, int w, int h, const gdi::RECT& r,
                                gdi::COLORREF c1, gdi::COLORREF c2, bool vertical) {
  const int first = vertical ? r.top : r.left, last = vertical ? r.bottom : r.right;
  const int from = vertical ? r.left : r.top, to = vertical ? r.right : r.bottom;
  const uint16_t n = static_cast<uint16_t>(static_cast<uint16_t>(last) - static_cast<uint16_t>(first));
  if (last < first || n == 0) return words;
  for (int k = 0; k < n; ++k) {
    const uint16_t p = static_cast<uint16_t>(first + k);
    const uint16_t q = k + 1 == n ? static_cast<uint16_t>(last) : static_cast<uint16_t>(p + 1);
    gdi::COLORREF color = 0;
    for (int c = 0; c < 3; ++c) {
      const int a = (c1 >> (8 * c)) & 0xFF, b = (c2 >> (8 * c)) & 0xFF;
      color |= static_cast<gdi::COLORREF>((256 * a + k * ((b - a) * 256 / n)) / 256) << (8 * c);
    }
    for (int line = p; line <= q && line < (vertical ? h : w); ++line) {
      for (int across = std::max(from, 0); across < std::min(to, vertical ? w : h); ++across) {
        const int x = vertical ? across : line, y = vertical ? line : across;
        words[static_cast<size_t>(y) * w + x] = gdi::PixelOf(color);
      }
    }
  }
  return words;
}

TEST(GradientTest, EveryPixelFollowsTheRule) {
  struct Case {
    int w, h;         // canvas
    gdi::RECT rect;   // left, top, right, bottom
  };
  const Case cases[] = {
      {7, 9, {0, 0, 7, 8}},       {7, 9, {0, 0, 6, 9}},      // the whole canvas, either way
      {7, 9, {1, 2, 4, 5}},                                  // inside
      {7, 9, {-2, -3, 10, 12}},                              // cut at every edge
      {7, 9, {-2, 0, 3, 4}},      {7, 9, {4, 5, 10, 12}},    // cut at the left and top, right and bottom
      {7, 9, {0, -5, 7, 3}},      {7, 9, {-5, 0, 3, 9}},     // starting before the bitmap
      {7, 9, {0, -5, 7, 0}},      {7, 9, {-5, 0, 0, 9}},     // ... and ending on line 0
      {7, 9, {0, -1, 7, 1}},      {7, 9, {-1, 0, 1, 9}},     // ... or on line 1
      {7, 9, {0, 20, 7, 30}},     {7, 9, {-30, -30, -20, -20}},  // wholly outside
      {7, 9, {5, 0, 2, 8}},       {7, 9, {0, 6, 7, 2}},      // nothing across, or backwards
      {7, 9, {0, 3, 7, 4}},       {7, 9, {3, 0, 4, 9}},      // two lines: both the start colour
      {7, 9, {0, 3, 7, 3}},                                  // one line: nothing
      {1, 1, {0, 0, 1, 1}},       {1, 1, {0, 0, 1, 5}},      {1, 1, {-1, -1, 2, 2}},
      {1, 20, {0, 0, 1, 19}},     {20, 1, {0, 0, 19, 1}},    // one pixel across
      {300, 2, {0, 0, 299, 2}},   {2, 300, {0, 0, 2, 299}},  // long ramps: steps below one level
      {3, 3, {0, 0, 70000, 70000}},                          // n is taken on 16 bits
      {3, 3, {-100, -100, 70000, 70000}},  {3, 3, {-100, -100, 65500, 65500}},
      {3, 8, {65530, 65530, 65540, 65540}},  // the end wraps to the first lines
      {1, 65546, {0, -10, 1, 20}},  {65546, 1, {-10, 0, 20, 1}},  // the start wraps into the bitmap
      {1, 65546, {0, -10, 1, 65545}},
  };
  const std::pair<gdi::COLORREF, gdi::COLORREF> colors[] = {
      {0x000000, 0xFFFFFF}, {0xFEDCBA, 0x123456}, {0x00FF00, 0xFF00FF}, {0x808080, 0x808080}};
  for (const Case& k : cases) {
    for (const auto& [c1, c2] : colors) {
      for (bool vertical : {true, false}) {
        Canvas c(k.w, k.h, kBack);
        gdi::PixelView v = gdi::GetDCPixels(c.dc());
        for (int y = 0; y < k.h; ++y)
          for (int x = 0; x < k.w; ++x) v.Row(y)[x] |= static_cast<uint32_t>(x * 7 + y + 1) << 24;
        const std::vector<uint32_t> want = PlainBand(
            std::vector<uint32_t>(v.Row(0), v.Row(0) + k.w * k.h), k.w, k.h, k.rect, c1, c2, vertical);
        GradientBandFill(c.dc(), k.rect, c1, c2, vertical);
        for (int y = 0; y < k.h; ++y)
          for (int x = 0; x < k.w; ++x)
            ASSERT_EQ(c.Word(x, y), want[static_cast<size_t>(y) * k.w + x])
                << k.w << "x" << k.h << " {" << k.rect.left << "," << k.rect.top << ","
                << k.rect.right << "," << k.rect.bottom << "} " << std::hex << c1 << "->" << c2
                << " vertical " << vertical << " at " << std::dec << x << "," << y;
      }
    }
  }
}

// The bands' rectangles as GRADIENTFILL lays them, written out: S counts both bounds, a band
// ends at the smaller of the far bound and its start + S * fraction - 1 (the last band at the
// far bound), the next starts one after, and painting stops past the far bound; GRADIENT reads
// each rectangle truncated toward zero.
struct LaidBand {
  gdi::RECT rect;
  gdi::COLORREF from, to;
};
std::vector<LaidBand> PlainLayout(double top, double left, double bottom, double right,
                                  const Grad& grad, bool vertical) {
  std::vector<LaidBand> out;
  double& first = vertical ? top : left;
  const double last = vertical ? bottom : right;
  const double extent = last - first + 1;
  for (size_t i = 0; i < grad.size(); ++i) {
    const double end =
        i + 1 == grad.size() ? last : std::min(last, first + extent * grad[i].fraction - 1);
    auto cut = [](double v) { return static_cast<int32_t>(std::trunc(v)); };
    out.push_back({vertical ? gdi::RECT{cut(left), cut(top), cut(right), cut(end)}
                            : gdi::RECT{cut(left), cut(top), cut(end), cut(bottom)},
                   static_cast<gdi::COLORREF>(grad[i].from),
                   static_cast<gdi::COLORREF>(grad[i].to)});
    first = end + 1;
    if (first > last) break;
  }
  return out;
}

// The words GRADIENTFILL leaves: each laid band painted by the rule of PlainBand, in order.
std::vector<uint32_t> PlainFill(std::vector<uint32_t> words, int w, int h, double top,
                                double left, double bottom, double right, const Grad& grad,
                                bool vertical) {
  for (const LaidBand& b : PlainLayout(top, left, bottom, right, grad, vertical))
    words = PlainBand(std::move(words), w, h, b.rect, b.from, b.to, vertical);
  return words;
}

TEST(GradientFillTest, EveryPixelFollowsTheRuleBandByBand) {
  // A horizontal fill paints its bands into one row and copies that row into every row it
  // covers; the columns no band paints (a band of one column, bounds past the bitmap) keep what
  // each row held, and a later band lies over an earlier one.
  const gdi::COLORREF far1 = 0x000000, far2 = 0xFFFFFF, mid = 0xFEDCBA, near = 0xFEDCBB;
  struct Case {
    const char* name;
    int w, h;
    double top, left, bottom, right;
    Grad grad;
  };
  const Case cases[] = {
      {"page, two steps", 40, 30, 0, 0, 30, 40, TwoStep(0.5, 16761992, 3145727)},
      {"each channel rising and falling", 33, 9, 0, 0, 9, 33,
       Grad{{0.3, 0x00FF80, 0xFF0080}, {0.3, 0x80FF00, 0x8000FF}, {1, far2, far1}}},
      {"equal and close colours", 21, 5, 0, 0, 5, 21, Grad{{0.5, mid, mid}, {0.5, mid, near}}},
      {"off the left and top", 20, 12, -3.5, -7.5, 8, 15, TwoStep(0.4, far1, far2)},
      {"past the right and bottom", 20, 12, 4, 3, 40, 70, TwoStep(0.3, far2, mid)},
      {"inside, decimals", 30, 20, 2.7, 3.2, 15.9, 26.6, TwoStep(0.35, mid, far1)},
      {"position 0.1: column 0 keeps its pixels", 16, 6, 0, 0, 6, 15, TwoStep(0.1, far1, far2)},
      {"a band of one column between two", 24, 4, 0, 0, 4, 23,
       Grad{{0.5, far1, far2}, {1.0 / 24, mid, mid}, {1, far2, far1}}},
      {"fractions over 1", 20, 5, 0, 0, 5, 19,
       Grad{{0.8, far1, far2}, {0.8, mid, near}, {0.5, far2, far2}}},
      {"a negative fraction: a later band over an earlier", 20, 5, 0, 0, 5, 19,
       Grad{{0.6, far1, far2}, {-0.3, mid, mid}, {0.2, far2, far1}, {1, near, mid}}},
      {"wholly outside", 10, 5, 0, 20, 5, 40, TwoStep(0.5, far1, far2)},
      {"bottom above top", 10, 5, 4, 0, 2, 9, TwoStep(0.5, far1, far2)},
      {"two rows", 12, 2, 0, 0, 2, 11, TwoStep(0.5, far1, far2)},
      {"one row", 12, 1, 0, 0, 1, 11, TwoStep(0.5, far1, far2)},
      {"one column", 1, 9, 0, 0, 9, 1, TwoStep(0.5, far1, far2)},
      {"one pixel", 1, 1, 0, 0, 1, 1, Grad{{1, mid, far1}}},
      {"rows below the bitmap only", 10, 5, 6, 0, 9, 9, TwoStep(0.5, far1, far2)},
  };
  for (const Case& k : cases) {
    for (bool vertical : {false, true}) {
      Canvas c(k.w, k.h, kBack);
      gdi::PixelView v = gdi::GetDCPixels(c.dc());
      for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x) v.Row(y)[x] |= static_cast<uint32_t>(x * 7 + y + 1) << 24;
      const std::vector<uint32_t> want =
          PlainFill(std::vector<uint32_t>(v.Row(0), v.Row(0) + k.w * k.h), k.w, k.h, k.top,
                    k.left, k.bottom, k.right, k.grad, vertical);
      GRADIENTFILL(c.dc(), k.top, k.left, k.bottom, k.right, k.grad, vertical);
      for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x)
          ASSERT_EQ(c.Word(x, y), want[static_cast<size_t>(y) * k.w + x])
              << k.name << (vertical ? ", vertical" : ", horizontal") << " at " << x << "," << y;
    }
  }
}

TEST(GradientFillTest, AHorizontalFillWithFewHandlesLeftPaintsAsBandByBand) {
  // The row a horizontal fill paints first takes handles of its own; with few left, the fill
  // paints what its bands give painted one by one into the target with as few handles. A band
  // past the 16-bit positions holds two brushes at once.
  struct Case {
    const char* name;
    double left, right;
  };
  const Case cases[] = {{"within the positions", 0, 29}, {"past 65535", 65530, 65559}};
  const Grad grad = TwoStep(0.5, 16761992, 3145727);
  // Runs paint(dc) with only `spare` handles left in the table.
  auto with_spare = [](size_t spare, const auto& paint) {
    std::vector<gdi::HBRUSH> filler;
    while (const gdi::HBRUSH b = gdi::CreateSolidBrush(0)) filler.push_back(b);
    for (size_t i = 0; i < spare && !filler.empty(); ++i) {
      gdi::DeleteObject(filler.back());
      filler.pop_back();
    }
    paint();
    for (const gdi::HBRUSH b : filler) gdi::DeleteObject(b);
  };
  for (const Case& k : cases) {
    for (size_t spare = 0; spare <= 6; ++spare) {
      Canvas want(30, 8, kBack), got(30, 8, kBack);
      with_spare(spare, [&] {
        for (const LaidBand& b : PlainLayout(0, k.left, 8, k.right, grad, false))
          GradientBandFill(want.dc(), b.rect, b.from, b.to, false);
      });
      with_spare(spare, [&] { GRADIENTFILL(got.dc(), 0, k.left, 8, k.right, grad, false); });
      EXPECT_EQ(got.All(), want.All()) << k.name << ", " << spare << " handles to spare";
      if (spare == 0) {
        EXPECT_EQ(got.All(), std::vector<gdi::COLORREF>(240, kBack)) << k.name;
      }
      if (spare == 6) {
        EXPECT_NE(got.At(0, 0), kBack) << k.name;
      }
    }
  }
}

TEST(GradientTest, NothingIsPaintedWhereNoBrushCanBeMade) {
  // A band makes a brush for each line; with the handle table full none can be made, and the
  // lines keep what they held.
  Canvas c(6, 6, kBack);
  std::vector<gdi::HBRUSH> filler;
  while (const gdi::HBRUSH b = gdi::CreateSolidBrush(0)) filler.push_back(b);
  for (bool vertical : {true, false}) GRADIENT(c.dc(), Values{0, 0, 5, 5}, 255, 0, vertical);
  for (const gdi::HBRUSH b : filler) gdi::DeleteObject(b);
  EXPECT_EQ(c.All(), std::vector<gdi::COLORREF>(36, kBack));
  GRADIENT(c.dc(), Values{0, 0, 5, 5}, 255, 0, true);
  EXPECT_EQ(c.At(0, 0), gdi::COLORREF{255});
}

TEST(GradientFillTest, TwentyPixelButton) {
  // c1 = 16761992 (red 136) and white, position 0.5, over (0, 0, 20, w): line 20 lies outside
  // the client area, and the fill is cut there on a bitmap of 20 lines.
  const std::vector<int> red = {136, 149, 162, 175, 188, 202, 215, 228, 241, 241, 255,
                                243, 231, 219, 207, 195, 183, 171, 159, 147, 147};
  Canvas tall(5, 21, kBack);
  GRADIENTFILL(tall.dc(), 0, 0, 20, 5, TwoStep(0.5, 16761992, 16777215), std::nullopt);
  EXPECT_EQ(RedLines(tall, 21), red);
  Canvas button(5, 20, kBack);
  GRADIENTFILL(button.dc(), 0, 0, 20, 5, TwoStep(0.5, 16761992, 16777215), true);
  EXPECT_EQ(RedLines(button, 20), std::vector<int>(red.begin(), red.end() - 1));
  EXPECT_EQ(button.At(4, 19), tall.At(4, 19));
}

TEST(GradientFillTest, BandLayout) {
  const gdi::COLORREF a = gdi::RGB(10, 0, 0), b = gdi::RGB(20, 0, 0), c = gdi::RGB(30, 0, 0);
  struct Case {
    const char* name;
    std::optional<Grad> grad;
    int bottom;
    std::vector<gdi::COLORREF> lines;  // column 0, lines 0 .. bottom
  };
  const Case cases[] = {
      {"nil", std::nullopt, 3, {kBack, kBack, kBack, kBack}},
      {"empty", Grad{}, 3, {kBack, kBack, kBack, kBack}},
      {"bars at position 0: only the second band", Grad{{0, a, b}, {0, b, b}}, 3, {b, b, b, b}},
      {"solid swatch: the second band is not painted", Grad{{1, a, a}, {1, c, c}}, 3,
       {a, a, a, a}},
      {"one band covers all, whatever its fraction", Grad{{0.2, c, c}}, 3, {c, c, c, c}},
      // S = 10: lines 0-7, then 8-9 (cut at the bottom); the third band is not painted.
      {"fractions over 1", Grad{{0.8, a, a}, {0.8, b, b}, {0.5, c, c}}, 9,
       {a, a, a, a, a, a, a, a, b, b}},
      // Position 0.1 over 0..15: the first band is line 0 alone and paints nothing.
      {"position 0.1", Grad{{0.1, a, a}, {0.1, b, b}}, 15,
       {kBack, b, b, b, b, b, b, b, b, b, b, b, b, b, b, b}},
  };
  for (const Case& k : cases) {
    Canvas v(3, k.bottom + 1, kBack);
    GRADIENTFILL(v.dc(), 0, 0, k.bottom, 3, k.grad, true);
    std::vector<gdi::COLORREF> got;
    for (int y = 0; y <= k.bottom; ++y) got.push_back(v.At(0, y));
    EXPECT_EQ(got, k.lines) << k.name;
  }
}

TEST(GradientFillTest, BoundsAlongAndAcrossTheDirection) {
  const gdi::COLORREF ink = gdi::RGB(0, 90, 0);
  const Grad solid{{1, ink, ink}};
  // (0, 0, 3, 4): vertical paints lines 0-3 of columns 0-3; horizontal columns 0-4 of rows 0-2.
  for (bool vertical : {true, false}) {
    Canvas c(7, 6, kBack);
    GRADIENTFILL(c.dc(), 0, 0, 3, 4, solid, vertical);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 7; ++x) {
        bool painted = vertical ? (y <= 3 && x < 4) : (y < 3 && x <= 4);
        EXPECT_EQ(c.At(x, y), painted ? ink : kBack) << vertical << " " << x << "," << y;
      }
    }
  }
  // A rectangle far larger than the bitmap is cut at its edges.
  Canvas c(3, 3, kBack);
  GRADIENTFILL(c.dc(), -100, -100, 5000, 70000, solid, true);
  GRADIENTFILL(c.dc(), -100, -100, 5000, 70000, solid, false);
  EXPECT_EQ(c.At(2, 2), ink);
}

TEST(GradientBrushTest, PatternSizeAndLeaks) {
  const size_t live = testing::LiveObjects();
  const Grad button = TwoStep(0.5, 16761992, 16777215);
  gdi::HBRUSH v = GRADIENTBRUSH(0, 7, 9, 30, 20, button, std::nullopt);
  gdi::PixelView pv = gdi::GetBrushPattern(v);
  EXPECT_EQ(pv.width, 1);
  EXPECT_EQ(pv.height, 20);
  // The pattern is the button's first 20 lines: the bands run over 21.
  EXPECT_EQ(gdi::GetRValue(gdi::ColorOf(pv.Row(9)[0])), 241);
  EXPECT_EQ(gdi::GetRValue(gdi::ColorOf(pv.Row(19)[0])), 147);
  gdi::HBRUSH h = GRADIENTBRUSH(0, 0, 0, 20, 30, button, false);
  EXPECT_EQ(gdi::GetBrushPattern(h).width, 20);
  EXPECT_EQ(gdi::GetBrushPattern(h).height, 1);
  gdi::DeleteObject(v);
  gdi::DeleteObject(h);
  EXPECT_EQ(GRADIENTBRUSH(0, 0, 0, 5, 0, button, true), 0u);  // no bitmap of 0 lines
  EXPECT_EQ(gdi::LiveObjectCount(), live);
}

}  // namespace
}  // namespace render
