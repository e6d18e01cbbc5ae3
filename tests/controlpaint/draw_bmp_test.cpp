#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/gdi/gdi.h"
#include "controlpaint/draw_bmp.h"
#include "render/gradient_fill.h"
#include "tests/controlpaint/bad_pictures.h"

namespace controlpaint {
namespace {

namespace fs = std::filesystem;

constexpr gdi::COLORREF kBack = 0x123456;

// A memory DC of w x h filled with kBack, standing for a control's face before it paints.
class Face {
 public:
  Face(int w, int h) : w_(w), h_(h) {
    dc_ = gdi::CreateCompatibleDC(0);
    bmp_ = gdi::CreateBitmap(w, h, 1, 32, nullptr);
    old_ = gdi::SelectObject(dc_, bmp_);
    const gdi::HBRUSH b = gdi::CreateSolidBrush(kBack);
    const gdi::RECT r{0, 0, w, h};
    gdi::FillRect(dc_, &r, b);
    gdi::DeleteObject(b);
  }
  ~Face() {
    gdi::SelectObject(dc_, old_);
    gdi::DeleteObject(bmp_);
    gdi::DeleteDC(dc_);
  }
  gdi::HDC dc() const { return dc_; }
  gdi::COLORREF At(int x, int y) const { return gdi::GetPixel(dc_, x, y); }
  // True when every pixel of the rectangle holds kBack.
  bool Untouched(int x0, int y0, int x1, int y1) const {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (At(x, y) != kBack) return false;
    return true;
  }
  int w() const { return w_; }
  int h() const { return h_; }

 private:
  int w_, h_;
  gdi::HDC dc_;
  gdi::HBITMAP bmp_;
  gdi::HGDIOBJ old_;
};

tk::Rect Client(int w, int h) { return {0, 0, h, w}; }

class DrawBmpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("draw_bmp_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    sys_ = dir_.string() + "/";
    { Face warm(1, 1); }  // the raster makes its stock objects on first use
    gdi::ReleaseDC(0, gdi::GetDC(0));
    objects_ = gdi::LiveObjectCount();
  }
  void TearDown() override {
    EXPECT_EQ(gdi::LiveObjectCount(), objects_) << "the painter leaves no object behind";
    fs::remove_all(dir_);
  }
  // A picture file of w x h in one colour (per-pixel alpha in the fourth byte when given).
  void WritePicture(const std::string& name, int w, int h, gdi::COLORREF c, int alpha = -1) {
    const gdi::HBITMAP bmp = gdi::CreateBitmap(w, h, 1, 32, nullptr);
    const gdi::PixelView px = gdi::GetBitmapPixels(bmp);
    const uint32_t word = gdi::PixelOf(c) | (alpha < 0 ? 0u : static_cast<uint32_t>(alpha) << 24);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px.Row(y)[x] = word;
    ASSERT_EQ(gdi::SaveBmpFile(sys_ + name, bmp, alpha < 0 ? 24 : 32).code(), rt::Code::kOk);
    gdi::DeleteObject(bmp);
  }

  fs::path dir_;
  std::string sys_;
  size_t objects_ = 0;
};

TEST_F(DrawBmpTest, SolidFillsExactlyTheClientArea) {
  Face face(40, 30);
  EXPECT_FALSE(DRAW_BMP(sys_, Client(30, 20), face.dc(), {.nMode = kDrawSolid, .nClr1 = 0x00FF00}));
  EXPECT_EQ(face.At(0, 0), 0x00FF00u);
  EXPECT_EQ(face.At(29, 19), 0x00FF00u);
  EXPECT_TRUE(face.Untouched(30, 0, 40, 30));
  EXPECT_TRUE(face.Untouched(0, 20, 40, 30));
}

TEST_F(DrawBmpTest, GradientIsTheMirroredPair) {
  struct Case {
    double pos;
    bool vertical;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{0.5, false}}) {
    SCOPED_TRACE(c.pos);
    Face face(24, 60), expected(24, 60);
    DRAW_BMP(sys_, Client(24, 60), face.dc(),
             {.nMode = kDrawGradient, .nClr1 = 255, .nClr2 = 16777215, .lDirect = c.vertical, .nPos = c.pos});
    render::GRADIENTFILL(expected.dc(), 0, 0, 60, 24, render::TwoStep(c.pos, 255, 16777215), c.vertical);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 24; ++x) ASSERT_EQ(face.At(x, y), expected.At(x, y)) << x << "," << y;
  }
  // Position 0, vertical: white at the top running toward the colour at the bottom.
  Face bar(10, 100);
  DRAW_BMP(sys_, Client(10, 100), bar.dc(),
           {.nMode = kDrawGradient, .nClr1 = 255, .nClr2 = 16777215, .lDirect = true, .nPos = 0});
  EXPECT_EQ(bar.At(5, 0), 16777215u);
  EXPECT_GT(gdi::GetRValue(bar.At(5, 99)), 250);
  EXPECT_LT(gdi::GetGValue(bar.At(5, 99)), 10);
}

TEST(FitPicture, Examples) {
  struct Case {
    int pw, ph, w, h;
  };
  const Case cases[] = {
      {120, 80, 120, 80}, {400, 300, 200, 150}, {100, 300, 66, 200},
      {300, 100, 200, 66}, {200, 400, 100, 200}, {200, 200, 200, 200},
  };
  for (const auto& c : cases) {
    const FitSize fit = FitPicture(200, 200, c.pw, c.ph);
    EXPECT_EQ(fit.width, c.w) << c.pw << "x" << c.ph;
    EXPECT_EQ(fit.height, c.h) << c.pw << "x" << c.ph;
  }
}

TEST_F(DrawBmpTest, SmallPictureKeepsItsSizeAtTheCorner) {
  WritePicture("Logo.bmp", 12, 8, 0x0000FF);
  Face face(30, 20);
  EXPECT_FALSE(DRAW_BMP(sys_, Client(30, 20), face.dc(), {.nMode = kDrawPicture, .cImgFile = "logo.BMP"}));
  EXPECT_EQ(face.At(0, 0), 0x0000FFu);
  EXPECT_EQ(face.At(11, 7), 0x0000FFu);
  EXPECT_TRUE(face.Untouched(12, 0, 30, 20));
  EXPECT_TRUE(face.Untouched(0, 8, 30, 20));
}

TEST_F(DrawBmpTest, TallPictureIsShrunkToTheHeight) {
  WritePicture("Tall.bmp", 30, 60, 0x00FF00);  // as wide as the control, twice as tall
  Face face(30, 30);
  DRAW_BMP(sys_, Client(30, 30), face.dc(), {.nMode = kDrawPicture, .cImgFile = "Tall.bmp"});
  EXPECT_EQ(face.At(14, 29), 0x00FF00u);
  EXPECT_TRUE(face.Untouched(15, 0, 30, 30));
}

TEST_F(DrawBmpTest, AlphaPictureIsBlended) {
  WritePicture("Glass.bmp", 10, 10, 0x000000, 1);  // nearly transparent black, premultiplied
  Face face(10, 10);
  DRAW_BMP(sys_, Client(10, 10), face.dc(), {.nMode = kDrawPicture, .cImgFile = "Glass.bmp"});
  const gdi::COLORREF c = face.At(5, 5);
  EXPECT_NEAR(gdi::GetRValue(c), gdi::GetRValue(kBack), 1);
  EXPECT_NEAR(gdi::GetGValue(c), gdi::GetGValue(kBack), 1);
  EXPECT_NEAR(gdi::GetBValue(c), gdi::GetBValue(kBack), 1);
}

TEST_F(DrawBmpTest, MissingPictureGivesTheAlertAndDrawsNothing) {
  Face face(20, 20);
  const auto alert = DRAW_BMP(sys_, Client(20, 20), face.dc(), {.nMode = kDrawPicture, .cImgFile = "Logo.bmp"});
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->text, "File : Logo.bmp\r\ndoes not exist\r\nto show Image !");
  EXPECT_EQ(alert->title, "ATTENTION");
  EXPECT_TRUE(face.Untouched(0, 0, 20, 20));
}

// A "Logo.bmp" that is there but no picture is told as what it is, in the missing one's words.
TEST_F(DrawBmpTest, UnreadablePictureDrawsNothingAndIsToldForWhatItIs) {
  for (const controlpaint_test::BadPicture& bad : controlpaint_test::BadPictures()) {
    SCOPED_TRACE(bad.kind);
    fs::remove_all(dir_ / "Logo.bmp");
    bad.make(dir_ / "Logo.bmp");
    Face face(20, 20);
    const auto alert = DRAW_BMP(sys_, Client(20, 20), face.dc(), {.nMode = kDrawPicture, .cImgFile = "Logo.bmp"});
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text, "File : Logo.bmp\r\n" + std::string(bad.words) + "\r\nto show Image !");
    EXPECT_EQ(alert->title, "ATTENTION");
    EXPECT_TRUE(face.Untouched(0, 0, 20, 20));
  }
}

TEST_F(DrawBmpTest, OtherModesPaintNothing) {
  WritePicture("Logo.bmp", 5, 5, 0x0000FF);
  for (int mode : {0, -1, 4, 99}) {
    Face face(20, 20);
    EXPECT_FALSE(DRAW_BMP(sys_, Client(20, 20), face.dc(),
                          {.nMode = mode, .nClr1 = 255, .nClr2 = 0, .cImgFile = "Logo.bmp"}));
    EXPECT_TRUE(face.Untouched(0, 0, 20, 20)) << mode;
  }
}

TEST_F(DrawBmpTest, ClientLargerThanTheContextStaysInside) {
  WritePicture("Big.bmp", 300, 300, 0x0000FF, 255);
  for (int mode : {1, 2, 3}) {
    Face face(16, 12);
    DRAW_BMP(sys_, Client(400, 300), face.dc(),
             {.nMode = mode, .nClr1 = 0x0000FF, .nClr2 = 0x0000FF, .nPos = 0.5, .cImgFile = "Big.bmp"});
    EXPECT_EQ(face.At(15, 11), 0x0000FFu) << mode;
  }
}

}  // namespace
}  // namespace controlpaint
