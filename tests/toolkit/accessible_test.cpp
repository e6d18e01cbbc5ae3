// What a screen reader reads of each kind of control and can do with it: the role, the name
// (the prompt without "&" and with its line breaks as blanks, else the tooltip's text), the
// state (checked, selected, pressed, focused), the value and the actions, through QAccessible.
#include <QAccessible>
#include <QTest>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/check_box.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/rad_menu.h"
#include "platform/toolkit/qt/say.h"
#include "platform/toolkit/qt/selex.h"
#include "platform/toolkit/qt/title.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;

class AccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dlg_ = std::make_unique<tk::TDialog>(0, 0, 600, 400, "controls");
  }
  static QAccessibleInterface* Of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
  static std::string Name(QAccessibleInterface* i) { return i->text(QAccessible::Name).toStdString(); }
  static bool Can(QAccessibleInterface* i, const QString& action) {
    return i->actionInterface() && i->actionInterface()->actionNames().contains(action);
  }
  std::unique_ptr<tk::TDialog> dlg_;
};

TEST(SpokenText, DropsTheMnemonicAndReadsLineBreaksAsBlanks) {
  struct Case {
    const char* prompt;
    const char* spoken;
  };
  for (const Case& c : {Case{" use &Bright RGB", " use Bright RGB"}, Case{"&1.Grad.\r\ncolor", "1.Grad. color"},
                        Case{" &Show \r\n function", " Show   function"}, Case{"Fish && &Chips", "Fish & Chips"},
                        Case{"SKIP\r\nprevious", "SKIP previous"}, Case{"", ""}}) {
    EXPECT_EQ(tk::SpokenText(c.prompt), c.spoken) << c.prompt;
  }
}

// A button is a push button named by its prompt, or by its tooltip's text when it shows only
// a picture; it says when it is pressed, and its press action runs what a click runs.
TEST_F(AccessibleTest, AButtonIsNamedByItsPromptOrTooltipAndPressesAsAClickDoes) {
  int runs = 0;
  auto* save = new tk::TBtnBmp(*dlg_, tk::At{5, 5, 40, 12}, [&] { ++runs; });
  save->SetPrompt("&Save \r\nall");
  save->SetToolTip({"Save\r\nSettings", "SAVE", 1, 0, 14089979});
  auto* skip = new tk::TBtnBmp(*dlg_, tk::At{20, 5, 20, 12});
  skip->SetToolTip({"SKIP\r\nprevious", "SKIP", 1, 0, 14089979});
  auto* swatch = new tk::TBtnBmp(*dlg_, tk::At{35, 5, 10, 10});
  swatch->SetAccName("nRGB( 64, 0, 0 )");
  dlg_->Activate({.lModal = false});
  dlg_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg_.get()));

  struct Case {
    QWidget* button;
    const char* name;
  };
  for (const Case& c : {Case{save, "Save  all"}, Case{skip, "SKIP previous"}, Case{swatch, "nRGB( 64, 0, 0 )"}}) {
    QAccessibleInterface* i = Of(c.button);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button) << c.name;
    EXPECT_EQ(Name(i), c.name);
    EXPECT_TRUE(Can(i, QAccessibleActionInterface::pressAction())) << c.name;
  }
  QTest::mousePress(save, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(Of(save)->state().pressed);
  QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(Of(save)->state().pressed);
  EXPECT_TRUE(Of(save)->state().focused);
  EXPECT_EQ(runs, 1);
  Of(save)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(runs, 2);
}

// A check box is checked as its variable is; the screen reader's toggle changes the variable
// and runs the change block as a click does.
TEST_F(AccessibleTest, ACheckBoxSaysItsVariableAndToggles) {
  bool on = true;
  int changes = 0;
  auto* box = new tk::TCheckBox(*dlg_, tk::At{25, 130, 50, 20}, on, "&Checkbox");
  box->bChange = [&] { ++changes; };
  QAccessibleInterface* i = Of(box);
  EXPECT_EQ(i->role(), QAccessible::CheckBox);
  EXPECT_EQ(Name(i), "Checkbox");
  EXPECT_TRUE(i->state().checked);
  on = false;
  box->Refresh();
  EXPECT_FALSE(i->state().checked);
  EXPECT_EQ(changes, 0);
  ASSERT_TRUE(Can(i, QAccessibleActionInterface::toggleAction()));
  i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(on);
  EXPECT_TRUE(i->state().checked);
  EXPECT_EQ(changes, 1);
}

// Radio items read as radio buttons, the chosen one checked; toggling another chooses it.
TEST_F(AccessibleTest, RadioItemsSayWhichIsChosenAndAToggleChoosesAnother) {
  int option = 1;
  int changes = 0;
  auto* menu = new tk::TRadMenu(*dlg_, tk::At{30, 60, 50, 12}, option, {"&One", "&Two", "T&hree"});
  menu->bChange = [&] { ++changes; };
  const char* names[] = {"One", "Two", "Three"};
  for (int n = 0; n < 3; ++n) {
    QAccessibleInterface* i = Of(menu->aItems()[n]);
    EXPECT_EQ(i->role(), QAccessible::RadioButton);
    EXPECT_EQ(Name(i), names[n]);
    EXPECT_EQ(i->state().checked, n == 0) << n;
  }
  Of(menu->aItems()[2])->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(option, 3);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Of(menu->aItems()[2])->state().checked);
  EXPECT_FALSE(Of(menu->aItems()[0])->state().checked);
  option = 2;
  menu->Refresh();
  EXPECT_TRUE(Of(menu->aItems()[1])->state().checked);
  EXPECT_FALSE(Of(menu->aItems()[2])->state().checked);
  EXPECT_EQ(changes, 1);
}

// The folder is a tab list of page tabs named by their prompts, the selected one said so, over
// property pages; a tab's press selects its page as a click does.
TEST_F(AccessibleTest, TheFolderIsAListOfPageTabsOverItsPages) {
  std::vector<int> changes;
  auto* fld = new tk::TFolderEx(*dlg_, tk::At{5, 10, 250, 150}, {}, {"Page &1", "Page &2"}, 5,
                                [&](int n, int, tk::TFolderEx&) { changes.push_back(n); }, nullptr);
  dlg_->Activate({.lModal = false});
  QAccessibleInterface* row = Of(&fld->TabRow());
  ASSERT_EQ(row->role(), QAccessible::PageTabList);
  std::vector<QAccessibleInterface*> tabs;
  for (int n = 0; n < row->childCount(); ++n)
    if (row->child(n)->role() == QAccessible::PageTab) tabs.push_back(row->child(n));
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(Name(tabs[0]), "Page 1");
  EXPECT_EQ(Name(tabs[1]), "Page 2");
  EXPECT_TRUE(tabs[0]->state().selected);
  EXPECT_FALSE(tabs[1]->state().selected);
  // Only the row's focus makes its selected tab the focused one.
  EXPECT_FALSE(tabs[0]->state().focused);
  dlg_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg_.get()));
  fld->TabRow().setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(tabs[0]->state().focused);
  EXPECT_FALSE(tabs[1]->state().focused);
  EXPECT_EQ(row->focusChild(), tabs[0]);
  tabs[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(fld->nOption(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_TRUE(row->child(1)->state().selected);
  QAccessibleInterface* page = Of(&fld->Page(2));
  EXPECT_EQ(page->role(), QAccessible::PropertyPage);
  EXPECT_EQ(Name(page), "Page 2");
  EXPECT_FALSE(page->state().invisible);
  EXPECT_TRUE(Of(&fld->Page(1))->state().invisible);
}

// A selector is a slider named by its title whose value is the chosen item; a screen reader
// sets it as a drag does (the block runs for another item).
TEST_F(AccessibleTest, ASelectorIsASliderWhoseValueIsTheChosenItem) {
  int index = 2;
  int runs = 0;
  auto* selex = new tk::TSelex(*dlg_, tk::At{5, 5, 200, 35}, index, [&](int n) { index = n; },
                               {"Vertical", "Horizontal", "Other"}, [&] { ++runs; }, "Gradient-direction");
  QAccessibleInterface* i = Of(selex);
  EXPECT_EQ(i->role(), QAccessible::Slider);
  EXPECT_EQ(Name(i), "Gradient-direction");
  EXPECT_EQ(i->text(QAccessible::Value).toStdString(), "Horizontal");
  QAccessibleValueInterface* value = i->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 2);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 3);
  value->setCurrentValue(2);
  EXPECT_EQ(runs, 0);
  value->setCurrentValue(1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(i->text(QAccessible::Value).toStdString(), "Vertical");
}

// A label is static text that reads what it shows now; a tile or picture reads what the
// program says it shows, at the moment it is asked.
TEST_F(AccessibleTest, LabelsReadTheirTextAndPicturesWhatTheyShow) {
  auto* seek = new tk::TSay(*dlg_, tk::At{5, 5, 70, 12}, "");
  QAccessibleInterface* label = Of(seek);
  EXPECT_EQ(label->role(), QAccessible::StaticText);
  EXPECT_EQ(Name(label), "");
  seek->SetText("AB");
  EXPECT_EQ(Name(label), "AB");

  int mode = 1;
  auto* tile = new tk::TTitle(*dlg_, tk::At{30, 5, 38, 31});
  tile->bAccName = [&mode] { return mode == 1 ? std::string("Page 1, solid color") : std::string("Page 1, circle gradient"); };
  QAccessibleInterface* picture = Of(tile);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  EXPECT_EQ(Name(picture), "Page 1, solid color");
  mode = 3;
  EXPECT_EQ(Name(picture), "Page 1, circle gradient");
}

}  // namespace
