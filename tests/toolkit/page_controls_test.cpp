// Check boxes, radio menus, combo boxes and multi-line fields: their values, and change blocks
// that run only when the value really changes.
#include <QTest>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/check_box.h"
#include "platform/toolkit/qt/combo_box.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/get.h"
#include "platform/toolkit/qt/rad_menu.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;

class PageControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dlg_ = std::make_unique<tk::TDialog>(0, 0, 600, 400, "controls");
  }
  std::unique_ptr<tk::TDialog> dlg_;
  int changes_ = 0;
};

TEST_F(PageControlsTest, CheckBoxTogglesItsVariableAtEveryClick) {
  bool on = true;
  auto* box = new tk::TCheckBox(*dlg_, tk::At{25, 130, 50, 20}, on, "&Checkbox");
  box->bChange = [this] { ++changes_; };
  dlg_->Activate({.lModal = false});
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_FALSE(on);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(on);
  EXPECT_EQ(changes_, 2);
}

TEST_F(PageControlsTest, RadioItemsStandTwelveUnitsApartAndOnlyAnotherItemIsAChange) {
  int option = 1;
  auto* menu = new tk::TRadMenu(*dlg_, tk::At{30, 60, 50, 12}, option, {"&One", "&Two", "T&hree"});
  menu->bChange = [this] { ++changes_; };
  ASSERT_EQ(menu->aItems().size(), 3u);
  EXPECT_EQ(menu->aItems()[0]->nTop(), 60);
  EXPECT_EQ(menu->aItems()[1]->nTop(), 84);
  EXPECT_EQ(menu->aItems()[2]->nTop(), 108);
  dlg_->Activate({.lModal = false});
  QTest::mouseClick(menu->aItems()[0], Qt::LeftButton);
  EXPECT_EQ(changes_, 0);
  QTest::mouseClick(menu->aItems()[2], Qt::LeftButton);
  EXPECT_EQ(option, 3);
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(menu->aItems()[2]->lChecked());
  EXPECT_FALSE(menu->aItems()[0]->lChecked());
}

// A radio menu is one stop of the Tab key, at its chosen item; the arrows move the choice.
TEST_F(PageControlsTest, TabReachesARadioMenuOnceAtItsChosenItem) {
  bool on = true;
  auto* box = new tk::TCheckBox(*dlg_, tk::At{25, 130, 50, 20}, on, "&Checkbox");
  int option = 1;
  auto* menu = new tk::TRadMenu(*dlg_, tk::At{30, 60, 50, 12}, option, {"&One", "&Two", "T&hree"});
  std::string chosen = "  Line 1";
  auto* combo = new tk::TComboBox(*dlg_, tk::At{80, 65, 50, 60}, chosen, {"  Line 1", "  Line 2"});
  dlg_->Activate({.lModal = false});
  QApplication::setActiveWindow(dlg_.get());
  struct Case {
    int option;  // chosen before the Tab
    QWidget* stop;
  };
  for (const Case& c : {Case{1, menu->aItems()[0]}, Case{3, menu->aItems()[2]}}) {
    SCOPED_TRACE(c.option);
    menu->SetOption(c.option);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.stop);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), combo);
    QTest::keyClick(combo, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), c.stop);
  }
  QTest::keyClick(menu->aItems()[2], Qt::Key_Up);
  EXPECT_EQ(option, 2);
  EXPECT_EQ(QApplication::focusWidget(), menu->aItems()[1]);
  QTest::keyClick(menu->aItems()[1], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), combo);
}

TEST_F(PageControlsTest, ComboBoxChangesOnlyForAnotherItemAndShowsItsVariable) {
  std::string chosen = "  Line 1";
  auto* combo = new tk::TComboBox(*dlg_, tk::At{80, 65, 50, 60}, chosen, {"  Line 1", "  Line 2", "  Line 3"},
                                  {"missing.bmp"});
  combo->bChange = [this] { ++changes_; };
  EXPECT_FALSE(combo->HasPicture(1));
  EXPECT_EQ(combo->nDropHeight(), 120);
  EXPECT_LT(combo->height(), 120);
  combo->Select(1);
  EXPECT_EQ(changes_, 0);
  combo->Select(2);
  EXPECT_EQ(chosen, "  Line 2");
  EXPECT_EQ(changes_, 1);
  chosen = "  Line 3";
  combo->Refresh();
  EXPECT_EQ(combo->currentIndex(), 2);
}

TEST_F(PageControlsTest, MultiGetTakesEnterAsANewLineAndWritesOnlyWhenTyped) {
  std::string text = "first";
  int writes = 0;
  tk::GetVar var([&] { return tk::GetVar::Value(text); },
                 [&](const tk::GetVar::Value& v) { ++writes, text = std::get<std::string>(v); });
  auto* field = new tk::TMultiGet(*dlg_, tk::At{157, 5, 320, 28}, var);
  field->SetScrollBars(true, false);
  EXPECT_EQ(field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  field->Refresh();
  EXPECT_EQ(writes, 0);
  dlg_->Activate({.lModal = false});
  field->setFocus();
  field->moveCursor(QTextCursor::End);
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClicks(field, "x");
  EXPECT_EQ(text, "first\r\nx");
  EXPECT_TRUE(dlg_->isVisible());  // Enter did not end the dialog
}

TEST_F(PageControlsTest, TabLeavesAMultiGetForTheNextControlAndTypesNothing) {
  std::string text = "first";
  auto* field = new tk::TMultiGet(*dlg_, tk::At{157, 5, 320, 28}, tk::GetVar::Of(text));
  bool on = true;
  auto* next = new tk::TCheckBox(*dlg_, tk::At{25, 130, 50, 20}, on, "&Checkbox");
  dlg_->Activate({.lModal = false});
  QApplication::setActiveWindow(dlg_.get());
  field->setFocus();
  ASSERT_TRUE(field->hasFocus());
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(text, "first");
  EXPECT_TRUE(next->hasFocus());
  QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(text, "first");
}

// The folder test's pages: "&Checkbox" and the design button " &c) 3. Color" share Alt+C, as
// "&One" and " &o) 5. Circle" share Alt+O. Each press moves the focus on; none acts.
TEST_F(PageControlsTest, AMnemonicSharedWithAButtonMovesTheFocusAndTogglesNothing) {
  bool on = true;
  int option = 1;
  auto* box = new tk::TCheckBox(*dlg_, tk::At{25, 130, 50, 20}, on, "&Checkbox");
  auto* menu = new tk::TRadMenu(*dlg_, tk::At{30, 60, 50, 12}, option, {"&One", "&Two", "T&hree"});
  int clicks = 0;
  auto* button = new tk::TBtnBmp(*dlg_, tk::At{110, 10, 59, 16}, [&] { ++clicks; });
  button->SetPrompt(" &c) 3. Color");
  auto* circle = new tk::TBtnBmp(*dlg_, tk::At{130, 10, 59, 16}, [&] { ++clicks; });
  circle->SetPrompt(" &o) 5. Circle");
  dlg_->Activate({.lModal = false});
  dlg_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg_.get()));
  struct Case {
    Qt::Key key;
    QWidget* mark;
    QWidget* other;
  };
  for (const Case& c : {Case{Qt::Key_C, box, button}, Case{Qt::Key_O, menu->aItems()[0], circle}}) {
    SCOPED_TRACE(c.key);
    QTest::keyClick(dlg_.get(), c.key, Qt::AltModifier);
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first == c.mark || first == c.other);
    QTest::keyClick(dlg_.get(), c.key, Qt::AltModifier);
    QWidget* second = QApplication::focusWidget();
    EXPECT_TRUE((second == c.mark || second == c.other) && second != first);
  }
  EXPECT_TRUE(on);
  EXPECT_EQ(option, 1);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
