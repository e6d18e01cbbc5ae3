// The picture helpers the painters call: reading files (case-insensitive names, other formats),
// alpha detection, the copies scaled by nearest neighbour and halftone, drawing at own size or
// stretched, FILLRECT with brush 0 and pixel reads that fail.
#include <QImage>

#include <fstream>
#include <vector>

#include "platform/toolkit/qt/load_image.h"
#include "platform/pictures/pictures.h"
#include "tests/gdi/bmp_layout.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::ColourAt;

// A 2 x 2 picture: red, green / blue, white.
gdi::HBITMAP Quad(uint8_t alpha = 0) {
  const uint32_t a = static_cast<uint32_t>(alpha) << 24;
  const uint32_t pixels[4] = {gdi::PixelOf(gdi::RGB(255, 0, 0)) | a, gdi::PixelOf(gdi::RGB(0, 255, 0)),
                              gdi::PixelOf(gdi::RGB(0, 0, 255)), gdi::PixelOf(gdi::RGB(255, 255, 255))};
  return gdi::CreateBitmap(2, 2, 1, 32, pixels);
}

struct Canvas {
  Canvas(int w, int h) : bitmap(gdi::CreateBitmap(w, h, 1, 32, nullptr)), dc(gdi::CreateCompatibleDC(0)) {
    old = gdi::SelectObject(dc, bitmap);
  }
  ~Canvas() {
    gdi::SelectObject(dc, old);
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }
  gdi::HBITMAP bitmap;
  gdi::HDC dc;
  gdi::HGDIOBJ old;
};

TEST(Pictures, HasAlphaOnlyWithANonZeroFourthByte) {
  const gdi::HBITMAP plain = Quad();
  const gdi::HBITMAP alpha = Quad(1);
  EXPECT_FALSE(tk::HASALPHA(plain));
  EXPECT_TRUE(tk::HASALPHA(alpha));
  EXPECT_FALSE(tk::HASALPHA(0));
  gdi::DeleteObject(plain);
  gdi::DeleteObject(alpha);
}

TEST(Pictures, ResizeImgMakesANearestNeighbourCopyAndKeepsTheSource) {
  const gdi::HBITMAP src = Quad();
  const gdi::HBITMAP big = tk::RESIZEIMG(src, 4, 4);
  ASSERT_NE(big, 0u);
  EXPECT_EQ(tk::BitmapSize(big).width, 4);
  EXPECT_EQ(ColourAt(big, 1, 1), gdi::RGB(255, 0, 0));
  EXPECT_EQ(ColourAt(big, 3, 3), gdi::RGB(255, 255, 255));
  EXPECT_EQ(tk::BitmapSize(src).width, 2);
  EXPECT_EQ(tk::RESIZEIMG(src, 0, 4), 0u);
  gdi::DeleteObject(big);
  gdi::DeleteObject(src);
}

TEST(Pictures, PalBmpDrawCopiesAtOwnSizeAndStretchesOtherwise) {
  const gdi::HBITMAP src = Quad();
  struct Case {
    int w, h;
    int x, y;  // a canvas pixel
    gdi::COLORREF expected;
  } cases[] = {
      {0, 0, 1, 1, gdi::RGB(255, 255, 255)},  // own size
      {2, 2, 2, 2, 0},                         // own size: nothing beyond it
      {4, 4, 3, 3, gdi::RGB(255, 255, 255)},  // stretched
      {4, 4, 1, 0, gdi::RGB(255, 0, 0)},
  };
  for (const Case& c : cases) {
    Canvas canvas(4, 4);
    tk::PALBMPDRAW(canvas.dc, 0, 0, src, 0, c.w, c.h);
    EXPECT_EQ(ColourAt(canvas.bitmap, c.x, c.y), c.expected) << c.w << " " << c.x << "," << c.y;
  }
  gdi::DeleteObject(src);
}

TEST(Pictures, FillRectWithBrushZeroPaintsNothingAndBadPixelsReadMinusOne) {
  Canvas canvas(3, 3);
  tk::FILLRECT(canvas.dc, {0, 0, 3, 3}, 0);
  EXPECT_EQ(tk::GETPIXEL(canvas.dc, 1, 1), 0);
  const gdi::HBRUSH red = gdi::CreateSolidBrush(255);
  tk::FILLRECT(canvas.dc, {1, 0, 2, 3}, red);  // row 1 only: bottom excluded
  gdi::DeleteObject(red);
  EXPECT_EQ(tk::GETPIXEL(canvas.dc, 2, 1), 255);
  EXPECT_EQ(tk::GETPIXEL(canvas.dc, 2, 2), 0);
  EXPECT_EQ(tk::GETPIXEL(canvas.dc, 3, 0), -1);
}

TEST(Pictures, ReadBitmapFindsFilesWhateverTheCaseAndFiLoadImgTakesOtherFormats) {
  tk_test::TempFolder folder;
  const gdi::HBITMAP src = Quad();
  ASSERT_EQ(gdi::SaveBmpFile(folder.File("paint.bmp"), src, 24).code(), rt::Code::kOk);
  gdi::DeleteObject(src);
  const gdi::HBITMAP read = tk::READBITMAP(0, folder.File("Paint.Bmp"));
  ASSERT_NE(read, 0u);
  EXPECT_EQ(ColourAt(read, 0, 1), gdi::RGB(0, 0, 255));
  gdi::DeleteObject(read);
  EXPECT_EQ(tk::READBITMAP(0, folder.File("none.bmp")), 0u);

  QImage jpeg(3, 2, QImage::Format_RGB32);
  jpeg.fill(QColor(0, 0, 0));
  ASSERT_TRUE(jpeg.save(QString::fromStdString(folder.File("picture3.png"))));
  const gdi::HBITMAP loaded = tk::FILOADIMG(folder.File("Picture3.png"));
  ASSERT_NE(loaded, 0u);
  EXPECT_EQ(tk::BitmapSize(loaded).width, 3);
  EXPECT_FALSE(tk::HASALPHA(loaded));  // an opaque picture carries no alpha
  gdi::DeleteObject(loaded);
  EXPECT_EQ(tk::FILOADIMG(folder.File("missing.jpg")), 0u);
}

TEST(Pictures, ABmpFileOurReaderRefusesIsNoPictureToAnyReader) {
  gdi::testing::BmpLayout cut;  // 100 x 100 of 24 bits with one row's worth of bytes
  cut.width = 100;
  cut.height = 100;
  cut.pixels = {1, 2, 3, 0};
  const std::vector<uint8_t> files[] = {
      gdi::testing::Build(gdi::testing::ClaimsRle8(16384, 16384)),  // about 1 KB
      gdi::testing::Build(cut),
  };
  tk_test::TempFolder folder;
  const size_t live = gdi::LiveObjectCount();
  for (const std::vector<uint8_t>& f : files) {
    {
      std::ofstream out(folder.File("marble.bmp"), std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
    }
    EXPECT_EQ(tk::READBITMAP(0, folder.File("Marble.bmp")), 0u) << f.size();
    EXPECT_EQ(tk::FILOADIMG(folder.File("Marble.bmp")), 0u) << f.size();  // not handed on
  }
  EXPECT_EQ(gdi::LiveObjectCount(), live);
}

}  // namespace
