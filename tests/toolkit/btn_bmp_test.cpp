// Bitmap buttons: the face laid by GRADIENTFILL from the look for the state, hover and press,
// the classic edge, prompts and the action.
#include <QEnterEvent>
#include <QTest>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::ColourAt;
using tk_test::RedAt;
using tk_test::TestTemplate;

constexpr double kHover = 16761992;  // 136, 196, 255
constexpr double kWhite = 16777215;

render::Grad Look(bool over, double c) {
  const double h = over ? kHover : c;
  return {{0.5, h, kWhite}, {0.5, kWhite, h}};
}

class BtnBmpTest : public ::testing::Test {
 protected:
  void SetUp() override { App(); }
};

TEST_F(BtnBmpTest, TwentyPixelFaceRunsBothBandsOfTheLook) {
  tk::TDialog dlg(TestTemplate(), "t");
  auto* btn = new tk::TBtnBmp(dlg, 200);  // 80 x 20 pixels
  ASSERT_EQ(btn->nHeight(), 20);
  btn->bClrGrad = [](bool) { return Look(true, 0); };
  btn->PaintNow();
  // Band 1 ends at line 9.5 (read as 9): its last step paints lines 8 and 9. Band 2 runs to
  // line 20, which lies outside the face.
  const int expected[20] = {136, 149, 162, 175, 188, 202, 215, 228, 241, 241,
                            255, 243, 231, 219, 207, 195, 183, 171, 159, 147};
  for (int y = 0; y < 20; ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(RedAt(btn->PaintBitmap(), 40, y), expected[y]);
  }
}

TEST_F(BtnBmpTest, HoverAndPressSwitchTheLook) {
  tk::TDialog dlg(TestTemplate(), "t");
  auto* btn = new tk::TBtnBmp(dlg, 200);
  const double idle = 6711039;  // 255, 102, 102
  std::vector<bool> asked;
  btn->bClrGrad = [&](bool over) {
    asked.push_back(over);
    return Look(over, idle);
  };
  dlg.Activate({.lModal = false});
  btn->PaintNow();
  EXPECT_EQ(RedAt(btn->PaintBitmap(), 40, 0), 255);  // idle: c = 255, 102, 102 at the top
  EXPECT_EQ(ColourAt(btn->PaintBitmap(), 40, 0), 6711039u);

  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(btn, &enter);
  EXPECT_TRUE(btn->lMOver());
  btn->PaintNow();
  EXPECT_EQ(ColourAt(btn->PaintBitmap(), 40, 0), static_cast<gdi::COLORREF>(kHover));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(btn, &leave);
  btn->PaintNow();
  EXPECT_EQ(ColourAt(btn->PaintBitmap(), 40, 0), 6711039u);

  // Pressed without the mouse over it also shows the hover look.
  QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(5, 5));
  btn->PaintNow();
  EXPECT_EQ(ColourAt(btn->PaintBitmap(), 40, 0), static_cast<gdi::COLORREF>(kHover));
  ASSERT_FALSE(asked.empty());
  EXPECT_TRUE(asked.back());
  QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(5, 5));
  dlg.End();
}

TEST_F(BtnBmpTest, ClickAndMnemonicRunTheAction) {
  tk::TDialog dlg(TestTemplate(), "t");
  int runs = 0;
  auto* btn = new tk::TBtnBmp(dlg, 200, [&] { ++runs; });
  btn->SetPrompt("&Save ");
  dlg.Activate({.lModal = false});
  QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(runs, 1);
  // A press that is released outside the button runs nothing.
  QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(500, 5));
  EXPECT_EQ(runs, 1);
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  QTest::keyClick(&dlg, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(runs, 2);
  dlg.End();
}

TEST_F(BtnBmpTest, SharedMnemonicMovesTheFocusAndClicksNone) {
  tk::TDialog dlg(TestTemplate(), "t");
  std::vector<std::string> runs;
  auto* dark = new tk::TBtnBmp(dlg, tk::At{.nRow = 60, .nCol = 5, .nWidth = 40, .nHeight = 10},
                               [&] { runs.push_back("dark"); });
  dark->SetPrompt(" use &Dark RGB");
  auto* diag = new tk::TBtnBmp(dlg, tk::At{.nRow = 60, .nCol = 50, .nWidth = 40, .nHeight = 10},
                               [&] { runs.push_back("diag"); });
  diag->SetPrompt(" &Diag.  ");
  dlg.Activate({.lModal = false});
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  QTest::keyClick(&dlg, Qt::Key_D, Qt::AltModifier);
  QWidget* first = QApplication::focusWidget();
  ASSERT_TRUE(first == dark || first == diag);
  QTest::keyClick(&dlg, Qt::Key_D, Qt::AltModifier);
  QWidget* second = QApplication::focusWidget();
  EXPECT_TRUE((second == dark || second == diag) && second != first);
  EXPECT_TRUE(runs.empty());
  QTest::keyClick(second, Qt::Key_Space);
  EXPECT_EQ(runs, (std::vector<std::string>{second == dark ? "dark" : "diag"}));
  dlg.End();
}

TEST_F(BtnBmpTest, ClassicStyleDrawsTheEdgeAndFillsInsideIt) {
  tk::TDialog dlg(TestTemplate(), "t");
  auto* btn = new tk::TBtnBmp(dlg, 200);
  btn->Set2007(false);
  const double c = 4194368;  // 64, 0, 64
  btn->bClrGrad = [&](bool over) {
    return over ? Look(true, 0) : render::Grad{{1, c, c}, {1, c, c}};
  };
  btn->PaintNow();
  const gdi::HBITMAP face = btn->PaintBitmap();
  EXPECT_EQ(ColourAt(face, 0, 0), 0xFFFFFFu);    // raised: light above and left
  EXPECT_EQ(ColourAt(face, 79, 19), 0x696969u);  // dark below and right
  for (const auto& [x, y] : {std::pair{1, 1}, {78, 18}, {40, 10}}) {
    EXPECT_EQ(ColourAt(face, x, y), static_cast<gdi::COLORREF>(c)) << x << "," << y;
  }
}

TEST_F(BtnBmpTest, RoundedCornersShowTheWindowBeneath) {
  tk::TDialog dlg(TestTemplate(), "t");
  auto* btn = new tk::TBtnBmp(dlg, 200);
  btn->bClrGrad = [](bool) { return render::Grad{{1, 255, 255}}; };
  btn->PaintNow();
  EXPECT_EQ(ColourAt(btn->PaintBitmap(), 0, 0), tk::kFaceColor);
  EXPECT_EQ(ColourAt(btn->PaintBitmap(), 79, 19), tk::kFaceColor);
  EXPECT_EQ(ColourAt(btn->PaintBitmap(), 3, 3), 255u);
}

}  // namespace
