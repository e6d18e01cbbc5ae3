// The folder preview's start and load: no table is ever created, only the page fields are
// taken, and stepping past either end turns round.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/dbf/engine.h"
#include "project/project.h"
#include "tests/folderstore/store_fixture.h"
#include "tests/tableaccess/box_text.h"

namespace fv_test {
namespace {

using tableaccess_test::Describe;

class Store : public StoreTest {
 protected:
  void Load(bool wrap = false) { folderstore::LOAD_DBF(db_, pages_, window_, wrap); }
  void Step(int direction) {
    db_.Select("SET");
    (void)db_.Skip(direction);
    Load(true);
  }
};

TEST_F(Store, MissingTableIsReportedAndNothingIsCreated) {
  EXPECT_EQ(folderstore::GO_START(db_, app_).code(), rt::Code::kProgramEnd);
  EXPECT_EQ(Describe(boxes().Shown()),
            std::vector<std::string>{"alert PROJECT.DBF doesn't exist | Attention"});
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  EXPECT_FALSE(db_.Select("SET"));
}

TEST_F(Store, AFolderTheUserCannotReadIsNamedAndNothingIsCreated) {
  const std::string closed = (dir_ / "closed").string() + "/";
  std::filesystem::create_directory(closed);
  chmod(closed.c_str(), 0);
  const std::string got = BoxesInChild(tableaccess_test::BecomeNobody, [&] { return folderstore::GO_START(db_, closed); });
  chmod(closed.c_str(), 0755);
  if (got.rfind("skip: ", 0) == 0) GTEST_SKIP() << got;
  EXPECT_EQ(got, tableaccess_test::Lines({"alert PROJECT.DBF doesn't exist\r\nThe folder " + closed +
                                              " cannot be read by user " + ChildUser() + ". | Attention",
                                          "ended"}));
  EXPECT_TRUE(std::filesystem::is_empty(closed));
}

TEST_F(Store, AFolderOfThatNameIsNotATableNorMissing) {
  std::filesystem::create_directory(file_);
  EXPECT_EQ(folderstore::GO_START(db_, app_).code(), rt::Code::kProgramEnd);
  EXPECT_EQ(Describe(boxes().Shown()),
            std::vector<std::string>{"alert " + file_ + " is not a table: it is a folder | Attention !"});
  EXPECT_FALSE(db_.Select("SET"));
}

TEST_F(Store, OpenGivenUpEndsWithEveryTableClosed) {
  MakeRows({{"one", true}});
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kExclusive).ok());
  boxes().Answer(false);
  EXPECT_EQ(folderstore::GO_START(db_, app_).code(), rt::Code::kProgramEnd);
  const std::vector<std::string> shown = Describe(boxes().Shown());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].rfind("ask Open SHARED  of ", 0), 0u) << shown[0];
  EXPECT_EQ(shown[1], "alert PROJECT.DBF can't be opened | Attention");
  EXPECT_FALSE(db_.Select("SET"));
}

TEST_F(Store, AnIndexThatCannotBeMadeEndsWithEveryTableClosed) {
  MakeRows({{"one", true}});
  std::filesystem::create_directory(dir_ / "PROJECT.CDX");  // no index file can be written there
  EXPECT_EQ(folderstore::GO_START(db_, app_).code(), rt::Code::kProgramEnd);
  ASSERT_EQ(boxes().Shown().size(), 1u);
  EXPECT_EQ(boxes().Shown()[0].kind, tk::BoxKind::Alert);
  EXPECT_FALSE(db_.Select("SET"));
}

TEST_F(Store, StartsOnTheMarkedProjectWithItsPagesOnly) {
  MakeRows({{"zeta"},
            {"Beta", true,
             {{"N1_GRADC1", 65280}, {"N3_GRAD", 3}, {"N3_CIRCLET", -20}, {"N5_DIAGPOS", rt::Num(0.5, 2)},
              {"L2_GRADDIR", true}, {"NGRADCOL1", 12345}}},
            {"alpha", true}});
  EXPECT_TRUE(folderstore::GO_START(db_, app_));
  Load();
  EXPECT_EQ(window_.title, kTitle + "alpha");
  Step(1);
  EXPECT_EQ(window_.title, kTitle + "Beta");
  EXPECT_EQ(pages_[0].nGradC1, 65280);
  EXPECT_EQ(pages_[2].nGrad, 3);
  EXPECT_EQ(pages_[2].nCircleT, -20);
  EXPECT_TRUE(pages_[1].lGradDir);
  // The stored decimals stay: the snippets print them.
  EXPECT_EQ(pages_[4].nDiagPos.Text(), "0.50");
  EXPECT_EQ(pages_[0].nGradPos.Text(), "0.1");
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(Store, NoStartMarkLoadsTheBlankRecordThenWrapsBothWays) {
  MakeRows({{"Beta"}, {"alpha"}, {"Gamma"}});
  EXPECT_TRUE(folderstore::GO_START(db_, app_));
  Load(false);
  EXPECT_EQ(window_.title, kTitle);
  for (const project::PageDesign& page : pages_) {
    EXPECT_EQ(page.nGrad, 0);
    EXPECT_EQ(page.nGradC1, 0);
  }
  // Next from past the end goes to the first in tag order, previous to the last.
  Step(1);
  EXPECT_EQ(window_.title, kTitle + "alpha");
  (void)db_.GoBottom();
  (void)db_.Skip(1);
  Load(false);
  EXPECT_EQ(window_.title, kTitle);
  Step(-1);
  EXPECT_EQ(window_.title, kTitle + "Gamma");
}

TEST_F(Store, StepsWrapAroundInTagOrder) {
  MakeRows({{"Gamma"}, {"alpha", true}, {"Beta"}});
  EXPECT_TRUE(folderstore::GO_START(db_, app_));
  Load();
  const struct {
    int direction;
    const char* name;
  } steps[] = {{-1, "Gamma"}, {1, "alpha"}, {1, "Beta"}, {1, "Gamma"}, {1, "alpha"}, {-1, "Gamma"}};
  for (const auto& s : steps) {
    Step(s.direction);
    EXPECT_EQ(window_.title, kTitle + s.name);
  }
}

TEST_F(Store, AnEmptyTableStaysOnTheBlankRecord) {
  MakeRows({});
  EXPECT_TRUE(folderstore::GO_START(db_, app_));
  Load();
  for (int direction : {1, -1, 1}) {
    Step(direction);
    EXPECT_EQ(window_.title, kTitle);
    EXPECT_EQ(pages_[0].nGrad, 0);
  }
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(Store, AFullNameShowsWhole) {
  const std::string name = "A project whose name fills all fifty characters..Z";
  ASSERT_EQ(name.size(), 50u);
  MakeRows({{name, true}});
  EXPECT_TRUE(folderstore::GO_START(db_, app_));
  Load();
  EXPECT_EQ(window_.title, kTitle + name);
}

TEST_F(Store, AnotherProgramsSaveShowsOnlyWhenTheRecordIsLoadedAgain) {
  MakeRows({{"one", true}, {"two"}});
  EXPECT_TRUE(folderstore::GO_START(db_, app_));
  Load();
  const project::PageDesigns before = pages_;
  WriteElsewhere(1, "N2_GRADC2", 4210752);
  WriteElsewhere(1, "NVALRGB", 4210752);
  EXPECT_EQ(pages_[1].nGradC2, before[1].nGradC2);
  Step(1);
  Step(-1);
  EXPECT_EQ(window_.title, kTitle + "one");
  EXPECT_EQ(pages_[1].nGradC2, 4210752);
}

}  // namespace
}  // namespace fv_test
