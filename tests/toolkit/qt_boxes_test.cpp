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
