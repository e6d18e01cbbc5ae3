// The one real box a test may open: a wait box closes by itself.
#include <chrono>

#include "platform/runtime/clock.h"
#include "platform/toolkit/qt/qt_boxes.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

TEST(QtBoxes, WaitBoxClosesByItself) {
  tk_test::App();
  tk::QtBoxes boxes;
  const double start = rt::MonotonicSeconds();
  boxes.Wait("Saving", "", 0.2);
  const double took = rt::MonotonicSeconds() - start;
  EXPECT_GE(took, 0.15);
  EXPECT_LT(took, 10.0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtBoxes, InstallMakesThemTheBoxesInForce) {
  tk_test::App();
  tk::Boxes* previous = tk::InstallQtBoxes();
  EXPECT_NE(dynamic_cast<tk::QtBoxes*>(&tk::CurrentBoxes()), nullptr);
  tk::SetBoxes(previous);
  EXPECT_EQ(dynamic_cast<tk::QtBoxes*>(&tk::CurrentBoxes()), nullptr);
}

}  // namespace

namespace {

TEST(SysWait, RefreshesUntilTheTimeHasPassed) {
  tk::ScopedScriptedBoxes boxes;
  const double start = rt::MonotonicSeconds();
  tk::SYSWAIT(0.01);
  EXPECT_GE(rt::MonotonicSeconds() - start, 0.01);
  EXPECT_GE(boxes.Refreshes(), 2);
  boxes.Clear();
  tk::SYSWAIT(0);
  EXPECT_EQ(boxes.Refreshes(), 1);
}

}  // namespace
