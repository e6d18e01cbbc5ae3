// The option selector: the index it is given shows as selected, mouse and arrow keys write
// the new index and run the block as the callers rely on, and the face is laid with the
// outer and track gradients.
#include <QTest>

#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/selex.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::ColourAt;

constexpr const char* kControl =
    R"(CONTROL "", 896, "TSELEX", WS_CHILD | WS_VISIBLE, 5, 5, 203, 35)";

class SelexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dlg_ = std::make_unique<tk::TDialog>(tk_test::OneControlTemplate(kControl), "t");
    std::vector<std::string> items = {"0", "0.1", "0.2", "0.3", "0.4", "0.5",
                                      "0.6", "0.7", "0.8", "0.9", "1"};
    selex_ = new tk::TSelex(*dlg_, 896, 3, [this](int n) { index_ = n; }, items,
                            [this] { calls_.push_back(selex_->nOption()); }, "Gradient-position");
    selex_->SetFont(font_);
    selex_->aGradOut = {{0.5, 16770250, 16312263}, {0.5, 16312263, 16770250}};
    selex_->aGradIn = {{0.5, 8388608, 16312263}, {0.5, 16312263, 8388608}};
    selex_->nThumbWidth = 40;
    selex_->nThumbHeight = 25;
    dlg_->Activate({.lModal = false});
  }
  void TearDown() override { dlg_->End(); }

  QPoint Centre(int n) const {
    const tk::Rect r = selex_->ItemRect(n);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  tk::TFont font_{"ARIAL", 0, -12};
  std::unique_ptr<tk::TDialog> dlg_;
  tk::TSelex* selex_ = nullptr;
  int index_ = 3;
  std::vector<int> calls_;
};

TEST_F(SelexTest, MouseMovesToAnotherItemWriteTheIndexAndRunTheBlock) {
  EXPECT_EQ(selex_->nOption(), 3);
  QTest::mousePress(selex_, Qt::LeftButton, {}, Centre(6));
  EXPECT_EQ(index_, 6);
  // Dragging across the next item, then staying on it.
  QMouseEvent drag(QEvent::MouseMove, Centre(7), selex_->mapToGlobal(Centre(7)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(selex_, &drag);
  QApplication::sendEvent(selex_, &drag);
  QTest::mouseRelease(selex_, Qt::LeftButton, {}, Centre(7));
  // A press on the selected item changes nothing.
  QTest::mouseClick(selex_, Qt::LeftButton, {}, Centre(7));
  EXPECT_EQ(index_, 7);
  EXPECT_EQ(calls_, (std::vector<int>{6, 7}));
}

TEST_F(SelexTest, EveryArrowKeyRunsTheBlockAlsoAtTheEnds) {
  selex_->setFocus();
  QTest::keyClick(selex_, Qt::Key_Left);
  QTest::keyClick(selex_, Qt::Key_Left);
  QTest::keyClick(selex_, Qt::Key_Left);  // stays on item 1
  QTest::keyClick(selex_, Qt::Key_Right);
  EXPECT_EQ(index_, 2);
  EXPECT_EQ(calls_, (std::vector<int>{2, 1, 1, 2}));
}

// The template gives the selector no WS_TABSTOP, yet a selector takes its input from the keys
// as from the mouse: the Tab key stops on it, and a click gives it the focus too.
TEST_F(SelexTest, TemplateWithoutTabStopIsStillAStopOfTheTabKey) {
  EXPECT_TRUE(selex_->focusPolicy() & Qt::TabFocus);
  dlg_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg_.get()));
  QTest::keyClick(dlg_.get(), Qt::Key_Tab);
  EXPECT_TRUE(selex_->hasFocus());
  selex_->clearFocus();
  QTest::mouseClick(selex_, Qt::LeftButton, {}, Centre(5));
  EXPECT_TRUE(selex_->hasFocus());
  QTest::keyClick(selex_, Qt::Key_Right);
  EXPECT_EQ(index_, 6);
}

// Home and End go to the ends as a drag there does: the block runs when the item changes.
TEST_F(SelexTest, HomeAndEndGoToTheEnds) {
  selex_->setFocus();
  QTest::keyClick(selex_, Qt::Key_End);
  EXPECT_EQ(index_, 11);
  QTest::keyClick(selex_, Qt::Key_End);
  QTest::keyClick(selex_, Qt::Key_Home);
  EXPECT_EQ(index_, 1);
  EXPECT_EQ(calls_, (std::vector<int>{11, 1}));
}

TEST_F(SelexTest, FaceLaysTheOuterGradientAndTheTrack) {
  selex_->PaintNow();
  const gdi::HBITMAP face = selex_->PaintBitmap();
  EXPECT_EQ(ColourAt(face, 0, 0), 16770250u);  // the outer gradient's first colour on line 0
  // The track's horizontal gradient starts at its left edge with 8388608 (dark blue); its
  // rounded corner shows the outer gradient.
  const tk::Rect track = selex_->TrackRect();
  const int mid = (track.top + track.bottom) / 2;
  EXPECT_EQ(ColourAt(face, track.left, mid), 8388608u);
  EXPECT_NE(ColourAt(face, track.left, track.top), 8388608u);
}

}  // namespace
