// A paint of the browses reads and nothing more: the table stays on its record, a change not yet
// written stays pending and unwritten (and shows as the program sees it), and what another
// program saved shows at the next paint.
#include "tests/project_dialog/dialog_fixture.h"
#include "tests/toolkit/grid_user.h"

namespace {

using grid_test::CellName;
using pd_test::DialogTest;
using pd_test::Row;

const std::vector<Row>& kRows = pd_test::kThreeRows;

TEST_F(DialogTest, APaintMovesNothingAndWritesNothing) {
  Open(kRows);  // alpha, Beta, Test; Test (record 1) current
  db_.Select("SET");
  ASSERT_TRUE(tableaccess::NET_RLOCK(db_, 3, 3));
  ASSERT_TRUE(db_.FieldPut("CWORDRGB", "PENDING").ok());
  const std::string before = FileBytes();
  // Every way the browses read their rows: paints, the screen's own paint, the tooltip of a
  // cell, a screen reader.
  Data()->PaintNow();
  Stru()->PaintNow();
  g_->oDlg3->repaint();
  QApplication::processEvents();
  QTest::mouseMove(Data(), Cell(Data(), 1, 2));
  (void)grid_test::Read(Data());
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(db_.Alias(), "SET");
  EXPECT_EQ(db_.RecNo(), 1u);
  EXPECT_TRUE(db_.IsLocked());
  EXPECT_EQ(rt::RTRIM(db_.FieldGet("CWORDRGB").text()), "PENDING");
  // The pending change is what the program sees of its record.
  EXPECT_EQ(CellName(Data(), 3, 5), "PENDING");
  EXPECT_EQ(CellName(Stru(), db_.FieldPos("CWORDRGB"), 5), "PENDING");
  ASSERT_TRUE(db_.Unlock().ok());
  EXPECT_NE(RecordBytes(1).find("PENDING"), std::string::npos);  // written at the unlock

  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  ASSERT_TRUE(other_.Goto(2).ok());  // alpha
  ASSERT_TRUE(other_.RLock().ok());
  ASSERT_TRUE(other_.FieldPut("NVALRGB", 999).ok());
  ASSERT_TRUE(other_.Unlock().ok());
  Data()->PaintNow();
  EXPECT_EQ(CellName(Data(), 1, 3), "999");
}

}  // namespace
