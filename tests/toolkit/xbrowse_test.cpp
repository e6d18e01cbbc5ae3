// The grid in array mode: the order in which clicks and keys run the row-change and click
// blocks, the right click from the keyboard, and the rows' colours.
#include <QContextMenuEvent>
#include <QTest>

#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/xbrowse.h"
#include "tests/toolkit/grid_user.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::ColourAt;

constexpr const char* kControl =
    R"(CONTROL "", 520, "TXBrowse", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 76, 122)";

const gdi::COLORREF kColours[] = {0, 8388608, 32768, 8421376, 128, 8388736, 32896};

class XBrowseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dlg_ = std::make_unique<tk::TDialog>(tk_test::OneControlTemplate(kControl), "t");
    grid_ = new tk::TXBrowse(*dlg_, 520);
    grid_->SetFont(font_);
    grid_->SetArray(7);
    grid_->AddCol("Col", 30, [](int) { return std::string(); }).bClrStd = [](int row) {
      return std::pair<gdi::COLORREF, gdi::COLORREF>(0, kColours[row - 1]);
    };
    grid_->AddCol("          Value", 114, [](int row) { return "CLR_" + std::to_string(row); });
    grid_->SetGroupHeader("   DARK", 1, 2);
    grid_->nRowHeight = 28.6;
    grid_->bChange = [this] { events_.push_back("change " + std::to_string(grid_->KeyNo())); };
    grid_->bLClicked = [this](int, int) { events_.push_back("click " + std::to_string(grid_->KeyNo())); };
    dlg_->Activate({.lModal = false});
  }
  void TearDown() override { dlg_->End(); }

  QPoint RowPoint(int row) {
    const std::optional<tk::Rect> r = grid_->RowRect(row);
    EXPECT_TRUE(r.has_value());
    return QPoint(60, r ? r->top + 5 : 0);
  }

  tk::TFont font_{"ARIAL", 0, -12};
  std::unique_ptr<tk::TDialog> dlg_;
  tk::TXBrowse* grid_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(XBrowseTest, CreatingRunsNoBlockAndStartsOnRowOne) {
  EXPECT_EQ(grid_->KeyNo(), 1);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(grid_->RowPixels(), 28);
}

TEST_F(XBrowseTest, ClicksRunChangeThenClickAndTheCurrentRowOnlyClick) {
  QTest::mouseClick(grid_, Qt::LeftButton, {}, RowPoint(3));
  QTest::mouseClick(grid_, Qt::LeftButton, {}, RowPoint(3));
  // Below the last row: the click block with the current row.
  QTest::mouseClick(grid_, Qt::LeftButton, {}, QPoint(20, grid_->height() - 3));
  // Right of the last column.
  QTest::mouseClick(grid_, Qt::LeftButton, {}, QPoint(grid_->width() - 2, RowPoint(1).y()));
  // On the header: nothing.
  QTest::mouseClick(grid_, Qt::LeftButton, {}, QPoint(20, 3));
  const std::vector<std::string> expected = {"change 3", "click 3", "click 3", "click 3", "click 3"};
  EXPECT_EQ(events_, expected);
}

// The same clicks where a pointer puts them: on the rows' area and the header inside the grid.
TEST_F(XBrowseTest, ClicksOnTheGridsPartsRunTheSameBlocks) {
  grid_test::UserClick(grid_, RowPoint(3));
  grid_test::UserClick(grid_, RowPoint(3));
  grid_test::UserClick(grid_, QPoint(20, grid_->height() - 3));                  // below the rows
  grid_test::UserClick(grid_, QPoint(grid_->width() - 2, RowPoint(1).y()));      // right of them
  grid_test::UserClick(grid_, QPoint(20, 3));                                     // the header
  grid_test::UserClick(grid_, RowPoint(5), Qt::RightButton);
  const std::vector<std::string> expected = {"change 3", "click 3", "click 3", "click 3", "click 3", "change 5"};
  EXPECT_EQ(events_, expected);
  // A double click on the current cell of an editable column opens the edit there.
  grid_->aCols()[1].nEditType = 1;
  grid_test::UserClick(grid_, RowPoint(5), Qt::LeftButton, true);
  ASSERT_NE(grid_test::OpenEditor(grid_), nullptr);
  EXPECT_EQ(grid_test::OpenEditor(grid_)->text().toStdString(), "CLR_5");
}

TEST_F(XBrowseTest, KeyboardRunsChangeAtEveryMove) {
  grid_->setFocus();
  QTest::keyClick(grid_, Qt::Key_Down);
  QTest::keyClick(grid_, Qt::Key_Down);
  QTest::keyClick(grid_, Qt::Key_Up);
  QTest::keyClick(grid_, Qt::Key_Home);
  QTest::keyClick(grid_, Qt::Key_Up);  // already on row 1: no move
  QTest::keyClick(grid_, Qt::Key_End);
  const std::vector<std::string> expected = {"change 2", "change 3", "change 2", "change 1", "change 7"};
  EXPECT_EQ(events_, expected);
}

// An edit belongs to the row it was opened on: a move ends it there first.
TEST_F(XBrowseTest, AMoveEndsTheEditOnItsOwnRowFirst) {
  using grid_test::Away;
  tk::XBrowseColumn& value = grid_->aCols()[1];
  value.nEditType = 1;
  value.bOnPostEdit = [this](tk::XBrowseColumn&, const std::string& v, int key) {
    events_.push_back("post " + v + " " + std::to_string(key) + " on " + std::to_string(grid_->KeyNo()));
  };
  grid_test::Activate(dlg_.get());
  const struct {
    Away how;
    std::vector<std::string> events;
  } cases[] = {
      {Away::kDown, {"post x 0 on 3", "change 4"}},
      {Away::kUp, {"post x 0 on 3", "change 2"}},
      {Away::kPageDown, {"post x 0 on 3", "change 7"}},
      {Away::kPageUp, {"post x 0 on 3", "change 1"}},
      {Away::kOtherCell, {"post x 0 on 3", "change 5", "click 5"}},
  };
  for (const auto& c : cases) {
    QTest::mouseClick(grid_, Qt::LeftButton, {}, RowPoint(3));  // row 3's value
    QTest::keyClick(grid_, Qt::Key_Return);
    ASSERT_NE(grid_test::OpenEditor(grid_), nullptr);
    QTest::keyClick(grid_test::OpenEditor(grid_), 'x');
    events_.clear();
    grid_test::LeaveEdit(c.how, grid_, RowPoint(5), nullptr);
    EXPECT_EQ(events_, c.events) << grid_test::Name(c.how);
    EXPECT_EQ(grid_test::OpenEditor(grid_), nullptr) << grid_test::Name(c.how);
  }
}

// The keyboard's right click is on the current cell, once per key: the platform sends the
// context-menu key as a context-menu event and then as the key itself.
TEST_F(XBrowseTest, TheKeyboardsRightClickIsOnTheCurrentCellOncePerKey) {
  grid_->bRClicked = [this](int row, int col) {
    events_.push_back("right " + std::to_string(grid_->KeyNo()) + " at " + std::to_string(row) + "," +
                      std::to_string(col));
  };
  grid_->setFocus();
  QTest::keyClick(grid_, Qt::Key_Down);
  QTest::keyClick(grid_, Qt::Key_Down);
  events_.clear();
  const tk::Rect row = *grid_->RowRect(3);
  const tk::Rect col = grid_->ColRect(1);
  const std::string right = "right 3 at " + std::to_string((row.top + row.bottom) / 2) + "," +
                            std::to_string((col.left + col.right) / 2);
  auto menu_event = [this](QContextMenuEvent::Reason reason) {
    QContextMenuEvent event(reason, QPoint(5, 5), grid_->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(grid_, &event);
  };
  const struct {
    const char* how;
    std::function<void()> press;
    int rights;
  } cases[] = {
      {"Shift+F10", [this] { QTest::keyClick(grid_, Qt::Key_F10, Qt::ShiftModifier); }, 1},
      {"F10 alone", [this] { QTest::keyClick(grid_, Qt::Key_F10); }, 0},
      {"menu key", [this] { QTest::keyClick(grid_, Qt::Key_Menu); }, 1},
      {"menu key from the platform",
       [&] {
         menu_event(QContextMenuEvent::Keyboard);
         QTest::keyClick(grid_, Qt::Key_Menu);
       },
       1},
      {"mouse's context menu event", [&] { menu_event(QContextMenuEvent::Mouse); }, 0},
  };
  for (const auto& c : cases) {
    events_.clear();
    c.press();
    EXPECT_EQ(events_, std::vector<std::string>(static_cast<std::size_t>(c.rights), right)) << c.how;
  }
}

// The dotted current cell shows no focus by itself: a Tab to the grid frames the whole row too,
// inverting what it lies on; a focus given otherwise (a click, the program) leaves the look as
// it was, also once the keyboard has moved the focus in the window.
TEST_F(XBrowseTest, TheKeyboardsFocusFramesTheCurrentRow) {
  grid_test::Activate(dlg_.get());
  auto inverted = [this] {
    grid_->PaintNow();
    const tk::Rect row = *grid_->RowRect(1);
    const tk::Rect value = grid_->ColRect(2);
    // The frame inverts the black swatch of row 1 and the white of its value cell alike.
    int count = 0;
    for (int x = 4; x < value.right - 4; ++x) {
      const gdi::COLORREF inverse = x < value.left ? 0xFFFFFFu : 0u;
      count += ColourAt(grid_->PaintBitmap(), x, row.top + 2) == inverse;
    }
    return count;
  };
  grid_->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(inverted(), 0);
  grid_->clearFocus();
  QTest::keyClick(dlg_.get(), Qt::Key_Tab);
  ASSERT_TRUE(grid_->hasFocus());
  EXPECT_GT(inverted(), 20);
  grid_->clearFocus();
  EXPECT_EQ(inverted(), 0);
  // A click after the Tab: the window has seen the keyboard move the focus, this focus did not.
  const int row1 = grid_->RowRect(1)->top - grid_->HeaderHeight() + 5;  // in the viewport
  QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, QPoint(60, row1));
  ASSERT_TRUE(grid_->hasFocus());
  EXPECT_EQ(inverted(), 0);
}

TEST_F(XBrowseTest, FirstColumnShowsEachRowsColour) {
  grid_->PaintNow();
  for (int row = 1; row <= 3; ++row) {
    const std::optional<tk::Rect> r = grid_->RowRect(row);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(ColourAt(grid_->PaintBitmap(), 10, r->top + 10), kColours[row - 1]) << row;
  }
  EXPECT_EQ(ColourAt(grid_->PaintBitmap(), 80, grid_->RowRect(2)->top + 3), 0xFFFFFFu);
}

TEST_F(XBrowseTest, HeaderAndRowLinesRunPastTheLastColumn) {
  // The columns take 144 of the grid's 152 pixels.
  grid_->PaintNow();
  const gdi::HBITMAP face = grid_->PaintBitmap();
  const int strip = grid_->ClientRect().right - 3;
  ASSERT_GT(strip, 144);
  EXPECT_EQ(ColourAt(face, strip, 5), ColourAt(face, 60, 5));  // the group header's band
  EXPECT_EQ(ColourAt(face, strip, grid_->HeaderHeight() - 1), 0u);
  EXPECT_EQ(ColourAt(face, strip, grid_->RowRect(1)->bottom - 1), 0u);
  EXPECT_EQ(ColourAt(face, strip, grid_->RowRect(1)->top + 5), 0xFFFFFFu);
}

}  // namespace
