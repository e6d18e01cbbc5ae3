#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/num.h"
#include "render/circle_gradient.h"
#include "tests/render/canvas.h"

namespace render {
namespace {

using testing::Canvas;

// The circle's pixels for a w x h rectangle, rows from the top (kind 2, then read back).
std::vector<gdi::COLORREF> Circle(int w, int h, gdi::COLORREF start, gdi::COLORREF end, int ox,
                                  int oy) {
  const uint32_t bmp = CIRCLEGRADIENT(0, Values{0, 0, h, w}, start, end, ox, oy, 2);
  EXPECT_EQ(gdi::GetObjectType(bmp), gdi::OBJ_BITMAP);
  gdi::PixelView v = gdi::GetBitmapPixels(bmp);
  std::vector<gdi::COLORREF> out;
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) out.push_back(gdi::ColorOf(v.Row(y)[x]) & 0xFFFFFF);
  gdi::DeleteObject(bmp);
  return out;
}

// One pixel by the rule written out plainly, for checking the painter's tables and mirrors.
gdi::COLORREF Plain(int w, int h, gdi::COLORREF start, gdi::COLORREF end, int ox, int oy,
                    int x, int y) {
  const int cx = static_cast<int>(w * 0.5), cy = static_cast<int>(h * 0.5);
  const double r = static_cast<double>(sqrtl(static_cast<double>(cx * cx + cy * cy)));
  const long long dx = x - cx - ox, dy = y - cy - oy;
  const long double d = sqrtl(static_cast<double>(dx * dx + dy * dy));
  const float u = static_cast<float>(d / r * 100);
  if (u <= 0 || std::isnan(u)) return start;
  if (u > 100) return end;
  const long double t = static_cast<long double>(u) * 0.01;
  gdi::COLORREF out = 0;
  for (int c = 0; c < 3; ++c) {
    const int s = (start >> (8 * c)) & 0xFF, e = (end >> (8 * c)) & 0xFF;
    out |= static_cast<gdi::COLORREF>(static_cast<int>(t * (e - s) + s)) << (8 * c);
  }
  return out;
}

TEST(CircleGradientTest, CentreAndCornerValues) {
  // Red rises 0 -> 255, green falls 200 -> 100, blue falls 255 -> 0.
  const gdi::COLORREF start = gdi::RGB(0, 200, 255), end = gdi::RGB(255, 100, 0);
  const auto px = Circle(60, 45, start, end, 0, 0);
  EXPECT_EQ(px[22 * 60 + 30], start);               // base centre (30, 22)
  EXPECT_EQ(px[0], gdi::RGB(255, 99, 0));           // the top-left pixel lies at R: t just above 1
  // R = 10 on 12 x 16; (9, 12) lies at 5 from (6, 8): u is exactly 50.
  const auto half = Circle(12, 16, gdi::RGB(0, 200, 0), gdi::RGB(255, 100, 0), 0, 0);
  EXPECT_EQ(half[12 * 12 + 9], gdi::RGB(127, 149, 0));
  // The offset centre is exactly the start colour; far pixels are the end colour.
  const auto moved = Circle(60, 45, start, end, 4, -5);
  EXPECT_EQ(moved[17 * 60 + 34], start);
  const auto aside = Circle(60, 45, start, end, 100, 0);
  for (int y = 0; y < 45; ++y) EXPECT_EQ(aside[y * 60], end) << y;
}

TEST(CircleGradientTest, EveryPixelFollowsTheRule) {
  struct Case {
    int w, h, ox, oy;
  };
  const Case cases[] = {{60, 45, 0, 0},   {60, 45, -23, 22}, {61, 40, 13, -14}, {7, 100, 3, 50},
                        {45, 60, -200, 0}, {1, 1, 0, 0},     {2, 1, 0, 0},      {33, 3, 5, 1},
                        // centres near or past an edge: rows cut where the radius ends
                        {80, 50, 60, -30}, {50, 80, -40, 45}, {40, 33, 0, 300},  {64, 64, 31, 0},
                        {64, 64, -33, -33}};
  const gdi::COLORREF start = gdi::RGB(250, 10, 128), end = gdi::RGB(3, 240, 128);
  for (const Case& k : cases) {
    const auto px = Circle(k.w, k.h, start, end, k.ox, k.oy);
    ASSERT_EQ(px.size(), static_cast<size_t>(k.w * k.h));
    for (int y = 0; y < k.h; ++y)
      for (int x = 0; x < k.w; ++x)
        ASSERT_EQ(px[y * k.w + x], Plain(k.w, k.h, start, end, k.ox, k.oy, x, y))
            << k.w << "x" << k.h << " offset " << k.ox << "," << k.oy << " at " << x << "," << y;
  }
}

TEST(CircleGradientTest, EverySizeColourPairAndOffsetFollowsTheRule) {
  // The painter works out the distances where the colour changes and writes each row as runs
  // between them, the left half and the rows below the centre copied where they mirror.
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {3, 2},  {60, 45},
                                       {45, 60}, {61, 40}, {200, 3}, {3, 200}, {33, 33}};
  const std::pair<gdi::COLORREF, gdi::COLORREF> colours[] = {
      {0x808080, 0x808080},                      // equal
      {0xFEDCBA, 0xFEDCBB},                      // close
      {0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000},  // far apart, rising and falling
      {0x00FF80, 0xFF0080}, {0x8000FF, 0x80FF00},  // one channel rising, one falling
      {16761992, 3145727}};
  for (const auto& [w, h] : sizes) {
    const std::pair<int, int> offsets[] = {{0, 0},          {w / 3, 0},     {-w / 3, 0},
                                           {0, h / 3},      {0, -h / 3},    {w / 4, -h / 5},
                                           {w, 0},          {-w - 5, 0},    {0, h + 5},
                                           {0, -h},         {w + 9, h + 9}, {-w, -h}};
    for (const auto& [start, end] : colours) {
      for (const auto& [ox, oy] : offsets) {
        const auto px = Circle(w, h, start, end, ox, oy);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            ASSERT_EQ(px[y * w + x], Plain(w, h, start, end, ox, oy, x, y))
                << w << "x" << h << " " << std::hex << start << "->" << end << std::dec
                << " offset " << ox << "," << oy << " at " << x << "," << y;
      }
    }
  }
}

TEST(CircleGradientTest, ALongThinStripFollowsTheRuleWithoutATableOfItsRadius) {
  // A strip's radius squared is far larger than its area (65536 x 1 would want gigabytes of
  // a table by squared distance); its rows are painted from the runs of colour, to the same rule.
  struct Case {
    int w, h, ox, oy;
  };
  const Case cases[] = {{65536, 1, 0, 0}, {40000, 2, -7000, 1}, {3, 30000, 1, 9000}};
  const gdi::COLORREF start = gdi::RGB(0, 200, 255), end = gdi::RGB(255, 100, 0);
  for (const Case& k : cases) {
    const auto px = Circle(k.w, k.h, start, end, k.ox, k.oy);
    ASSERT_EQ(px.size(), static_cast<size_t>(k.w) * k.h);
    for (int y = 0; y < k.h; ++y)
      for (int x = 0; x < k.w; ++x)
        ASSERT_EQ(px[size_t(y) * k.w + x], Plain(k.w, k.h, start, end, k.ox, k.oy, x, y))
            << k.w << "x" << k.h << " at " << x << "," << y;
  }
  EXPECT_EQ(Circle(65536, 1, start, end, 0, 0)[0], gdi::RGB(255, 99, 0));  // the corner lies at R
}

TEST(CircleGradientTest, APageOfManyColourPairsFollowsTheRule) {
  // The painter works each distance out in double precision where that is certain to give the
  // extended result; a sweep of colour pairs on a page-sized area checks that it always is.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  const gdi::COLORREF pairs[][2] = {{16761992, 3145727}, {0, 16777215}, {16777215, 0},
                                    {255, 65280}, {0x808080, 0x818181}};
  for (int i = 0; i < 10; ++i) {
    const gdi::COLORREF start = i < 5 ? pairs[i][0] : (next() >> 8) & 0xFFFFFF;
    const gdi::COLORREF end = i < 5 ? pairs[i][1] : (next() >> 8) & 0xFFFFFF;
    const int w = i == 0 ? 800 : 100 + i * 37, h = i == 0 ? 590 : 90 + i * 23;
    const int ox = i % 3 == 0 ? 0 : static_cast<int>(next() % 61) - 30;
    const int oy = i % 3 == 0 ? 0 : static_cast<int>(next() % 61) - 30;
    const auto px = Circle(w, h, start, end, ox, oy);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(px[y * w + x], Plain(w, h, start, end, ox, oy, x, y))
            << std::hex << start << " " << end << std::dec << " " << w << "x" << h << " at "
            << x << "," << y;
  }
}

TEST(CircleGradientTest, PercentOffsets) {
  struct Case {
    double extent;
    std::vector<int> pixels;  // for -50, -30, -10, 10, 30, 50
  };
  const Case cases[] = {{45, {-23, -14, -5, 4, 13, 22}}, {60, {-31, -19, -7, 6, 18, 30}}};
  const double percents[] = {-50, -30, -10, 10, 30, 50};
  for (const Case& k : cases) {
    for (size_t i = 0; i < 6; ++i)
      EXPECT_EQ(rt::ToInt32(PercentOffset(percents[i], k.extent)), k.pixels[i])
          << k.extent << " " << percents[i];
    EXPECT_EQ(PercentOffset(0, k.extent), 0.0);
  }
  EXPECT_DOUBLE_EQ(PercentOffset(-50, 45), -23.5);
  EXPECT_DOUBLE_EQ(PercentOffset(50, 45), 22.5);
}

TEST(CircleGradientTest, ResultKindsAndOwnership) {
  const size_t live = testing::LiveObjects();
  const Values rect{0, 0, 45, 60};
  const uint32_t brush = CIRCLEGRADIENT(0, rect, 255, 0, 0, 0, 1);
  EXPECT_EQ(gdi::GetObjectType(brush), gdi::OBJ_BRUSH);
  EXPECT_EQ(gdi::GetBrushPattern(brush).width, 60);
  EXPECT_EQ(gdi::GetBrushPattern(brush).height, 45);
  gdi::DeleteObject(brush);
  const uint32_t bmp = CIRCLEGRADIENT(0, rect, 255, 0, 0, 0, 2);
  EXPECT_EQ(gdi::GetObjectType(bmp), gdi::OBJ_BITMAP);
  gdi::DeleteObject(bmp);
  EXPECT_EQ(CIRCLEGRADIENT(0, rect, 255, 0, 0, 0, 3), 0u);  // fill with no DC: nothing
  EXPECT_EQ(gdi::LiveObjectCount(), live);

  // Four arguments and a DC: the rectangle is filled around the base centre. A nil kind fills.
  for (std::optional<double> kind : {std::optional<double>(3), std::optional<double>()}) {
    Canvas c(70, 50, gdi::RGB(9, 9, 9));
    const uint32_t r = kind ? CIRCLEGRADIENT(c.dc(), rect, 255, 65280)
                            : CIRCLEGRADIENT(c.dc(), rect, 255, 65280, 0, 0, std::nullopt);
    EXPECT_EQ(r, 0u);
    EXPECT_EQ(c.At(30, 22), gdi::COLORREF{255});
    EXPECT_EQ(c.At(0, 0), gdi::COLORREF{65280});  // at R: red falls to 0, green rises to 255
    EXPECT_EQ(c.At(60, 10), gdi::RGB(9, 9, 9));  // right column left out
    EXPECT_EQ(c.At(10, 45), gdi::RGB(9, 9, 9));  // bottom row left out
  }
  EXPECT_EQ(gdi::LiveObjectCount(), live);
}

TEST(CircleGradientTest, FillInPlaceAndThroughTheBrushAgree) {
  // A brush origin of (W, H) lays the pattern as (0, 0) does but fills through the bitmap and
  // the pattern brush, as does a surface smaller than the area; the pixels must agree.
  struct Case {
    int cw, ch, w, h, ox, oy;
  };
  const Case cases[] = {{80, 60, 60, 45, 0, 0}, {60, 45, 60, 45, -23, 22},
                        {40, 30, 60, 45, 10, -5}, {7, 90, 7, 100, 3, 60}};
  const gdi::COLORREF back = gdi::RGB(9, 9, 9);
  for (const Case& k : cases) {
    Canvas direct(k.cw, k.ch, back), brushed(k.cw, k.ch, back);
    gdi::SetBrushOrgEx(brushed.dc(), k.w, k.h, nullptr);
    for (const Canvas* c : {&direct, &brushed})
      CIRCLEGRADIENT(c->dc(), Values{0, 0, k.h, k.w}, 16761992, 3145727, k.ox, k.oy, 3);
    EXPECT_EQ(direct.All(), brushed.All()) << k.cw << "x" << k.ch;
    const auto px = Circle(k.w, k.h, 16761992, 3145727, k.ox, k.oy);
    for (int y = 0; y < std::min(k.h, k.ch); ++y)
      for (int x = 0; x < std::min(k.w, k.cw); ++x)
        ASSERT_EQ(direct.At(x, y), px[y * k.w + x]) << x << "," << y;
    if (k.cw > k.w) {
      EXPECT_EQ(direct.At(k.w, 0), back);
    }
  }
}

TEST(CircleGradientTest, NoAreaPaintsNothingAndAllocatesNothing) {
  const size_t live = testing::LiveObjects();
  Canvas c(10, 10, gdi::RGB(9, 9, 9));
  const Values rects[] = {{0, 0, 10, 0}, {0, 0, 0, 10}, {5, 5, 2, 10}, {0, 0, -1e9, 1e9},
                          {0, -2147483648.0, 1, 2147483647.0}, {}};
  for (const Values& r : rects) {
    for (double kind : {1.0, 2.0, 3.0}) {
      EXPECT_EQ(CIRCLEGRADIENT(c.dc(), r, 255, 0, 0, 0, kind), 0u);
    }
  }
  EXPECT_EQ(c.At(0, 0), gdi::RGB(9, 9, 9));
  EXPECT_EQ(gdi::LiveObjectCount(), live + 2);  // the canvas's DC and bitmap
}

}  // namespace
}  // namespace render
