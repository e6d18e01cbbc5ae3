// Loading a record into the working state (decimals and widths kept, wraps at both ends) and
// saving the working state back under the record's lock.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "project_fixture.h"
#include "tests/tableaccess/box_text.h"

namespace project_test {
namespace {

using tableaccess_test::Describe;
using tableaccess_test::WaitBox;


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
  ASSERT_TRUE(project::SAVE_DBF(db_, state_).ok());
  project::LOAD_DBF(db_, state_, window_, kTitle);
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
  EXPECT_EQ(project::SAVE_DBF(db_, state_).code(), rt::Code::kNoRecord);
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
    project::LOAD_DBF(db_, state_, window_, kTitle, c.wrap);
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
  const rt::Status saved = project::SAVE_DBF(db_, state_);
  ASSERT_TRUE(saved.ok()) << saved.message();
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
  EXPECT_TRUE(project::SeekStartProject(other_));
  project::LOAD_DBF(other_, seen, other_window, kTitle);
  EXPECT_EQ(seen.nResRGB, 65280);
  EXPECT_EQ(seen.nDiagPos.Text(), "0.13");
  EXPECT_EQ(seen.pages[4].nGrad, 4);
  EXPECT_EQ(other_window.title, kTitle + "keep me");
}

// Every one of the 64 stored values goes into its own field and comes back into its own value:
// each holds a value no other of its kind holds, so a value written to a neighbour's field, or
// two pages' offsets swapped, shows in the file and in the load.
TEST_F(LoadSave, EveryStoredValueReachesItsOwnFieldAndComesBack) {
  using Ref = std::variant<int*, bool*, rt::Num*, std::string*>;
  using Value = std::variant<int, bool, rt::Num, std::string>;
  struct Stored {
    std::string field;
    std::function<Ref(project::WorkState&)> ref;
    Value value;
    std::string bytes;  // the field as it lies in the file
  };
  using S = project::WorkState;
  std::vector<Stored> cases = {
      {"NRESRGB", [](S& s) -> Ref { return &s.nResRGB; }, 1001, "    1001"},
      {"NBRIGHTGRD", [](S& s) -> Ref { return &s.nBrightGrd; }, 1002, "    1002"},
      {"NRESBRIGHT", [](S& s) -> Ref { return &s.nResBright; }, 1003, "    1003"},
      {"NDARKGRD", [](S& s) -> Ref { return &s.nDarkGrd; }, 1004, "    1004"},
      {"NRESDARK", [](S& s) -> Ref { return &s.nResDark; }, 1005, "    1005"},
      {"NVALRGB", [](S& s) -> Ref { return &s.nValRGB; }, 1006, "    1006"},
      {"CTEXTRGB", [](S& s) -> Ref { return &s.cTextRGB; }, "text rgb", "text rgb                 "},
      {"CWORDRGB", [](S& s) -> Ref { return &s.cWordRGB; }, "word", "word           "},
      {"NBRIGHTRGB", [](S& s) -> Ref { return &s.nBrightRGB; }, 107, "107"},
      {"NGRADCOL1", [](S& s) -> Ref { return &s.nGradCol1; }, 1008, "    1008"},
      {"CGRADCOL1", [](S& s) -> Ref { return &s.cGradCol1; }, "colour one", "colour one               "},
      {"NGRADCOL2", [](S& s) -> Ref { return &s.nGradCol2; }, 1009, "    1009"},
      {"CGRADCOL2", [](S& s) -> Ref { return &s.cGradCol2; }, "colour two", "colour two               "},
      {"LGRDDIRECT", [](S& s) -> Ref { return &s.lGrdDirect; }, true, "T"},
      {"LDDIRECT", [](S& s) -> Ref { return &s.lDDirect; }, false, "F"},
      {"NGRADPOS", [](S& s) -> Ref { return &s.nGradPos; }, rt::Num(0.7, 1), "0.7"},
      {"NDIAGPOS", [](S& s) -> Ref { return &s.nDiagPos; }, rt::Num(0.76, 2), "0.76"},
      {"NCIRCLET", [](S& s) -> Ref { return &s.nCircleT; }, -7, "  -7"},
      {"NCIRCLEL", [](S& s) -> Ref { return &s.nCircleL; }, 8, "   8"},
  };
  // Page k: colours 2k01 and 2k02, directions that differ from each other and from the next
  // page's, positions 0.k and 0.k1 + 0.1, offsets -(10k + 1) and 10k + 2, mode k.
  for (int k = 1; k <= 5; ++k) {
    const std::string d = std::to_string(k);
    const auto page = [k](S& s) -> project::PageDesign& { return s.pages[k - 1]; };
    const bool odd = k % 2 == 1;
    cases.push_back({"N" + d + "_GRADC1", [=](S& s) -> Ref { return &page(s).nGradC1; }, 2001 + 100 * k,
                     "    " + std::to_string(2001 + 100 * k)});
    cases.push_back({"N" + d + "_GRADC2", [=](S& s) -> Ref { return &page(s).nGradC2; }, 2002 + 100 * k,
                     "    " + std::to_string(2002 + 100 * k)});
    cases.push_back({"L" + d + "_GRADDIR", [=](S& s) -> Ref { return &page(s).lGradDir; }, odd, odd ? "T" : "F"});
    cases.push_back({"L" + d + "_DIAGDIR", [=](S& s) -> Ref { return &page(s).lDiagDir; }, !odd, odd ? "F" : "T"});
    cases.push_back({"N" + d + "_GRADPOS", [=](S& s) -> Ref { return &page(s).nGradPos; }, rt::Num(k / 10.0, 1),
                     "0." + d});
    cases.push_back({"N" + d + "_DIAGPOS", [=](S& s) -> Ref { return &page(s).nDiagPos; },
                     rt::Num((10 * k + 11) / 100.0, 2), "0." + std::to_string(10 * k + 11)});
    cases.push_back({"N" + d + "_CIRCLET", [=](S& s) -> Ref { return &page(s).nCircleT; }, -(10 * k + 1),
                     " -" + std::to_string(10 * k + 1)});
    cases.push_back({"N" + d + "_CIRCLEL", [=](S& s) -> Ref { return &page(s).nCircleL; }, 10 * k + 2,
                     "  " + std::to_string(10 * k + 2)});
    cases.push_back({"N" + d + "_GRAD", [=](S& s) -> Ref { return &page(s).nGrad; }, k, d});
  }
  ASSERT_EQ(cases.size(), 64u);

  MakeTable({{"one", true}});
  Start();
  for (Stored& c : cases) {
    std::visit(
        [&](auto* member) { *member = std::get<std::remove_pointer_t<decltype(member)>>(c.value); },
        c.ref(state_));
  }
  ASSERT_TRUE(project::SAVE_DBF(db_, state_).ok());
  for (const Stored& c : cases) EXPECT_EQ(FieldBytes(1, c.field), c.bytes) << c.field;

  project::WorkState loaded;
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  EXPECT_TRUE(project::SeekStartProject(other_));
  project::LOAD_DBF(other_, loaded, window_, kTitle);
  for (Stored& c : cases) {
    SCOPED_TRACE(c.field);
    std::visit(
        [&](auto* member) {
          using T = std::remove_pointer_t<decltype(member)>;
          const T& want = std::get<T>(c.value);
          if constexpr (std::is_same_v<T, rt::Num>) {
            EXPECT_EQ(member->Text(), want.Text());
          } else if constexpr (std::is_same_v<T, std::string>) {
            EXPECT_EQ(*member, c.bytes);  // the field's full width
          } else {
            EXPECT_EQ(*member, want);
          }
        },
        c.ref(loaded));
  }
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
    project::LOAD_DBF(db_, state_, window_, kTitle);
    state_.nGradCol1 = 4321;  // a value that fits, which must not be written either
    c.change(state_);
    const rt::Status result = project::SAVE_DBF(db_, state_);
    EXPECT_EQ(result.code(), rt::Code::kBadArgument);
    EXPECT_NE(result.message().find(c.field), std::string::npos) << result.message();
    db_.CloseAll();  // whatever was pending would reach the file now
    EXPECT_EQ(RecordBytes(1), before);
    ASSERT_TRUE(db_.Use(file_, "SET", dbf::Share::kShared).ok());
    EXPECT_TRUE(project::SeekStartProject(db_));
  }
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(LoadSave, SaveGivenUpWhileAnotherProgramHoldsTheRecord) {
  MakeTable({{"one", true}});
  Start();
  const std::string before = RecordBytes(1);
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  EXPECT_TRUE(project::SeekStartProject(other_));
  ASSERT_TRUE(other_.RLock().ok());

  state_.nResRGB = 1;
  boxes().Answer(false);
  // Given up at the lock, which NET_RLOCK has told.
  const rt::Status saved = project::SAVE_DBF(db_, state_);
  EXPECT_EQ(saved.code(), rt::Code::kHeldElsewhere);
  EXPECT_TRUE(saved.told());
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
