#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/gdi.h"
#include "tests/gdi/canvas.h"

namespace gdi {
namespace {

constexpr COLORREF kBack = RGB(7, 7, 7);

// Source pixel (x, y) has red x and green y.
void Gradient(testing::Canvas& c, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixel(c.dc(), x, y, RGB(x, y, 0));
}

TEST(BlitTest, BitBltClipsToBothBitmaps) {
  struct Case {
    int x, y, cx, cy, sx, sy;
  };
  const Case cases[] = {
      {0, 0, 4, 3, 0, 0},     {2, 1, 10, 10, 0, 0},   {-2, -1, 4, 3, 0, 0},
      {0, 0, 4, 3, -2, -2},   {0, 0, 4, 3, 3, 2},     {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
      {1, 1, 2, 2, INT_MAX, 0}, {0, 0, -3, 2, 0, 0},
  };
  testing::Canvas src(5, 4);
  Gradient(src, 5, 4);
  for (const Case& k : cases) {
    testing::Canvas dst(4, 3, kBack);
    EXPECT_TRUE(BitBlt(dst.dc(), k.x, k.y, k.cx, k.cy, src.dc(), k.sx, k.sy, SRCCOPY));
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        int64_t sx = int64_t{x} - k.x + k.sx, sy = int64_t{y} - k.y + k.sy;
        bool in_dst = x >= k.x && x < int64_t{k.x} + k.cx && y >= k.y &&
                      y < int64_t{k.y} + k.cy;
        bool in_src = sx >= 0 && sx < 5 && sy >= 0 && sy < 4;
        COLORREF want = in_dst && in_src ? RGB(sx, sy, 0) : kBack;
        EXPECT_EQ(dst.At(x, y), want) << k.x << "," << k.y << " at " << x << "," << y;
      }
    }
  }
}

TEST(BlitTest, BitBltWithinOneBitmapAndPatternRops) {
  testing::Canvas c(4, 4);
  Gradient(c, 4, 4);
  BitBlt(c.dc(), 1, 1, 3, 3, c.dc(), 0, 0, SRCCOPY);  // overlapping copy
  EXPECT_EQ(c.At(3, 3), RGB(2, 2, 0));
  EXPECT_EQ(c.At(1, 1), RGB(0, 0, 0));
  BitBlt(c.dc(), 0, 0, 2, 1, 0, 0, 0, WHITENESS);
  EXPECT_EQ(c.At(1, 0), RGB(255, 255, 255));
  HBRUSH b = CreateSolidBrush(RGB(0, 0, 99));
  HGDIOBJ old = SelectObject(c.dc(), b);
  BitBlt(c.dc(), 3, 0, 5, 1, 0, 0, 0, PATCOPY);
  EXPECT_EQ(c.At(3, 0), RGB(0, 0, 99));
  EXPECT_EQ(c.At(2, 0), RGB(2, 0, 0));
  SelectObject(c.dc(), old);
  DeleteObject(b);
}

TEST(BlitTest, StretchColorOnColorTakesTheNearestPixel) {
  testing::Canvas src(2, 2);
  Gradient(src, 2, 2);
  testing::Canvas dst(4, 4, kBack);
  SetStretchBltMode(dst.dc(), COLORONCOLOR);
  EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 2, 2, SRCCOPY));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, y), RGB(x / 2, y / 2, 0));
  // Shrinking 4 to 2 takes the pixel under each target centre; a negative width mirrors.
  testing::Canvas big(4, 1);
  Gradient(big, 4, 1);
  testing::Canvas small(2, 1, kBack);
  SetStretchBltMode(small.dc(), COLORONCOLOR);
  StretchBlt(small.dc(), 0, 0, 2, 1, big.dc(), 0, 0, 4, 1, SRCCOPY);
  EXPECT_EQ(small.At(0, 0), RGB(1, 0, 0));
  EXPECT_EQ(small.At(1, 0), RGB(3, 0, 0));
  // The mirror samples the reversed source {3, 2, 1, 0} the same way.
  StretchBlt(small.dc(), 2, 0, -2, 1, big.dc(), 0, 0, 4, 1, SRCCOPY);
  EXPECT_EQ(small.At(0, 0), RGB(2, 0, 0));
  EXPECT_EQ(small.At(1, 0), RGB(0, 0, 0));
}

TEST(BlitTest, StretchHalftoneAveragesAndClips) {
  testing::Canvas src(4, 1);
  SetPixel(src.dc(), 0, 0, RGB(0, 0, 0));
  SetPixel(src.dc(), 1, 0, RGB(100, 0, 0));
  SetPixel(src.dc(), 2, 0, RGB(200, 0, 0));
  SetPixel(src.dc(), 3, 0, RGB(250, 0, 0));
  testing::Canvas dst(2, 1, kBack);
  SetStretchBltMode(dst.dc(), HALFTONE);
  StretchBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, 4, 1, SRCCOPY);
  EXPECT_EQ(dst.At(0, 0), RGB(50, 0, 0));
  EXPECT_EQ(dst.At(1, 0), RGB(225, 0, 0));
  // Enlarging blends between neighbours; ends keep the edge pixels.
  testing::Canvas two(2, 1);
  SetPixel(two.dc(), 1, 0, RGB(200, 0, 0));
  testing::Canvas wide(4, 1, kBack);
  SetStretchBltMode(wide.dc(), HALFTONE);
  StretchBlt(wide.dc(), 0, 0, 4, 1, two.dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(wide.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(wide.At(1, 0), RGB(50, 0, 0));
  EXPECT_EQ(wide.At(2, 0), RGB(150, 0, 0));
  EXPECT_EQ(wide.At(3, 0), RGB(200, 0, 0));
  // Huge and out-of-range rectangles write only inside the target and read only the source.
  for (int mode : {COLORONCOLOR, HALFTONE}) {
    testing::Canvas d(3, 3, kBack);
    SetStretchBltMode(d.dc(), mode);
    EXPECT_TRUE(StretchBlt(d.dc(), -1000000, -5, INT_MAX, 40, src.dc(), -3, 0, 9, 1, SRCCOPY));
    EXPECT_TRUE(StretchBlt(d.dc(), 0, 0, 3, 3, src.dc(), 0, 0, INT_MAX, INT_MAX, SRCCOPY));
    EXPECT_TRUE(StretchBlt(d.dc(), 0, 0, 3, 3, src.dc(), 50, 50, 2, 2, SRCCOPY));
  }
}

TEST(BlitTest, AlphaBlendPremultipliedAndConstant) {
  struct Case {
    uint32_t src_word;  // B, G, R, A
    uint8_t constant;
    uint8_t format;
    COLORREF dst, want;
  };
  const Case cases[] = {
      // Opaque source replaces; a transparent premultiplied source leaves the target.
      {0xFF0000FF, 255, AC_SRC_ALPHA, RGB(0, 200, 0), RGB(0, 0, 255)},
      {0x00000000, 255, AC_SRC_ALPHA, RGB(0, 200, 0), RGB(0, 200, 0)},
      // Half alpha, premultiplied red 128: 128 + 200 * 127 / 255.
      {0x80800000, 255, AC_SRC_ALPHA, RGB(200, 0, 0), RGB(228, 0, 0)},
      // Constant alpha only: 100 * 51 / 255 + 0.
      {0x00640000, 51, 0, RGB(0, 0, 0), RGB(20, 0, 0)},
      // Both: the source is scaled by the constant first.
      {0xFF00FF00, 128, AC_SRC_ALPHA, RGB(0, 0, 0), RGB(0, 128, 0)},
  };
  for (const Case& k : cases) {
    testing::Canvas src(1, 1), dst(1, 1, k.dst);
    GetDCPixels(src.dc()).Row(0)[0] = k.src_word;
    EXPECT_TRUE(AlphaBlend(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, 1, 1,
                           BLENDFUNCTION{AC_SRC_OVER, 0, k.constant, k.format}));
    EXPECT_EQ(dst.At(0, 0), k.want) << std::hex << k.src_word;
  }
  testing::Canvas src(2, 2), dst(3, 3, kBack);
  BLENDFUNCTION opaque{AC_SRC_OVER, 0, 255, 0};
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 2, 2, src.dc(), 1, 1, 2, 2, opaque));  // source out
  EXPECT_TRUE(AlphaBlend(dst.dc(), 2, 2, 2, 2, src.dc(), 0, 0, 2, 2, opaque));   // target cut
  EXPECT_EQ(dst.At(2, 2), RGB(0, 0, 0));
  EXPECT_EQ(dst.At(1, 1), kBack);
}

}  // namespace
}  // namespace gdi
