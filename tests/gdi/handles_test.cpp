#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/gdi/canvas.h"

namespace gdi {
namespace {

TEST(HandlesTest, StaleAndWrongKindHandlesAreRefused) {
  GetStockObject(WHITE_BRUSH);  // the stock objects are made on first use
  const size_t live = LiveObjectCount();
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_NE(brush, 0u);
  EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));  // already gone
  // The slot is reused, but the old handle does not name the new object.
  HBITMAP bmp = CreateBitmap(2, 2, 1, 32, nullptr);
  EXPECT_NE(bmp, brush);
  EXPECT_EQ(GetObjectType(brush), 0u);
  {
    testing::Canvas c(4, 4, RGB(9, 9, 9));
    RECT r{0, 0, 4, 4};
    EXPECT_EQ(FillRect(c.dc(), &r, brush), 0);
    EXPECT_EQ(FillRect(c.dc(), &r, bmp), 0);  // a bitmap is no brush
    EXPECT_EQ(c.At(0, 0), RGB(9, 9, 9));
  }
  EXPECT_EQ(SelectObject(bmp, bmp), 0u);  // a bitmap is no DC
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_EQ(LiveObjectCount(), live);
  EXPECT_EQ(GetObjectType(0), 0u);
}

TEST(HandlesTest, SelectionRules) {
  HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
  HBITMAP bmp = CreateCompatibleBitmap(a, 3, 2);
  HGDIOBJ stock = SelectObject(a, bmp);
  ASSERT_NE(stock, 0u);
  EXPECT_EQ(GetObjectType(stock), OBJ_BITMAP);
  EXPECT_EQ(SelectObject(b, bmp), 0u);   // one DC at a time
  EXPECT_FALSE(DeleteObject(bmp));       // still selected
  EXPECT_EQ(GetCurrentObject(a, OBJ_BITMAP), bmp);
  EXPECT_EQ(SelectObject(a, stock), bmp);
  EXPECT_NE(SelectObject(b, bmp), 0u);
  EXPECT_TRUE(DeleteDC(b));              // releases the bitmap
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_TRUE(DeleteDC(a));
  EXPECT_FALSE(DeleteDC(a));
}

TEST(HandlesTest, SizesAndSizeLimits) {
  HBITMAP bmp = CreateBitmap(7, 5, 1, 32, nullptr);
  BITMAP bm;
  ASSERT_EQ(GetObject(bmp, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 7);
  EXPECT_EQ(bm.bmHeight, 5);
  EXPECT_EQ(bm.bmWidthBytes, 28);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(GetObject(bmp, 4, &bm), 0);
  DeleteObject(bmp);
  struct Case {
    int w, h;
    unsigned planes, bpp;
  };
  const Case refused[] = {{0, 5, 1, 32}, {5, -1, 1, 32}, {1 << 16, 1 << 16, 1, 32},
                          {4, 4, 2, 32}, {4, 4, 1, 24}};
  for (const Case& c : refused)
    EXPECT_EQ(CreateBitmap(c.w, c.h, c.planes, c.bpp, nullptr), 0u) << c.w << "x" << c.h;
  // A bitmap a painter fills at once holds what it wrote; no size the raster refuses is painted.
  const HBITMAP painted = CreateBitmapPainted(3, 2, [](const PixelView& v) {
    for (int y = 0; y < v.height; ++y)
      for (int x = 0; x < v.width; ++x) v.Row(y)[x] = PixelOf(RGB(x, y, 7));
  });
  EXPECT_EQ(ColorOf(GetBitmapPixels(painted).Row(1)[2]), RGB(2, 1, 7));
  DeleteObject(painted);
  bool called = false;
  EXPECT_EQ(CreateBitmapPainted(0, 5, [&](const PixelView&) { called = true; }), 0u);
  EXPECT_EQ(CreateBitmapPainted(1 << 16, 1 << 16, [&](const PixelView&) { called = true; }), 0u);
  EXPECT_FALSE(called);
}

TEST(HandlesTest, ScreenDcAndDibSection) {
  HDC screen = GetDC(0);
  ASSERT_NE(screen, 0u);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_EQ(GetPixel(screen, 0, 0), CLR_INVALID);
  EXPECT_FALSE(DeleteDC(screen));
  EXPECT_EQ(ReleaseDC(0, screen), 1);

  // Bottom-up and top-down sections: the bits are laid out as the header says.
  for (int sign : {1, -1}) {
    BITMAPINFOHEADER info;
    info.biWidth = 2;
    info.biHeight = 3 * sign;
    void* bits = nullptr;
    HBITMAP sec = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits);
    ASSERT_NE(sec, 0u);
    ASSERT_NE(bits, nullptr);
    static_cast<uint32_t*>(bits)[0] = PixelOf(RGB(10, 20, 30));  // first row in memory
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, sec);
    const int row = sign > 0 ? 2 : 0;
    EXPECT_EQ(GetPixel(dc, 0, row), RGB(10, 20, 30)) << sign;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(sec);
  }
  BITMAPINFOHEADER bad;
  bad.biWidth = 2;
  bad.biHeight = 2;
  bad.biBitCount = 24;
  void* bits = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(0, &bad, DIB_RGB_COLORS, &bits), 0u);
  EXPECT_EQ(bits, nullptr);
}

}  // namespace
}  // namespace gdi
