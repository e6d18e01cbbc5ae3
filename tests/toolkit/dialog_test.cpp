// Dialogs from a template: binding by id, sizes in dialog units, outer and client size, Move,
// the title, ending through Escape, and Update refreshing only the flagged controls.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "platform/toolkit/qt/bitmap.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/get.h"
#include "platform/toolkit/qt/say.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::TestTemplate;

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override { App(); }
};

TEST_F(DialogTest, TemplateControlsStandAtTwoPixelsPerUnit) {
  tk::TDialog dlg(TestTemplate(), "Code title");
  auto* bmp = new tk::TBitmap(dlg, 100);
  auto* say = new tk::TSay(dlg, 300, "New text");

  // The template's size is the client size; the frame comes on top of it.
  EXPECT_EQ(dlg.ClientRect(), (tk::Rect{0, 0, 160, 200}));
  EXPECT_EQ(dlg.nWidth(), 200 + 2 * tk::kFrameBorder);
  EXPECT_EQ(dlg.nHeight(), 160 + 2 * tk::kFrameBorder + tk::kCaptionHeight);

  struct Case {
    tk::TControl* control;
    int top, left, width, height;
  } cases[] = {{bmp, 10, 10, 40, 20}, {say, 40, 10, 60, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->nId());
    EXPECT_EQ(c.control->nTop(), c.top);
    EXPECT_EQ(c.control->nLeft(), c.left);
    EXPECT_EQ(c.control->nWidth(), c.width);
    EXPECT_EQ(c.control->nHeight(), c.height);
    EXPECT_EQ(c.control->widget()->objectName(), QString::number(c.control->nId()));
  }
  // The bordered bitmap's client area lies inside its one-pixel border.
  EXPECT_EQ(tk::GETCLIENTRECT(bmp->hWnd()), (tk::Rect{0, 0, 18, 38}));
  EXPECT_EQ(say->cText(), "New text");
  EXPECT_EQ(dlg.cTitle(), "Code title");
  ASSERT_EQ(dlg.aControls().size(), 2u);
  EXPECT_EQ(dlg.aControls()[0], bmp);
  EXPECT_EQ(dlg.Control<tk::TBitmap>(100), bmp);
  EXPECT_EQ(dlg.Control<tk::TBitmap>(300), nullptr);  // a label, not a bitmap
  EXPECT_EQ(dlg.Control(999), nullptr);
}

// The template's order is the order of the Tab key, and its first stop takes the focus when the
// window opens, whatever order the code binds the controls in and whatever labels (which take
// no focus) stand between them.
TEST_F(DialogTest, TheTabKeyFollowsTheTemplateFromItsFirstStop) {
  auto file = tk::ParseRc(R"(
ORDER DIALOG 0, 0, 200, 100
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
BEGIN
    CONTROL "", 10, "TBtnBmp", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 40, 10
    CONTROL "Label", 20, "Static", SS_LEFT | WS_CHILD | WS_VISIBLE, 5, 20, 40, 8
    CONTROL "", 30, "TBtnBmp", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 35, 40, 10
    CONTROL "", 40, "Edit", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 50, 40, 10
END
)");
  ASSERT_TRUE(file.ok());
  tk::TDialog dlg(*file->Dialog("ORDER"), "order");
  // Bound the other way round, as a window's builders may.
  std::string text;
  auto* edit = new tk::TGet(dlg, 40, tk::GetVar::Of(text));
  auto* second = new tk::TBtnBmp(dlg, 30);
  new tk::TSay(dlg, 20, "Label");
  auto* first = new tk::TBtnBmp(dlg, 10);
  dlg.Activate({.lModal = false});
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  EXPECT_EQ(QApplication::focusWidget(), first);
  std::vector<QWidget*> stops;
  for (int n = 0; n < 3; ++n) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(stops, (std::vector<QWidget*>{second, edit, first}));
  dlg.End();
}

TEST_F(DialogTest, EmptyTitleKeepsTheTemplateCaptionAndSetTextReplacesIt) {
  tk::TDialog dlg(TestTemplate(), "");
  EXPECT_EQ(dlg.cTitle(), "Template caption");
  dlg.SetText("Tintara => Project");
  EXPECT_EQ(dlg.cTitle(), "Tintara => Project");
}

TEST_F(DialogTest, DialogLaidOutInCodeHasItsPixelSizeAndLayoutUnitControls) {
  // 851 pixels wide is written as 425 units: the odd pixel is lost, as on the platform.
  tk::TDialog dlg(0, 0, 851, 590, "PROJECT - selection");
  EXPECT_EQ(dlg.ClientRect(), (tk::Rect{0, 0, 590, 850}));
  auto* bmp = new tk::TBitmap(dlg, tk::At{.nRow = 3, .nCol = 4, .nWidth = 50, .nHeight = 20});
  EXPECT_EQ(bmp->nTop(), 6);
  EXPECT_EQ(bmp->nLeft(), 8);
  EXPECT_EQ(bmp->nWidth(), 100);
  EXPECT_EQ(bmp->nHeight(), 40);
}

TEST_F(DialogTest, InitBlockRunsBeforeShowingAndMoveKeepsTheSize) {
  tk::TDialog dlg(TestTemplate(), "t");
  bool init_ran = false;
  dlg.Activate({.bInit =
                    [&] {
                      init_ran = true;
                      EXPECT_FALSE(dlg.isVisible());
                      dlg.Move(5, 5);
                    },
                .lModal = false});
  EXPECT_TRUE(init_ran);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.nTop(), 5);
  EXPECT_EQ(dlg.nLeft(), 5);
  EXPECT_EQ(dlg.ClientRect(), (tk::Rect{0, 0, 160, 200}));
  // The unbound template control stands with its template text.
  auto* unbound = dlg.findChild<QLabel*>("500");
  ASSERT_NE(unbound, nullptr);
  EXPECT_EQ(unbound->text(), "Unbound");
  dlg.End();
  EXPECT_FALSE(dlg.lActive());
}

TEST_F(DialogTest, EscapeEndsTheModalLoop) {
  tk::TDialog dlg(TestTemplate(), "t");
  bool init_ran = false;
  QTimer::singleShot(0, &dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
  dlg.Activate({.bInit = [&] { init_ran = true; }});
  // Reaching here means the loop ended.
  EXPECT_TRUE(init_ran);
  EXPECT_FALSE(dlg.lActive());
  EXPECT_FALSE(dlg.isVisible());
}

TEST_F(DialogTest, CloseBoxEndsTheModalLoop) {
  tk::TDialog dlg(TestTemplate(), "t");
  QTimer::singleShot(0, &dlg, [&] { dlg.close(); });
  dlg.Activate();
  EXPECT_FALSE(dlg.lActive());
}

// When a modal window ends, its owner takes the keyboard back, so the owner's mnemonics work
// again (without it, Alt+S typed an "s" into the owner's field instead of pressing "&Save ").
TEST_F(DialogTest, TheOwnerIsActiveAgainWhenAModalWindowEnds) {
  tk::TDialog owner(TestTemplate(), "owner");
  owner.Activate({.lModal = false});
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  {
    tk::TDialog child(0, 0, 200, 100, "child", nullptr, &owner);
    QTimer::singleShot(0, &child, [&] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&child));
      // Another window takes the focus meanwhile, as a window manager may leave it.
      QWidget other;
      other.show();
      other.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
      child.End();
    });
    child.Activate();
  }
  EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
  EXPECT_EQ(QApplication::activeWindow(), &owner);
  owner.End();
}

TEST_F(DialogTest, UpdateRefreshesOnlyControlsWithTheUpdateFlag) {
  tk::TDialog dlg(TestTemplate(), "t");
  int flagged = 1;
  int unflagged = 1;
  auto* a = new tk::TGet(dlg, 400, tk::GetVar::Of(flagged), "99999999");
  auto* b = new tk::TGet(dlg, 401, tk::GetVar::Of(unflagged), "99999999");
  a->lUpdate = true;
  flagged = 42;
  unflagged = 42;
  dlg.Update();
  EXPECT_EQ(a->cText(), "42");
  EXPECT_EQ(b->cText(), "1");
}

}  // namespace
