// The right-click start mark: the clicked project becomes the only one marked, whatever the
// search hides; the table and the loaded project name the same record afterwards. The keyboard
// sets it too, on the current row.
#include "tests/project_dialog/dialog_fixture.h"

namespace {

using pd_test::DialogTest;
using pd_test::Row;

const std::vector<Row> kRows = {
    {"Test", true, {{"NVALRGB", 100}}},
    {"Apple", false, {{"NVALRGB", 200}}},
    {"Avocado", false, {{"NVALRGB", 300}}},
    {"Cherry", true, {{"NVALRGB", 400}}},
};

TEST_F(DialogTest, ARightClickMarksOnlyThatRowAndLoadsTheRowTheTableStandsOn) {
  Open(kRows);  // Apple Avocado Cherry Test; Cherry, the first marked, is current
  ASSERT_EQ(Name(), "Cherry");
  Click(Data(), 2, 1, Qt::RightButton);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"Avocado"}));
  // The highlight follows the table to the first row, and that row is loaded.
  EXPECT_EQ(Data()->KeyNo(), 1);
  EXPECT_EQ(Name(), "Apple");
  EXPECT_EQ(Titled(), "Apple");
  EXPECT_EQ(state_.nValRGB, 200);
  EXPECT_TRUE(boxes().Shown().empty());
  // No record stays locked: another program locks each of them at once.
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  for (uint32_t n = 1; n <= kRows.size(); ++n) {
    ASSERT_TRUE(other_.Goto(n).ok());
    EXPECT_TRUE(other_.RLock().ok()) << "record " << n;
  }
}

TEST_F(DialogTest, AFilteredRightClickLeavesOneStartMark) {
  Open(kRows);
  Type("a");
  ASSERT_EQ(Data()->nLen(), 2);
  Click(Data(), 2, 2, Qt::RightButton);  // Avocado; Test and Cherry are hidden
  EXPECT_EQ(Marked(), (std::vector<std::string>{"Avocado"}));
  EXPECT_EQ(Data()->cSeek(), "a");
  EXPECT_TRUE(db_.HasFilter());
  EXPECT_EQ(Data()->nLen(), 2);
  EXPECT_EQ(Titled(), Name());
}

TEST_F(DialogTest, ARecordLockedElsewhereKeepsItsMark) {
  Open(kRows);
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  ASSERT_TRUE(other_.Goto(4).ok());  // Cherry
  ASSERT_TRUE(other_.RLock().ok());
  Click(Data(), 1, 1, Qt::RightButton);  // Apple
  EXPECT_EQ(boxes().Shown().back().text, "Files are not saved !!!");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"Apple", "Cherry"}));
}

// Without a mouse: the row reached with the arrow keys, then Shift+F10 or the context-menu key.
struct MarkKey {
  const char* how;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

void PrintTo(const MarkKey& k, std::ostream* os) { *os << k.how; }

class KeyboardMark : public DialogTest, public ::testing::WithParamInterface<MarkKey> {};

TEST_P(KeyboardMark, MarksTheCurrentRowOnly) {
  Open(kRows);  // Apple Avocado Cherry Test; Cherry current
  QTest::keyClick(Data(), Qt::Key_Home);
  QTest::keyClick(Data(), Qt::Key_Down);
  ASSERT_EQ(Name(), "Avocado");
  QTest::keyClick(Data(), GetParam().key, GetParam().modifiers);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"Avocado"}));
  // As after a right click: the first row current and loaded.
  EXPECT_EQ(Data()->KeyNo(), 1);
  EXPECT_EQ(Name(), "Apple");
  EXPECT_EQ(Titled(), "Apple");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardMark,
                         ::testing::Values(MarkKey{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier},
                                           MarkKey{"MenuKey", Qt::Key_Menu, Qt::NoModifier}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST_F(DialogTest, ARightClickOutsideTheDataCellsDoesNothing) {
  Open(kRows);
  const int h = Data()->height();
  for (const QPoint at : {QPoint(20, 10), QPoint(20, h - 8), QPoint(Data()->ColRect(6).right + 5, 50)})
    QTest::mouseClick(Data(), Qt::RightButton, {}, at);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"Cherry", "Test"}));
  EXPECT_EQ(Name(), "Cherry");
  EXPECT_EQ(Titled(), "Cherry");
}

}  // namespace
