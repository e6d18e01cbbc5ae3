// What a screen reader reads of the project dialog's two browses: tables with their column
// headers, the cells' texts without the fields' padding, the start mark as a checked cell, and
// the current row or cell as the selected and current one, following the keys. Both are Tab
// stops. The seek label reads as the search text.
#include "tests/project_dialog/dialog_fixture.h"
#include "tests/toolkit/grid_user.h"

namespace {

using grid_test::CellChecked;
using grid_test::CellName;
using grid_test::Read;
using grid_test::ReadAloud;
using grid_test::WholeRow;
using pd_test::DialogTest;
using pd_test::Row;

const std::vector<Row>& kRows = pd_test::kThreeRows;

TEST_F(DialogTest, TheProjectBrowseReadsAsATableWithItsCurrentRow) {
  Open(kRows);  // alpha, Beta, Test; Test current
  const ReadAloud read = Read(Data());
  EXPECT_EQ(read.role, QAccessible::Table);
  EXPECT_EQ(read.headers, (std::vector<std::string>{"P R O J E C T", "START", "Numeric", "RGB", "Word", "Bright"}));
  EXPECT_EQ(read.rows, 3);
  EXPECT_EQ(read.columns, 6);
  EXPECT_EQ(read.selected, WholeRow(3, 6));
  EXPECT_EQ(read.current, std::make_pair(3, 1));
  struct Cell {
    int row, col;
    const char* name;
  };
  for (const Cell& c : {Cell{3, 1, "Test"}, Cell{3, 3, "100"}, Cell{3, 5, "CLR_HRED"}, Cell{1, 1, "alpha"},
                        Cell{2, 3, "300"}, Cell{1, 2, ""}})
    EXPECT_EQ(CellName(Data(), c.row, c.col), c.name) << c.row << "," << c.col;
  EXPECT_TRUE(CellChecked(Data(), 3, 2));
  EXPECT_FALSE(CellChecked(Data(), 1, 2));
  EXPECT_TRUE(Data()->focusPolicy() & Qt::TabFocus);

  QTest::keyClick(Data(), Qt::Key_Home);
  QTest::keyClick(Data(), Qt::Key_Right);
  const ReadAloud moved = Read(Data());
  EXPECT_EQ(moved.selected, WholeRow(1, 6));
  EXPECT_EQ(moved.current, std::make_pair(1, 2));
}

TEST_F(DialogTest, TheStructureBrowseReadsAsATableWithItsCurrentCell) {
  Open(kRows);
  const ReadAloud read = Read(Stru());
  EXPECT_EQ(read.role, QAccessible::Table);
  EXPECT_EQ(read.headers, (std::vector<std::string>{"FldName", "Typ", "Len", "Dec", "FieldValue"}));
  EXPECT_EQ(read.rows, project::kFieldCount);
  EXPECT_EQ(read.columns, 5);
  // The current cell stands in the column of values: it alone is selected.
  EXPECT_EQ(read.selected, (std::vector<std::pair<int, int>>{{1, 5}}));
  EXPECT_EQ(read.current, std::make_pair(1, 5));
  EXPECT_EQ(CellName(Stru(), 1, 1), "CPROJECT");
  EXPECT_EQ(CellName(Stru(), 1, 3), "50");
  EXPECT_EQ(CellName(Stru(), 1, 5), "Test");
  EXPECT_EQ(CellName(Stru(), db_.FieldPos("NVALRGB"), 5), "100");
  EXPECT_TRUE(Stru()->focusPolicy() & Qt::TabFocus);
  Stru()->setFocus();
  QTest::keyClick(Stru(), Qt::Key_Down);
  EXPECT_EQ(Read(Stru()).current, std::make_pair(2, 5));
}

TEST_F(DialogTest, TheSeekLabelReadsAsTheSearchText) {
  Open(kRows);
  QAccessibleInterface* seek = QAccessible::queryAccessibleInterface(g_->data.oSeekText);
  ASSERT_NE(seek, nullptr);
  EXPECT_EQ(seek->role(), QAccessible::StaticText);
  EXPECT_EQ(seek->text(QAccessible::Name).toStdString(), "");
  Type("be");
  EXPECT_EQ(seek->text(QAccessible::Name).toStdString(), "be");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(g_->data.oSeek)->text(QAccessible::Name).toStdString(),
            "Seek project");
  EXPECT_EQ(Read(Data()).rows, 1);
  EXPECT_EQ(CellName(Data(), 1, 1), "Beta");
}

}  // namespace
