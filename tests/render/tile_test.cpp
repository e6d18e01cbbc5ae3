// The project tiles' painters on a 60 x 45 tile: the circle centre offsets per cent of the
// tile's size, the diagonal bands laid over its outer size, and the tile's own gradient emptied.
#include <gtest/gtest.h>

#include "render/tile.h"
#include "tests/render/canvas.h"

namespace render {
namespace {

using testing::Canvas;

constexpr int kW = 60;
constexpr int kH = 45;

TEST(TileTest, CircleCentreLiesAtThePerCentOffsets) {
  struct Case {
    int top, left;  // per cent
    int x, y;       // the centre pixel: (30, 22) moved by the truncated offsets
  };
  // Over 45: 10 -> 4.5, -10 -> -5.5, 30 -> 13.5; over 60: 10 -> 6, -10 -> -7, -30 -> -19.
  const Case cases[] = {{0, 0, 30, 22}, {10, 10, 36, 26}, {-10, -10, 23, 17}, {30, -30, 11, 35}};
  for (const Case& c : cases) {
    Canvas canvas(kW, kH, gdi::RGB(0, 255, 0));
    Grad back = TwoStep(0.5, 1, 2);
    T_CIRCLE({{0, 0, kH, kW}, kH, kW, &back}, canvas.dc(), gdi::RGB(200, 0, 0), gdi::RGB(100, 0, 255),
             c.top, c.left, 3);
    EXPECT_EQ(canvas.At(c.x, c.y), gdi::RGB(200, 0, 0)) << c.top << " " << c.left;
    EXPECT_NE(canvas.At(c.x + 1, c.y), gdi::RGB(200, 0, 0)) << c.top << " " << c.left;
    EXPECT_TRUE(back.empty());
  }
}

TEST(TileTest, DiagonalBandsOverTheTilesSize) {
  // S = 105 with p = 0.35: band 3 covers 0-35 (36.75 cut to 36), band 4 36-72, band 5 the rest.
  Canvas canvas(kW, kH, gdi::RGB(0, 255, 0));
  Grad back = TwoStep(0.5, 1, 2);
  T_DIAGONAL({{0, 0, kH, kW}, kH, kW, &back}, canvas.dc(), gdi::RGB(0, 0, 0), gdi::RGB(255, 0, 0), 0.35,
             true, 4);
  auto red_on = [&](int d) { return canvas.Red(d < kW ? d : kW - 1, d < kW ? 0 : d - (kW - 1)); };
  EXPECT_EQ(red_on(0), 0);
  EXPECT_GT(red_on(35), 240);  // band 3's last step: near c2, not c2
  EXPECT_LT(red_on(35), 255);
  EXPECT_EQ(red_on(36), 255);  // band 4 starts at c2
  EXPECT_GT(red_on(72), 0);    // band 4's last step: near c1, not c1
  EXPECT_EQ(red_on(73), 0);    // band 5: solid c1
  EXPECT_EQ(canvas.At(kW - 1, kH - 1), gdi::RGB(0, 0, 0));
  EXPECT_TRUE(back.empty());
  // The other direction starts at the top-right corner.
  Canvas mirrored(kW, kH);
  T_DIAGONAL({{0, 0, kH, kW}, kH, kW, nullptr}, mirrored.dc(), 0, gdi::RGB(255, 0, 0), 0.35, false, 4);
  EXPECT_EQ(mirrored.Red(kW - 1 - 36, 0), 255);
}

}  // namespace
}  // namespace render
