#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/toolkit/boxes.h"
#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/say.h"
#include "platform/toolkit/rc_template.h"
#include "render/gradient_fill.h"
#include "controlpaint/wd_backgrd.h"
#include "tests/gdi/bmp_layout.h"
#include "tests/controlpaint/bad_pictures.h"

namespace controlpaint {
namespace {

namespace fs = std::filesystem;

QApplication& App() {
  static int argc = 1;
  static char name[] = "render_controls_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

tk::RcDialog Template() {
  auto file = tk::ParseRc(
      "W DIALOG 0, 0, 60, 40\nSTYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\nBEGIN\n"
      "    CONTROL \"a\", 10, \"Static\", SS_LEFT | WS_CHILD | WS_VISIBLE, 2, 2, 20, 8\n"
      "    CONTROL \"b\", 20, \"Static\", SS_LEFT | WS_CHILD | WS_VISIBLE, 2, 12, 20, 8\nEND\n");
  EXPECT_TRUE(file.ok());
  return *file->Dialog("W");
}

class WdBackgrdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dir_ = fs::temp_directory_path() / ("wd_backgrd_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    sys_ = dir_.string() + "/";
  }
  void TearDown() override { fs::remove_all(dir_); }
  void WritePicture(const std::string& name, gdi::COLORREF c) {
    const gdi::HBITMAP bmp = gdi::CreateBitmap(4, 4, 1, 32, nullptr);
    const gdi::PixelView px = gdi::GetBitmapPixels(bmp);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) px.Row(y)[x] = gdi::PixelOf(x == 0 && y == 0 ? 0 : c);
    ASSERT_EQ(gdi::SaveBmpFile(sys_ + name, bmp, 24).code(), rt::Code::kOk);
    gdi::DeleteObject(bmp);
  }
  fs::path dir_;
  std::string sys_;
  tk::ScopedScriptedBoxes boxes_;
};

TEST_F(WdBackgrdTest, TiledPictureRepeatsAndASecondOneReplacesIt) {
  WritePicture("Marble.bmp", 0x00FF00);
  WritePicture("Brick.bmp", 0x0000FF);
  tk::TDialog dlg(Template(), "t");
  WD_BACKGRD(sys_, dlg, {.nMode = kBackTiled, .cImgFile = "marble.BMP"});
  ASSERT_NE(dlg.oBrush(), nullptr);
  tk::TBrush* first = dlg.oBrush();
  EXPECT_EQ(first->nCount(), 1);  // only the window holds it
  dlg.PaintNow();
  const gdi::PixelView px = gdi::GetBitmapPixels(dlg.PaintBitmap());
  EXPECT_EQ(gdi::ColorOf(px.Row(4)[4]), 0u);  // the corner pixel of the second tile
  EXPECT_EQ(gdi::ColorOf(px.Row(5)[6]), 0x00FF00u);
  WD_BACKGRD(sys_, dlg, {.nMode = kBackTiled, .cImgFile = "Brick.bmp"});
  EXPECT_NE(dlg.oBrush(), first);
  EXPECT_EQ(dlg.oBrush()->nCount(), 1);
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(WdBackgrdTest, MissingPictureAlertsAndKeepsTheBrush) {
  tk::TDialog dlg(Template(), "t");
  WD_BACKGRD(sys_, dlg, {.nMode = kBackSolid, .nClr1 = 255});
  tk::TBrush* solid = dlg.oBrush();
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(gdi::GetBrushColor(solid->hBrush()), 255u);
  WD_BACKGRD(sys_, dlg, {.nMode = kBackTiled, .cImgFile = "Marble.bmp"});
  WD_BACKGRD(sys_, dlg, {.nMode = kBackStretched});
  EXPECT_EQ(dlg.oBrush(), solid);
  ASSERT_EQ(boxes_.Shown().size(), 2u);
  EXPECT_EQ(boxes_.Shown()[0].kind, tk::BoxKind::Alert);
  EXPECT_EQ(boxes_.Shown()[0].text, "File : Marble.bmp\r\ndoes not exist\r\nto create brush !");
  EXPECT_EQ(boxes_.Shown()[0].title, "ATTENTION");
  EXPECT_EQ(boxes_.Shown()[1].text, "File : Picture3.jpg\r\ndoes not exist\r\nto create brush !");
  for (int mode : {0, -1, 5}) {
    WD_BACKGRD(sys_, dlg, {.nMode = mode, .nClr1 = 0});
    EXPECT_EQ(dlg.oBrush(), solid) << mode;
  }
}

// A tiled or stretched picture that is there but no picture is told as what it is, in the
// missing one's words, and the window keeps its brush, as for a missing one.
TEST_F(WdBackgrdTest, UnreadablePictureIsToldForWhatItIsAndKeepsTheBrush) {
  tk::TDialog dlg(Template(), "t");
  WD_BACKGRD(sys_, dlg, {.nMode = kBackSolid, .nClr1 = 255});
  tk::TBrush* solid = dlg.oBrush();
  struct Mode {
    int nMode;
    const char* file;
  };
  for (const Mode& m : {Mode{kBackTiled, "Marble.bmp"}, Mode{kBackStretched, "Picture3.jpg"}}) {
    for (const controlpaint_test::BadPicture& bad : controlpaint_test::BadPictures()) {
      SCOPED_TRACE(std::string(m.file) + " " + bad.kind);
      fs::remove_all(dir_ / m.file);
      bad.make(dir_ / m.file);
      boxes_.Clear();
      WD_BACKGRD(sys_, dlg, {.nMode = m.nMode, .cImgFile = "Marble.bmp"});
      EXPECT_EQ(dlg.oBrush(), solid);
      ASSERT_EQ(boxes_.Shown().size(), 1u);
      EXPECT_EQ(boxes_.Shown()[0].kind, tk::BoxKind::Alert);
      EXPECT_EQ(boxes_.Shown()[0].text, "File : " + std::string(m.file) + "\r\n" + bad.words + "\r\nto create brush !");
      EXPECT_EQ(boxes_.Shown()[0].title, "ATTENTION");
    }
  }
}

TEST_F(WdBackgrdTest, StretchedPictureFillsTheOuterSize) {
  WritePicture("Picture3.jpg", 0x00FF00);  // any picture format FILOADIMG reads
  tk::TDialog dlg(Template(), "t");
  WD_BACKGRD(sys_, dlg, {.nMode = kBackStretched});
  ASSERT_NE(dlg.oBrush(), nullptr);
  const gdi::PixelView pattern = gdi::GetBrushPattern(dlg.oBrush()->hBrush());
  EXPECT_EQ(pattern.width, dlg.nWidth());
  EXPECT_EQ(pattern.height, dlg.nHeight());
  EXPECT_EQ(gdi::ColorOf(pattern.Row(pattern.height - 1)[pattern.width - 1]), 0x00FF00u);
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(WdBackgrdTest, GradientBrushIsSharedWithTransparentControls) {
  tk::TDialog dlg(Template(), "t");
  auto* clear = new tk::TSay(dlg, 10, "a");
  auto* opaque = new tk::TSay(dlg, 20, "b");
  clear->lTransparent = true;
  opaque->lTransparent = false;
  WD_BACKGRD(sys_, dlg, {.nMode = kBackGradient, .nClr1 = 255, .nClr2 = 16777215, .nPos = 0.5, .lDirect = true});
  ASSERT_NE(dlg.oBrush(), nullptr);
  EXPECT_EQ(clear->oBrush(), dlg.oBrush());
  EXPECT_EQ(opaque->oBrush(), nullptr);
  EXPECT_EQ(dlg.oBrush()->nCount(), 2);
  // The pattern is the window's outer size, painted as GRADIENTFILL paints it.
  const gdi::PixelView pattern = gdi::GetBrushPattern(dlg.oBrush()->hBrush());
  EXPECT_EQ(pattern.width, dlg.nWidth());
  EXPECT_EQ(pattern.height, dlg.nHeight());
  const gdi::HDC dc = gdi::CreateCompatibleDC(0);
  const gdi::HBITMAP expected = gdi::CreateBitmap(dlg.nWidth(), dlg.nHeight(), 1, 32, nullptr);
  const gdi::HGDIOBJ old = gdi::SelectObject(dc, expected);
  render::GRADIENTFILL(dc, 0, 0, dlg.nHeight(), dlg.nWidth(), render::TwoStep(0.5, 255, 16777215), true);
  for (int y : {0, dlg.nHeight() / 3, dlg.nHeight() / 2, dlg.nHeight() - 1}) {
    EXPECT_EQ(gdi::ColorOf(pattern.Row(y)[3]), gdi::GetPixel(dc, 3, y)) << y;
  }
  gdi::SelectObject(dc, old);
  gdi::DeleteObject(expected);
  gdi::DeleteDC(dc);
}

}  // namespace
}  // namespace controlpaint
