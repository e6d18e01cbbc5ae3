// Renaming in place and editing the structure browse: how each edit ends, what it writes, and
// the values it refuses.
#include <QLineEdit>

#include "tests/project_dialog/dialog_fixture.h"

namespace {

using pd_test::DialogTest;
using pd_test::Row;

const std::vector<Row> kRows = {{"Test", true}, {"Beta"}, {"alpha"}};

TEST_F(DialogTest, ARenameEndedWithEscChangesNothing) {
  Open(kRows);
  QTest::keyClick(Data(), Qt::Key_Home);
  QTest::keyClick(Data(), Qt::Key_Down);  // Beta
  QTest::keyClick(Data(), Qt::Key_Return);
  ASSERT_TRUE(Data()->Editor()->isVisible());
  Data()->Editor()->setText("Other");
  QTest::keyClick(Data()->Editor(), Qt::Key_Escape);
  ASSERT_EQ(boxes().Shown().size(), 1u);
  EXPECT_EQ(boxes().Shown()[0].text, "Old data : \r\nBeta\r\nnot changed !!!");
  EXPECT_EQ(boxes().Shown()[0].title, "ERROR");
  EXPECT_EQ(FieldBytes(2, "CPROJECT"), "Beta" + std::string(46, ' '));
}

TEST_F(DialogTest, ARenameEndedWithEnterMovesTheRowToItsPlace) {
  Open(kRows);
  QTest::keyClick(Data(), Qt::Key_Home);  // alpha
  QTest::mouseDClick(Data(), Qt::LeftButton, {}, Cell(Data(), 1, 1));
  ASSERT_TRUE(Data()->Editor()->isVisible());
  EXPECT_EQ(Data()->Editor()->text().toStdString(), "alpha");
  Data()->Editor()->setText("Zeta");
  QTest::keyClick(Data()->Editor(), Qt::Key_Return);
  EXPECT_TRUE(boxes().Shown().empty());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Beta", "Test", "Zeta"}));
  EXPECT_EQ(Data()->KeyNo(), 3);
  EXPECT_EQ(FieldBytes(3, "CPROJECT"), "Zeta" + std::string(46, ' '));
  EXPECT_EQ(rt::ALLTRIM(Stru()->aCols()[4].bStrData(1)), "Zeta");
}

TEST_F(DialogTest, ARenameWhoseLockAnotherProgramHoldsStoresNothing) {
  Open(kRows);
  QTest::keyClick(Data(), Qt::Key_Home);  // alpha, record 3
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  ASSERT_TRUE(other_.Goto(3).ok());
  ASSERT_TRUE(other_.RLock().ok());
  QTest::keyClick(Data(), Qt::Key_Return);
  Data()->Editor()->setText("Zeta");
  QTest::keyClick(Data()->Editor(), Qt::Key_Return);  // every question to try again: No
  ASSERT_FALSE(boxes().Shown().empty());
  EXPECT_EQ(boxes().Shown().back().text, "Files are not saved !!!");
  EXPECT_EQ(FieldBytes(3, "CPROJECT"), "alpha" + std::string(45, ' '));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "Beta", "Test"}));
}

TEST_F(DialogTest, AStructureEditIsWrittenAndReachesTheWorkingState) {
  Open(kRows);  // Test
  const int mode = db_.FieldPos("N2_GRAD");
  Stru()->GoTo(mode);
  Stru()->setFocus();
  QTest::keyClick(Stru(), '3');  // typing starts the edit (fast editing)
  ASSERT_TRUE(Stru()->Editor()->isVisible());
  EXPECT_EQ(Stru()->Editor()->text().toStdString(), "3");
  QTest::keyClick(Stru()->Editor(), Qt::Key_Return);
  EXPECT_TRUE(boxes().Shown().empty());
  EXPECT_EQ(FieldBytes(1, "N2_GRAD"), "3");
  EXPECT_EQ(state_.pages[1].nGrad, 3);
  // A later save keeps the value written here.
  ASSERT_TRUE(project::SAVE_DBF(db_, state_).saved());
  EXPECT_EQ(FieldBytes(1, "N2_GRAD"), "3");
  // Esc writes and shows nothing.
  QTest::keyClick(Stru(), '4');
  QTest::keyClick(Stru()->Editor(), Qt::Key_Escape);
  EXPECT_EQ(FieldBytes(1, "N2_GRAD"), "3");
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(DialogTest, AValueThatDoesNotFitItsFieldIsRefusedNamingIt) {
  Open(kRows);
  struct Case {
    const char* field;
    const char* typed;
  };
  const Case cases[] = {
      {"NRESRGB", "123456789"},  // wider than 8
      {"NGRADPOS", "0.55"},      // one decimal
      {"NRESRGB", "12a"},
      {"LSELECTED", "X"},
      {"CPROJECT", "\xC5\x82\xC3\xB3\x64\xC5\xBA"},  // a character Windows-1252 lacks
      {"CPROJECT", "123456789012345678901234567890123456789012345678901"},  // 51
  };
  for (const Case& c : cases) {
    FreshBoxes();
    const std::string before = RecordBytes(1);
    Stru()->GoTo(db_.FieldPos(c.field));
    Stru()->Edit(std::string(c.typed));
    QTest::keyClick(Stru()->Editor(), Qt::Key_Return);
    ASSERT_EQ(boxes().Shown().size(), 1u) << c.field << " " << c.typed;
    EXPECT_NE(boxes().Shown()[0].text.find(std::string("Field : ") + c.field), std::string::npos) << c.typed;
    EXPECT_EQ(RecordBytes(1), before) << c.typed;
  }
}

}  // namespace
