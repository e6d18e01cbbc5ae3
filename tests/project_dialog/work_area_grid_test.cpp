// The grid on a work area: rows in the order under the filter, read from the table; the
// incremental filter's rules; the in-place edit's ends; right clicks; other programs' changes.
#include <QLineEdit>
#include <QTest>

#include "platform/dbf/engine.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/say.h"
#include "platform/toolkit/qt/xbrowse.h"
#include "project/dialog/work_area_model.h"
#include "tests/dbf/temp_folder.h"
#include "tests/foldertest/folder_fixture.h"
#include "tests/toolkit/grid_user.h"

namespace {

using ft_test::App;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 20, 0}, {"LSELECTED", 'L', 1, 0}};

class XBrowseTable : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(db_.Create(dir_ / "PROJECT.DBF", kFields));
    ASSERT_TRUE(db_.Use(dir_ / "PROJECT.DBF", "SET", dbf::Share::kShared));
    // Records 1..6; by name: alpha(4) Beta(2) beta2(6) delta(5, deleted) Gamma(1) omega(3).
    for (const char* n : {"Gamma", "Beta", "omega", "alpha", "delta", "beta2"}) {
      ASSERT_TRUE(db_.Append());
      ASSERT_TRUE(db_.FieldPut("CPROJECT", n));
      if (std::string(n) == "delta") {
        ASSERT_TRUE(db_.Delete());
      }
    }
    ASSERT_TRUE(db_.Unlock());
    ASSERT_TRUE(db_.IndexOn("PROJECT", "UPPER(CPROJECT)"));
    ASSERT_TRUE(db_.Goto(2));

    dlg_ = std::make_unique<tk::TDialog>(0, 0, 400, 300, "t");
    rows_ = new project_dialog::WorkAreaModel(db_, "SET");
    grid_ = new tk::TXBrowse(*dlg_, tk::At{5, 5, 150, 100}, rows_);
    grid_->SetFont(font_);
    grid_->nRowHeight = 20;
    grid_->nHeaderHeight = 20;
    grid_->lFooter = true;
    grid_->nFooterHeight = 20;
    grid_->lVScroll = true;
    grid_->lIncrFilter = true;
    grid_->lColChangeNotify = true;
    grid_->ReadRows();
    auto& name = grid_->AddCol("Name", 120, [this](int n) { return NameOf(n); });
    name.nEditType = 1;
    name.bOnPostEdit = [this](tk::XBrowseColumn&, const std::string& v, int key) {
      events_.push_back("post " + v + " " + std::to_string(key) + " on " + Name());
      if (key == tk::VK_RETURN) {
        EXPECT_TRUE(db_.RLock());
        EXPECT_TRUE(db_.FieldPut("CPROJECT", v));
        EXPECT_TRUE(db_.Unlock());
        grid_->Refresh();
      }
    };
    name.bOnChange = [this] { events_.push_back("changed"); };
    grid_->AddCol("Mark", 40, [](int) { return std::string(); }).bToolTip = [this](int row) {
      return row == grid_->KeyNo() && db_.RecNo() == Current() ? std::string("tip") : std::string();
    };
    seek_ = new tk::TSay(*dlg_, tk::At{120, 5, 70, 12}, "");
    grid_->oSeek = seek_;
    grid_->bChange = [this] { events_.push_back("change " + std::to_string(grid_->KeyNo()) + " " + Name()); };
    grid_->bRClicked = [this](int, int) { events_.push_back("right " + Name()); };
    dlg_->Activate({.lModal = false});
    grid_->setFocus();
  }
  void TearDown() override {
    dlg_->End();
    db_.CloseAll();
  }
  std::string Name() const { return rt::ALLTRIM(db_.FieldGet("CPROJECT").text()); }
  // The name a row shows.
  std::string NameOf(int row) const { return rt::ALLTRIM(rows_->RecordOf(row).FieldGet("CPROJECT").text()); }
  uint32_t Current() const { return recno_shown_; }
  // The names of the rows, read as the grid reads them.
  std::vector<std::string> Rows() {
    std::vector<std::string> names;
    std::vector<uint32_t> recnos;
    EXPECT_TRUE(db_.OrderScan(&recnos));
    for (uint32_t r : recnos) {
      const uint32_t was = db_.RecNo();
      EXPECT_TRUE(db_.Goto(r));
      names.push_back(Name());
      EXPECT_TRUE(db_.Goto(was));
    }
    return names;
  }
  QPoint CellPoint(int row, int col) {
    const tk::Rect c = grid_->ColRect(col);
    return QPoint(c.left + 5, grid_->RowRect(row)->top + 5);
  }

  dbf_test::TempFolder dir_;
  dbf::Engine db_;
  tk::TFont font_{"ARIAL", 0, -12};
  std::unique_ptr<tk::TDialog> dlg_;
  project_dialog::WorkAreaModel* rows_ = nullptr;
  tk::TXBrowse* grid_ = nullptr;
  tk::TSay* seek_ = nullptr;
  uint32_t recno_shown_ = 0;
  std::vector<std::string> events_;
};

TEST_F(XBrowseTable, RowsFollowTheOrderAndTheTable) {
  EXPECT_EQ(grid_->nLen(), 6);
  EXPECT_EQ(grid_->KeyNo(), 2);  // Beta, where the table stood
  EXPECT_TRUE(events_.empty());
  QTest::keyClick(grid_, Qt::Key_Down);
  EXPECT_EQ(db_.RecNo(), 6u);
  QTest::keyClick(grid_, Qt::Key_End);
  QTest::keyClick(grid_, Qt::Key_Right);  // another column: the change block runs too
  const std::vector<std::string> expected = {"change 3 beta2", "change 6 omega", "change 6 omega"};
  EXPECT_EQ(events_, expected);
  EXPECT_EQ(grid_->nColSel(), 2);
  EXPECT_EQ(grid_->aCols()[1].nCreationOrder, 2);
}

TEST_F(XBrowseTable, TheSearchFiltersTheWorkArea) {
  struct Step {
    std::string keys;
    std::string seek;
    int rows;
    std::string name;  // the current record afterwards
  };
  const std::vector<Step> steps = {
      {"b", "b", 2, "Beta"},       // Beta passes: it stays current, no block
      {"e", "be", 2, "Beta"},
      {"x", "be", 2, "Beta"},      // no name starts with BEX: refused
      {"t", "bet", 2, "Beta"},
      {" ", "bet ", 2, "Beta"},    // trailing blanks count for nothing
      {"\b", "bet", 2, "Beta"},
      {"a2", "beta2", 1, "beta2"},  // Beta no longer passes: the first that does
      {"\b\b\b\b\b", "", 5, "beta2"},  // emptied: every record not marked deleted
  };
  for (const Step& s : steps) {
    for (char k : s.keys) {
      if (k == '\b') QTest::keyClick(grid_, Qt::Key_Backspace);
      else QTest::keyClick(grid_, k);
    }
    EXPECT_EQ(grid_->cSeek(), s.seek) << s.keys;
    EXPECT_EQ(seek_->cText(), s.seek) << s.keys;
    EXPECT_EQ(grid_->nLen(), s.rows) << s.keys;
    EXPECT_EQ(Name(), s.name) << s.keys;
  }
  EXPECT_EQ(events_, (std::vector<std::string>{"change 1 beta2"}));
  EXPECT_TRUE(db_.HasFilter());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "Beta", "beta2", "Gamma", "omega"}));
}

TEST_F(XBrowseTable, TheEditEndsWithItsKey) {
  QTest::keyClick(grid_, Qt::Key_Return);
  ASSERT_TRUE(grid_->Editor()->isVisible());
  EXPECT_EQ(grid_->Editor()->text().toStdString(), "Beta");
  QTest::keyClick(grid_->Editor(), Qt::Key_Escape);
  EXPECT_FALSE(grid_->Editor()->isVisible());
  QTest::mouseDClick(grid_, Qt::LeftButton, {}, CellPoint(2, 1));
  ASSERT_TRUE(grid_->Editor()->isVisible());
  grid_->Editor()->setText("zulu");
  QTest::keyClick(grid_->Editor(), Qt::Key_Return);
  const std::vector<std::string> expected = {"post Beta 27 on Beta", "post zulu 13 on Beta", "changed"};
  EXPECT_EQ(events_, expected);
  EXPECT_EQ(Name(), "zulu");
  EXPECT_EQ(grid_->KeyNo(), 6);  // its new place in name order, last
}

// Whatever moves the current row first ends the edit, on the record it was opened on.
TEST_F(XBrowseTable, AMoveEndsTheEditOnItsOwnRecordFirst) {
  using grid_test::Away;
  grid_test::Activate(dlg_.get());
  const struct {
    Away how;
    std::string moved;  // the change block's record afterwards
  } cases[] = {
      {Away::kDown, "change 3 beta2"},       {Away::kUp, "change 1 alpha"},
      {Away::kPageDown, "change 6 omega"},   {Away::kPageUp, "change 1 alpha"},
      {Away::kWheel, "change 5 Gamma"},      {Away::kOtherCell, "change 4 delta"},
      {Away::kOtherWindow, ""},
  };
  for (const auto& c : cases) {
    QTest::mouseClick(grid_, Qt::LeftButton, {}, CellPoint(2, 1));  // Beta
    QTest::keyClick(grid_, Qt::Key_Return);
    ASSERT_NE(grid_test::OpenEditor(grid_), nullptr);
    QTest::keyClicks(grid_test::OpenEditor(grid_), "zulu");
    events_.clear();
    grid_test::LeaveEdit(c.how, grid_, CellPoint(4, 1), nullptr);
    std::vector<std::string> expected = {"post zulu 0 on Beta"};
    if (!c.moved.empty()) expected.push_back(c.moved);
    EXPECT_EQ(events_, expected) << grid_test::Name(c.how);
    EXPECT_EQ(grid_test::OpenEditor(grid_), nullptr) << grid_test::Name(c.how);
  }
}

TEST_F(XBrowseTable, EnterWritesTheRecordTheEditWasOpenedOnWhereverTheTableWent) {
  QTest::keyClick(grid_, Qt::Key_Return);  // Beta, record 2
  ASSERT_NE(grid_test::OpenEditor(grid_), nullptr);
  QTest::keyClicks(grid_test::OpenEditor(grid_), "zulu");
  ASSERT_TRUE(db_.Goto(3));  // another part of the program moves the table meanwhile
  QTest::keyClick(grid_test::OpenEditor(grid_), Qt::Key_Return);
  EXPECT_EQ(events_.front(), "post zulu 13 on Beta");
  ASSERT_TRUE(db_.Goto(3));
  EXPECT_EQ(Name(), "omega");
  ASSERT_TRUE(db_.Goto(2));
  EXPECT_EQ(Name(), "zulu");
}

TEST_F(XBrowseTable, RightClicksOnlyOnDataCells) {
  QTest::mouseClick(grid_, Qt::RightButton, {}, QPoint(10, 5));                    // header
  QTest::mouseClick(grid_, Qt::RightButton, {}, QPoint(10, grid_->height() - 5));  // footer
  QTest::mouseClick(grid_, Qt::RightButton, {}, CellPoint(4, 1));
  EXPECT_EQ(events_, (std::vector<std::string>{"change 4 delta", "right delta"}));
}

TEST_F(XBrowseTable, ARefreshThatLosesTheCurrentRecordStandsOnTheFirstRow) {
  QTest::keyClick(grid_, 'b');  // Beta, beta2; Beta current
  dbf::Engine other;
  ASSERT_TRUE(other.Use(dir_ / "PROJECT.DBF", "SET", dbf::Share::kShared));
  ASSERT_TRUE(other.Goto(2));
  ASSERT_TRUE(other.RLock());
  ASSERT_TRUE(other.FieldPut("CPROJECT", "zulu"));
  ASSERT_TRUE(other.Unlock());
  grid_->Refresh();
  EXPECT_EQ(grid_->nLen(), 1);
  EXPECT_EQ(events_, std::vector<std::string>{"change 1 beta2"});
  EXPECT_EQ(Name(), "beta2");
}

TEST_F(XBrowseTable, AnotherProgramsChangeShowsAtTheNextRefresh) {
  dbf::Engine other;
  ASSERT_TRUE(other.Use(dir_ / "PROJECT.DBF", "SET", dbf::Share::kShared));
  ASSERT_TRUE(other.Append());
  ASSERT_TRUE(other.FieldPut("CPROJECT", "aaa"));
  ASSERT_TRUE(other.Unlock());
  grid_->Refresh();
  EXPECT_EQ(grid_->nLen(), 7);
  EXPECT_EQ(grid_->KeyNo(), 3);  // still Beta, one row further down
  EXPECT_EQ(Name(), "Beta");
}

}  // namespace
