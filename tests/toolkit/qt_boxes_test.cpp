// The one real box a test may open: a wait box closes by itself. Real message boxes are only
// opened with something inside their own loop to look at them and answer them.
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>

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

// A path with a tag in it, as a user may name a folder.
constexpr const char* kMarkup = "File : /home/a<b>bold/PROJECT.DBF\r\nis damaged";
constexpr const char* kShown = "File : /home/a<b>bold/PROJECT.DBF\nis damaged";

// What a screen reader reads of each label of the box that has text: a label that took its
// text for markup reads "abold".
std::vector<std::string> LabelNames(QWidget* box) {
  std::vector<std::string> names;
  for (QLabel* label : box->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
    names.push_back(a ? a->text(QAccessible::Name).toStdString() : std::string("?"));
  }
  return names;
}

// Runs `look` on the box once its own loop runs, then answers it with Escape, as a user may.
void LookThenEscape(const std::function<void(QWidget*)>& look) {
  QTimer::singleShot(0, [look] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    look(box);
    QTest::keyClick(box, Qt::Key_Escape);
  });
}

TEST(QtBoxes, EveryBoxShowsItsTextAsPlainText) {
  tk_test::App();
  tk::QtBoxes boxes;
  struct Case {
    const char* name;
    std::function<void()> show;  // shows a box with kMarkup and leaves its labels in `seen`
  };
  std::vector<std::string> seen;
  auto look = [&seen](QWidget* box) { seen = LabelNames(box); };
  const Case cases[] = {
      {"YesNo", [&] { LookThenEscape(look); EXPECT_FALSE(boxes.YesNo(kMarkup, "t")); }},
      {"Alert", [&] { LookThenEscape(look); boxes.Alert(kMarkup, "t"); }},
      {"Info", [&] { LookThenEscape(look); boxes.Info(kMarkup, "t"); }},
      {"NMsg", [&] { LookThenEscape(look); boxes.NMsg(kMarkup, "t"); }},
      {"Wait", [&] {
         QTimer::singleShot(0, [&] { look(QApplication::activeModalWidget()); });
         boxes.Wait(kMarkup, "t", 0.2);
       }},
      {"Run", [&] {
         boxes.Run(kMarkup, "t", [&] { look(QApplication::activeModalWidget()); });
       }},
      {"Meter", [&] {
         boxes.MeterBox("", "t", [&](tk::Meter& meter) {
           meter.SetText(kMarkup);  // the line the work writes
           look(QApplication::activeModalWidget());
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    c.show();
    EXPECT_EQ(seen, std::vector<std::string>{kShown});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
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
