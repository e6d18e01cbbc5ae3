#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/gdi.h"
#include "tests/gdi/canvas.h"

namespace gdi {
namespace {

constexpr COLORREF kBack = RGB(1, 2, 3);
constexpr COLORREF kInk = RGB(200, 100, 50);

bool Inside(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

TEST(FillTest, FillsRightAndBottomExcludedAndClipsEveryRectangle) {
  const RECT cases[] = {
      {1, 1, 3, 2},           {-5, -5, 2, 2},        {4, 2, 100, 100},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX},           {3, 3, 1, 1},  // inverted: nothing
      {6, 0, 9, 4},           {0, 4, 6, 9},          {-10, -10, -1, -1},
  };
  HBRUSH ink = CreateSolidBrush(kInk);
  for (const RECT& r : cases) {
    testing::Canvas c(6, 4, kBack);
    EXPECT_EQ(FillRect(c.dc(), &r, ink), 1);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x)
        EXPECT_EQ(c.At(x, y), Inside(r, x, y) ? kInk : kBack)
            << r.left << "," << r.top << "," << r.right << "," << r.bottom << " at " << x << ","
            << y;
  }
  DeleteObject(ink);
}

TEST(FillTest, BrushZeroAndNullBrushFillNothing) {
  testing::Canvas c(3, 3, kBack);
  RECT r{0, 0, 3, 3};
  EXPECT_EQ(FillRect(c.dc(), &r, 0), 0);
  FillRect(c.dc(), &r, GetStockObject(NULL_BRUSH));
  EXPECT_EQ(c.At(1, 1), kBack);
  EXPECT_EQ(FillRect(c.dc(), nullptr, GetStockObject(WHITE_BRUSH)), 0);
  // A fresh memory DC draws on nothing.
  HDC fresh = CreateCompatibleDC(0);
  FillRect(fresh, &r, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetPixel(fresh, 0, 0), CLR_INVALID);
  DeleteDC(fresh);
}

TEST(FillTest, PatternTilesFromTheBrushOrigin) {
  // A 3 x 2 pattern whose pixel (px, py) has red 10 * px + py.
  uint32_t bits[6];
  for (int py = 0; py < 2; ++py)
    for (int px = 0; px < 3; ++px) bits[py * 3 + px] = PixelOf(RGB(10 * px + py, 0, 0));
  HBITMAP pat = CreateBitmap(3, 2, 1, 32, bits);
  HBRUSH brush = CreatePatternBrush(pat);
  DeleteObject(pat);  // the brush keeps its own copy
  ASSERT_NE(brush, 0u);
  EXPECT_EQ(GetBrushPattern(brush).width, 3);
  struct Case {
    POINT org;
    RECT rect;
  };
  const Case cases[] = {{{0, 0}, {0, 0, 8, 5}},   {{1, 0}, {0, 0, 8, 5}},
                        {{-4, 3}, {2, 1, 7, 5}},  {{0, 0}, {-3, -3, 4, 4}},
                        {{INT_MAX, INT_MIN}, {0, 0, 8, 5}}};
  for (const Case& k : cases) {
    testing::Canvas c(8, 5, kBack);
    SetBrushOrgEx(c.dc(), k.org.x, k.org.y, nullptr);
    FillRect(c.dc(), &k.rect, brush);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (!Inside(k.rect, x, y)) {
          EXPECT_EQ(c.At(x, y), kBack);
          continue;
        }
        int px = static_cast<int>(((int64_t{x} - k.org.x) % 3 + 3) % 3);
        int py = static_cast<int>(((int64_t{y} - k.org.y) % 2 + 2) % 2);
        EXPECT_EQ(c.At(x, y), RGB(10 * px + py, 0, 0))
            << "origin " << k.org.x << "," << k.org.y << " at " << x << "," << y;
      }
    }
  }
  POINT old;
  testing::Canvas c(1, 1);
  SetBrushOrgEx(c.dc(), 5, 6, nullptr);
  SetBrushOrgEx(c.dc(), 0, 0, &old);
  EXPECT_EQ(old.x, 5);
  EXPECT_EQ(old.y, 6);
  DeleteObject(brush);
}

TEST(FillTest, PixelsOutsideReadInvalidAndWriteNothing) {
  testing::Canvas c(2, 2, kBack);
  const POINT outside[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT_MIN, INT_MAX}};
  for (const POINT& p : outside) {
    EXPECT_EQ(GetPixel(c.dc(), p.x, p.y), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc(), p.x, p.y, kInk), CLR_INVALID);
  }
  EXPECT_EQ(SetPixel(c.dc(), 1, 1, 0xFF000000 | kInk), kInk);  // high byte ignored
  EXPECT_EQ(c.At(1, 1), kInk);
  EXPECT_EQ(c.At(0, 0), kBack);
}

}  // namespace
}  // namespace gdi
