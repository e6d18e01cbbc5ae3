#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>
#include <vector>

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

TEST(FillTest, APatternStaysAsItWasMadeWhateverIsDrawnOnItsBitmap) {
  // Each way of drawing on the bitmap after the brush was made, and the brushes made before
  // and after it: each brush shows the bitmap as it stood when the brush was made.
  const std::function<void(HDC, HBITMAP)> draws[] = {
      [](HDC dc, HBITMAP) {
        const RECT r{0, 0, 2, 2};
        const HBRUSH b = CreateSolidBrush(kInk);
        FillRect(dc, &r, b);
        DeleteObject(b);
      },
      [](HDC dc, HBITMAP) { SetPixel(dc, 1, 1, kInk); },
      [](HDC dc, HBITMAP) { BitBlt(dc, 0, 0, 2, 2, 0, 0, 0, WHITENESS); },
      [](HDC dc, HBITMAP) {
        testing::Canvas ink(2, 2, kInk);
        BitBlt(dc, 1, 0, 1, 2, ink.dc(), 0, 0, SRCCOPY);
      },
      [](HDC dc, HBITMAP) { BitBlt(dc, 1, 0, 1, 2, dc, 0, 0, SRCCOPY); },
      [](HDC, HBITMAP bmp) { GetBitmapPixels(bmp).Row(0)[0] = PixelOf(kInk); },
      [](HDC dc, HBITMAP) { GetDCPixels(dc).Row(1)[1] = PixelOf(kInk); },
  };
  for (size_t i = 0; i < std::size(draws); ++i) {
    testing::Canvas c(2, 2, kBack);
    SetPixel(c.dc(), 1, 0, RGB(9, 9, 9));
    const std::vector<COLORREF> before = c.All();
    const HBRUSH first = CreatePatternBrush(c.bitmap());
    const HBRUSH second = CreatePatternBrush(c.bitmap());
    draws[i](c.dc(), c.bitmap());
    const std::vector<COLORREF> after = c.All();
    EXPECT_NE(after, before) << "draw " << i;
    const HBRUSH third = CreatePatternBrush(c.bitmap());
    for (const auto& [brush, want] : {std::pair{first, before}, {second, before}, {third, after}}) {
      testing::Canvas shown(2, 2, 0);
      const RECT all{0, 0, 2, 2};
      FillRect(shown.dc(), &all, brush);
      EXPECT_EQ(shown.All(), want) << "draw " << i;
      DeleteObject(brush);
    }
  }
  // The pattern outlives its bitmap, and a section's pattern is its own although the section
  // is written through the pointer it gave out.
  BITMAPINFOHEADER info;
  info.biWidth = 2;
  info.biHeight = 2;  // bottom-up
  void* bits = nullptr;
  const HBITMAP section = CreateDIBSection(0, &info, DIB_RGB_COLORS, &bits);
  static_cast<uint32_t*>(bits)[0] = PixelOf(kInk);  // the bottom-left pixel
  const HBRUSH brush = CreatePatternBrush(section);
  static_cast<uint32_t*>(bits)[0] = PixelOf(kBack);
  DeleteObject(section);
  const PixelView pattern = GetBrushPattern(brush);
  EXPECT_EQ(ColorOf(pattern.Row(1)[0]), kInk);
  EXPECT_EQ(ColorOf(pattern.Row(0)[0]), 0u);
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
