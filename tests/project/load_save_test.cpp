// Loading a record into the working state (decimals and widths kept, wraps at both ends) and
// saving the working state back under the record's lock.
#include <gtest/gtest.h>

#include "project_fixture.h"
#include "tests/tableaccess/box_text.h"

namespace project_test {
namespace {

using tableaccess_test::Describe;
using tableaccess_test::WaitBox;

const std::string kTitle = "Tintara => Release 3.2   /   19.08.2014  => ";

class LoadSave : public ProjectTest {};

TEST_F(LoadSave, FirstRecordKeepsDecimalsAndWidths) {
  boxes().Answer(true);
  Start();
  EXPECT_EQ(window_.title, kTitle + "Test");
  EXPECT_EQ(state_.nGradPos.Text(), "0.5");
  EXPECT_EQ(state_.nGradPos.decimals(), 1);
  EXPECT_EQ(state_.nDiagPos.Text(), "0.11");
  EXPECT_TRUE(state_.lGrdDirect);
  EXPECT_TRUE(state_.lDDirect);
  EXPECT_EQ(state_.cWordRGB, "CLR_HRED       ");
  EXPECT_EQ(state_.nBrightRGB, 76);
  EXPECT_EQ(state_.nGradCol2, 16711680);
  EXPECT_EQ(state_.pages[4].nGradPos.Text(), "0.1");
  EXPECT_EQ(state_.pages[4].nDiagPos.Text(), "0.11");
  EXPECT_FALSE(state_.pages[4].lDiagDir);
  EXPECT_EQ(state_.pages[4].nGrad, 2);
}

TEST_F(LoadSave, WholeNumbersInAFieldWithDecimalsKeepThem) {
  MakeTable({{"one", true}});
  Start();
  state_.nGradPos = rt::Num(1, 0);
  state_.pages[2].nDiagPos = rt::Num(0.9, 1);
  ASSERT_TRUE(project::SAVE_DBF(db_, state_).saved());
  project::LOAD_DBF(db_, state_, window_);
  EXPECT_EQ(state_.nGradPos.Text(), "1.0");
  EXPECT_EQ(state_.pages[2].nDiagPos.Text(), "0.90");
}

TEST_F(LoadSave, PastTheEndLoadsTheBlankRecord) {
  MakeTable({{"one"}, {"two"}});
  Start();
  ASSERT_TRUE(db_.Eof());
  EXPECT_EQ(window_.title, kTitle);
  for (const project::PageDesign& page : state_.pages) EXPECT_EQ(page.nGrad, 0);
  EXPECT_EQ(state_.nResRGB, 0);
  EXPECT_FALSE(state_.lGrdDirect);
  EXPECT_EQ(state_.cTextRGB, std::string(25, ' '));
  EXPECT_EQ(state_.nGradPos.Text(), "0.0");
  // Nothing to store into, and nothing is said.
  EXPECT_EQ(project::SAVE_DBF(db_, state_).status, project::SaveStatus::kNoRecord);
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(LoadSave, WrapsAtBothEnds) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    int from;   // 0: the first in tag order, -1: the last, 9: past the end
    int skip;
    bool wrap;
    std::string loaded;  // "" for the blank record
  };
  const std::vector<Case> cases = {
      {"previous on the first loads the last", {{"b", true}, {"a"}, {"c"}}, 0, -1, true, "c"},
      {"next on the last loads the first", {{"b", true}, {"a"}, {"c"}}, -1, 1, true, "a"},
      {"next past the end loads the first", {{"b"}, {"a"}, {"c"}}, 9, 1, true, "a"},
      {"previous past the end loads the last", {{"b"}, {"a"}, {"c"}}, 9, -1, true, "c"},
      {"no wrap past the end loads the blank record", {{"b"}, {"a"}}, 9, 0, false, ""},
      {"an empty table stays past the end", {}, 9, 1, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTable(c.rows);
    Start();
    if (c.from == 0) (void)db_.GoTop();
    if (c.from == -1) (void)db_.GoBottom();
    if (c.from == 9) (void)db_.Goto(0);
    (void)db_.Skip(c.skip);
    project::LOAD_DBF(db_, state_, window_, c.wrap);
    EXPECT_EQ(window_.title, kTitle + c.loaded);
    EXPECT_EQ(state_.pages[0].nGrad, c.loaded.empty() ? 0 : 2);
    db_.CloseAll();
    std::filesystem::remove(dir_ / "PROJECT.CDX");
  }
}

TEST_F(LoadSave, SaveStoresTheWorkingStateRoundedToEachField) {
  MakeTable({{"keep me", true}});
  Start();
  state_.nResRGB = 65280;
  state_.cWordRGB = "METRO_LIME";
  state_.cGradCol1 = "nRGB( 255, 255, 255 ) and more";  // cut to the field's 25
  state_.nGradPos = rt::Num(0.25, 2);       // half away from zero: 0.3
  state_.nDiagPos = rt::Num(0.125, 3);      // 0.13
  state_.nCircleT = -50;
  state_.pages[4].nGradPos = rt::Num(0.45, 2);
  state_.pages[4].lDiagDir = true;
  state_.pages[4].nGrad = 4;
  const project::SaveResult saved = project::SAVE_DBF(db_, state_);
  ASSERT_TRUE(saved.saved()) << saved.message;
  EXPECT_TRUE(boxes().Shown().empty());
  EXPECT_FALSE(db_.IsLocked(1));

  EXPECT_EQ(FieldBytes(1, "NRESRGB"), "   65280");
  EXPECT_EQ(FieldBytes(1, "CWORDRGB"), "METRO_LIME     ");
  EXPECT_EQ(FieldBytes(1, "CGRADCOL1"), "nRGB( 255, 255, 255 ) and");
  EXPECT_EQ(FieldBytes(1, "NGRADPOS"), "0.3");
  EXPECT_EQ(FieldBytes(1, "NDIAGPOS"), "0.13");
  EXPECT_EQ(FieldBytes(1, "NCIRCLET"), " -50");
  EXPECT_EQ(FieldBytes(1, "N5_GRADPOS"), "0.5");
  EXPECT_EQ(FieldBytes(1, "L5_DIAGDIR"), "T");
  EXPECT_EQ(FieldBytes(1, "N5_GRAD"), "4");
  // The name and the start mark are not the working state's.
  EXPECT_EQ(FieldBytes(1, "CPROJECT").substr(0, 8), "keep me ");
  EXPECT_EQ(FieldBytes(1, "LSELECTED"), "T");

  // Another program sees the save at its next load.
  project::WorkState seen;
  Window other_window;
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  project::SeekStartProject(other_);
  project::LOAD_DBF(other_, seen, other_window);
  EXPECT_EQ(seen.nResRGB, 65280);
  EXPECT_EQ(seen.nDiagPos.Text(), "0.13");
  EXPECT_EQ(seen.pages[4].nGrad, 4);
  EXPECT_EQ(other_window.title, kTitle + "keep me");
}

TEST_F(LoadSave, ValueWiderThanItsFieldIsRefusedAndNothingWritten) {
  struct Case {
    const char* name;
    void (*change)(project::WorkState&);
    const char* field;
  };
  const std::vector<Case> cases = {
      {"colour of nine digits", [](project::WorkState& s) { s.nResRGB = 123456789; }, "NRESRGB"},
      {"negative position in three places",
       [](project::WorkState& s) { s.pages[0].nGradPos = rt::Num(-0.25, 2); }, "N1_GRADPOS"},
      {"mode of two digits", [](project::WorkState& s) { s.pages[4].nGrad = 12; }, "N5_GRAD"},
      {"a character the table cannot hold",
       [](project::WorkState& s) { s.cWordRGB = "\u65e5\u672c"; }, "CWORDRGB"},
  };
  MakeTable({{"one", true}});
  Start();
  const std::string before = RecordBytes(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    project::LOAD_DBF(db_, state_, window_);
    state_.nGradCol1 = 4321;  // a value that fits, which must not be written either
    c.change(state_);
    const project::SaveResult result = project::SAVE_DBF(db_, state_);
    EXPECT_EQ(result.status, project::SaveStatus::kRefused);
    EXPECT_NE(result.message.find(c.field), std::string::npos) << result.message;
    db_.CloseAll();  // whatever was pending would reach the file now
    EXPECT_EQ(RecordBytes(1), before);
    ASSERT_TRUE(db_.Use(file_, "SET", dbf::Share::kShared).ok());
    project::SeekStartProject(db_);
  }
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(LoadSave, SaveGivenUpWhileAnotherProgramHoldsTheRecord) {
  MakeTable({{"one", true}});
  Start();
  const std::string before = RecordBytes(1);
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  project::SeekStartProject(other_);
  ASSERT_TRUE(other_.RLock().ok());

  state_.nResRGB = 1;
  boxes().Answer(false);
  EXPECT_EQ(project::SAVE_DBF(db_, state_).status, project::SaveStatus::kNotLocked);
  EXPECT_EQ(Describe(boxes().Shown()),
            (std::vector<std::string>{
                WaitBox(3, 2), WaitBox(3, 1),
                "ask Not possible, to lock the record ! Try again ? | Network Error !",
                "nmsg Files are not saved !!! | Attention !"}));
  EXPECT_NEAR(clock_.Slept(), 6, 1e-6);
  db_.CloseAll();
  EXPECT_EQ(RecordBytes(1), before);
}

}  // namespace
}  // namespace project_test
