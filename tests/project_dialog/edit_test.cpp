// Renaming in place and editing the structure browse: how each edit ends, what it writes, and
// the values it refuses.
#include <QLineEdit>
#include <map>

#include "project/project_table.h"
#include "tests/project_dialog/dialog_fixture.h"
#include "tests/tableaccess/box_text.h"
#include "tests/toolkit/grid_user.h"

namespace {

using grid_test::Away;
using grid_test::OpenEditor;
using pd_test::DialogTest;
using pd_test::Row;
using tableaccess_test::Describe;

const std::vector<Row> kRows = {{"Test", true}, {"Beta"}, {"alpha"}};

const Away kEveryWayAway[] = {Away::kDown,  Away::kUp,        Away::kPageDown,     Away::kPageUp,     Away::kTab,
                              Away::kWheel, Away::kOtherCell, Away::kOtherControl, Away::kOtherWindow};

class EditAway : public DialogTest {
 protected:
  // A fresh dialog on the window's front, its project browse holding the keyboard.
  void Reopen() {
    if (g_) g_->oDlg3->End();
    g_.reset();
    OpenAgain();
    grid_test::Activate(g_->oDlg3.get());
    Data()->setFocus();
  }
  // The values of every record, and another case's edits undone by writing them back.
  using Values = std::vector<std::vector<dbf::Value>>;
  Values Snapshot() {
    db_.Select("SET");
    Values all;
    for (uint32_t n = 1; n <= db_.RecCount(); ++n) {
      EXPECT_TRUE(db_.Goto(n));
      all.emplace_back();
      for (int f = 1; f <= db_.FCount(); ++f) all.back().push_back(db_.FieldGet(f));
    }
    return all;
  }
  void Restore(const Values& all, uint32_t standing) {
    db_.Select("SET");
    for (uint32_t n = 1; n <= all.size(); ++n) {
      ASSERT_TRUE(db_.Goto(n));
      ASSERT_TRUE(db_.RLock());
      for (int f = 1; f <= db_.FCount(); ++f) ASSERT_TRUE(db_.FieldPut(f, all[n - 1][f - 1]));
      ASSERT_TRUE(db_.Unlock());
    }
    ASSERT_TRUE(db_.Goto(standing));
  }
  // Every stored field of record n as it lies in the file.
  std::map<std::string, std::string> Record(int n) const {
    std::map<std::string, std::string> fields;
    for (const project::ProjectField& f : project::ProjectFields()) fields[f.def.name] = FieldBytes(n, f.def.name);
    return fields;
  }
  // The fields of record n whose bytes differ from `before`.
  std::vector<std::string> Changed(const std::map<std::string, std::string>& before, int n) const {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : Record(n))
      if (before.at(name) != bytes) changed.push_back(name);
    return changed;
  }
  // A user who has left the edit and presses Enter where it was: an edit still open takes it.
  void EnterIfStillOpen(tk::TXBrowse* grid) {
    if (QLineEdit* editor = OpenEditor(grid)) QTest::keyClick(editor, Qt::Key_Return);
  }
};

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
  // The structure browse shows the new name in row 1: its editor opens on it there.
  QTest::mouseClick(Stru(), Qt::LeftButton, {}, Cell(Stru(), 1, 5));
  QTest::keyClick(Stru(), Qt::Key_Return);
  ASSERT_NE(OpenEditor(Stru()), nullptr);
  EXPECT_EQ(OpenEditor(Stru())->text().toStdString(), "Zeta");
  QTest::keyClick(OpenEditor(Stru()), Qt::Key_Escape);
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(EditAway, ARenameLeftAnyOtherWayShowsTheOldNameAndWritesNothing) {
  Open(kRows);  // by name: alpha(3) Beta(2) Test(1)
  const Values stored = Snapshot();
  const std::pair<int, const char*> names[] = {{1, "Test"}, {2, "Beta"}, {3, "alpha"}};
  for (const Away how : kEveryWayAway) {
    Restore(stored, 1);
    Reopen();
    ASSERT_NE(grid_test::EditWith(Data(), {Qt::Key_Home, Qt::Key_Down}, "Zed"), nullptr);  // Beta
    FreshBoxes();
    grid_test::LeaveEdit(how, Data(), Cell(Data(), 3, 1), Stru());
    EXPECT_EQ(OpenEditor(Data()), nullptr) << grid_test::Name(how);
    EnterIfStillOpen(Data());
    EXPECT_EQ(Describe(boxes().Shown()),
              std::vector<std::string>{"alert Old data : \r\nBeta\r\nnot changed !!! | ERROR"})
        << grid_test::Name(how);
    for (const auto& [recno, name] : names)
      EXPECT_EQ(rt::ALLTRIM(FieldBytes(recno, "CPROJECT")), name) << grid_test::Name(how);
  }
}

TEST_F(EditAway, AStructureEditLeftAnyWayButEscLandsInItsOwnField) {
  Open(kRows);  // Test, record 1
  const std::map<std::string, std::string> before = Record(1);
  const std::string others = RecordBytes(2) + RecordBytes(3);
  const Values stored = Snapshot();
  for (const Away how : kEveryWayAway) {
    Restore(stored, 1);
    Reopen();
    QTest::mouseClick(Stru(), Qt::LeftButton, {}, Cell(Stru(), 3, 5));  // NRESRGB
    QTest::keyClick(Stru(), '7');  // typing starts the edit
    ASSERT_NE(OpenEditor(Stru()), nullptr);
    QTest::keyClick(OpenEditor(Stru()), '7');
    grid_test::LeaveEdit(how, Stru(), Cell(Stru(), 5, 5), Data());
    EXPECT_EQ(OpenEditor(Stru()), nullptr) << grid_test::Name(how);
    EnterIfStillOpen(Stru());
    EXPECT_TRUE(boxes().Shown().empty()) << grid_test::Name(how);
    EXPECT_EQ(Changed(before, 1), std::vector<std::string>{"NRESRGB"}) << grid_test::Name(how);
    EXPECT_EQ(FieldBytes(1, "NRESRGB"), "      77") << grid_test::Name(how);
    EXPECT_EQ(RecordBytes(2) + RecordBytes(3), others) << grid_test::Name(how);
  }
}

// A button's mnemonic pressed in an open edit: the edit ends first, in its own record, and
// then the button acts.
TEST_F(EditAway, AButtonsMnemonicEndsTheEditBeforeItActs) {
  Open(kRows);  // Test, record 1
  grid_test::Activate(g_->oDlg3.get());
  const std::map<std::string, std::string> before = Record(1);
  QTest::mouseClick(Stru(), Qt::LeftButton, {}, Cell(Stru(), 3, 5));  // NRESRGB
  QTest::keyClick(Stru(), '7');
  ASSERT_NE(OpenEditor(Stru()), nullptr);
  QTest::keyClick(OpenEditor(Stru()), Qt::Key_N, Qt::AltModifier);  // " &New   "
  EXPECT_EQ(OpenEditor(Stru()), nullptr);
  EXPECT_EQ(Changed(before, 1), std::vector<std::string>{"NRESRGB"});
  EXPECT_EQ(FieldBytes(1, "NRESRGB"), "       7");
  // The new project copies the working state, which took the value too.
  ASSERT_EQ(db_.RecCount(), 4u);
  EXPECT_EQ(rt::ALLTRIM(FieldBytes(4, "CPROJECT")), "???");
  EXPECT_EQ(FieldBytes(4, "NRESRGB"), "       7");

  // A rename left by " &Exit    "'s mnemonic: the old name stays, then the dialog closes.
  Reopen();
  ASSERT_NE(grid_test::EditWith(Data(), {Qt::Key_Home}, "Zed"), nullptr);  // "???"
  FreshBoxes();
  QTest::keyClick(OpenEditor(Data()), Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(Describe(boxes().Shown()), std::vector<std::string>{"alert Old data : \r\n???\r\nnot changed !!! | ERROR"});
  EXPECT_FALSE(g_->oDlg3->lActive());
  EXPECT_EQ(rt::ALLTRIM(FieldBytes(4, "CPROJECT")), "???");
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
  ASSERT_TRUE(project::SAVE_DBF(db_, state_).ok());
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
