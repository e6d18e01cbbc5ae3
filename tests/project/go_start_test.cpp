// Start-up: a missing table offered for creation, the tag built at every start, the start
// project found, and the program's end when the table cannot be opened.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "platform/runtime/program.h"
#include "project_fixture.h"
#include "tests/dbf/with_tag.h"
#include "tests/tableaccess/box_text.h"
#include "tests/tableaccess/child_process.h"

namespace project_test {
namespace {

using tableaccess_test::Describe;

// The names in tag order, from the top, with the table left where it was found.
std::vector<std::string> NamesInTagOrder(dbf::Engine& db) {
  const uint32_t at = db.RecNo();
  std::vector<std::string> names;
  for ((void)db.GoTop(); !db.Eof(); (void)db.Skip(1)) names.push_back(project::ProjectName(db));
  (void)db.Goto(at);
  return names;
}

class GoStart : public ProjectTest {};

TEST_F(GoStart, MissingTableDeclinedEndsTheProgram) {
  boxes().Answer(false);
  EXPECT_EQ(project::GO_START(db_, app_).code(), rt::Code::kProgramEnd);
  EXPECT_EQ(Describe(boxes().Shown()),
            (std::vector<std::string>{"alert PROJECT.DBF doesn't exist | Attention",
                                      "ask Do You want create a new Files-dbf ?  | FILES-DBF",
                                      "alert Pixwell closed !!! | END"}));
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(GoStart, MissingTableCreatedIsIndexedAtOnce) {
  boxes().Answer(true);
  EXPECT_TRUE(project::GO_START(db_, app_));
  EXPECT_EQ(Describe(boxes().Shown()),
            (std::vector<std::string>{"alert PROJECT.DBF doesn't exist | Attention",
                                      "ask Do You want create a new Files-dbf ?  | FILES-DBF",
                                      "info New DBF created ! ( 66 Fields ) | New Structure"}));
  // Indexed, so this copy locks records where every other copy does.
  EXPECT_EQ(db_.Alias(), "SET");
  EXPECT_EQ(db_.IndexOrd(), 1);
  EXPECT_EQ(db_.TagNames(), std::vector<std::string>{"PROJECT"});
  EXPECT_EQ(db_.IndexKey(1), "UPPER(CPROJECT)");
  EXPECT_EQ(db_.Layout(), dbf::LockLayout::kCompoundIndex);
  EXPECT_EQ(project::ProjectName(db_), "Test");
}

TEST_F(GoStart, AFolderTheUserCannotReadIsNamedBesideTheMissingTable) {
  // The table is there, but this user cannot look into its folder.
  MakeTable({{"one", true}});
  const std::string closed = (dir_ / "closed").string() + "/";
  std::filesystem::create_directory(closed);
  std::filesystem::copy_file(file_, closed + "PROJECT.DBF");
  chmod(closed.c_str(), 0);
  boxes().Answer(false);
  const std::string got = BoxesInChild(tableaccess_test::BecomeNobody, [&] { return project::GO_START(db_, closed); });
  chmod(closed.c_str(), 0755);
  if (got.rfind("skip: ", 0) == 0) GTEST_SKIP() << got;
  EXPECT_EQ(got, tableaccess_test::Lines(
                     {"alert PROJECT.DBF doesn't exist\r\nThe folder " + closed + " cannot be read by user " +
                          ChildUser() + ". | Attention",
                      "ask Do You want create a new Files-dbf ?  | FILES-DBF", "alert Pixwell closed !!! | END",
                      "ended"}));
  EXPECT_EQ(std::filesystem::file_size(closed + "PROJECT.DBF"), std::filesystem::file_size(file_));
}

TEST_F(GoStart, AnIndexTheFolderCannotTakeIsToldWithTheSystemsWord) {
  // The table may be written, but no index file may be made beside it.
  MakeTable({{"one", true}});
  chmod(file_.c_str(), 0666);
  chmod(dir_.c_str(), 0555);
  const std::string got = BoxesInChild(tableaccess_test::BecomeNobody, [&] { return project::GO_START(db_, app_); });
  chmod(dir_.c_str(), 0755);
  if (got.rfind("skip: ", 0) == 0) GTEST_SKIP() << got;
  EXPECT_EQ(got, tableaccess_test::Lines({"alert PROJECT.DBF can't be indexed\r\n" + app_ +
                                              "PROJECT.CDX: access denied | Attention",
                                          "ended"}));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "PROJECT.CDX"));
}

TEST_F(GoStart, StaleIndexFromAnEarlierTableIsRebuilt) {
  MakeTable({{"zulu"}, {"alpha"}, {"mike"}});
  EXPECT_TRUE(project::GO_START(db_, app_));
  db_.CloseAll();
  std::filesystem::remove(file_);  // the index file stays behind

  boxes().Answer(true);
  EXPECT_TRUE(project::GO_START(db_, app_));
  EXPECT_EQ(NamesInTagOrder(db_), std::vector<std::string>{"Test"});
  EXPECT_EQ(project::ProjectName(db_), "Test");
}

TEST_F(GoStart, StandsOnTheFirstMarkedProjectInTagOrder) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::string title;  // after LOAD_DBF
  };
  const std::vector<Case> cases = {
      {"no mark: past the end", {{"one"}, {"two"}}, kTitle},
      {"lower case sorts among upper", {{"Beta", true}, {"alpha", true}, {"Gamma"}}, kTitle + "alpha"},
      {"a deleted record is found like any other", {{"Alpha"}, {"Zed", true, true}}, kTitle + "Zed"},
      {"leading blanks stay in the title", {{"  lead", true}}, kTitle + "  lead"},
      {"empty table", {}, kTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTable(c.rows);
    EXPECT_TRUE(project::GO_START(db_, app_));
    project::LOAD_DBF(db_, state_, window_, kTitle);
    EXPECT_EQ(window_.title, c.title);
    EXPECT_TRUE(boxes().Shown().empty());
    db_.CloseAll();
    std::filesystem::remove(dir_ / "PROJECT.CDX");
  }
}

TEST_F(GoStart, FindsTheTableWhateverTheCaseOfItsName) {
  MakeTable({{"lower", true}});
  std::filesystem::rename(file_, dir_ / "project.dbf");
  EXPECT_TRUE(project::GO_START(db_, app_));
  project::LOAD_DBF(db_, state_, window_, kTitle);
  EXPECT_EQ(window_.title, kTitle + "lower");
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(GoStart, AnIndexCopiedFromAnotherTableIsRebuiltAndSavesGoThrough) {
  MakeTable({{"zulu", true}, {"alpha"}});
  const std::string fixture = TINTARA_FIXTURES_DIR "/foxpro/setup.cdx";
  if (!std::filesystem::exists(fixture)) GTEST_SKIP() << fixture << " is absent";
  std::ifstream in(fixture, std::ios::binary);
  const std::string foreign(std::istreambuf_iterator<char>(in), {});
  ASSERT_FALSE(foreign.empty());
  std::ofstream(dir_ / "PROJECT.CDX", std::ios::binary) << foreign;

  Start();
  EXPECT_EQ(db_.TagNames(), std::vector<std::string>{"PROJECT"});
  EXPECT_EQ(NamesInTagOrder(db_), (std::vector<std::string>{"alpha", "zulu"}));
  EXPECT_EQ(window_.title, kTitle + "zulu");
  EXPECT_TRUE(project::SAVE_DBF(db_, state_).ok());
  EXPECT_TRUE(tableaccess::NET_APPEND(db_, 3, 3));
  tableaccess::NET_ULOCK(db_);
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(GoStart, ATagAnotherToolAddedIsToldOnceAndSavesAndAppendsGoThrough) {
  MakeTable({{"zulu", true}, {"alpha"}});
  EXPECT_TRUE(project::GO_START(db_, app_));
  db_.CloseAll();
  // Another xBase tool adds a tag on an expression this program does not compute.
  const std::filesystem::path cdx = dir_ / "PROJECT.CDX";
  std::ifstream in(cdx, std::ios::binary);
  const std::string bytes = dbf_test::WithTag(std::string(std::istreambuf_iterator<char>(in), {}),
                                              "LEFTP", "LEFT(CPROJECT,10)",
                                              {{"alpha     ", 2}, {"zulu      ", 1}});
  std::ofstream(cdx, std::ios::binary | std::ios::trunc) << bytes;

  FreshBoxes();
  EXPECT_TRUE(project::GO_START(db_, app_));
  project::LOAD_DBF(db_, state_, window_, kTitle);
  EXPECT_EQ(Describe(boxes().Shown()),
            std::vector<std::string>{"alert " + cdx.string() +
                                     ": the index tag LEFTP on LEFT(CPROJECT,10) cannot be kept "
                                     "current by this program; the index was rebuilt without it | "
                                     "Attention !"});
  EXPECT_EQ(window_.title, kTitle + "zulu");
  FreshBoxes();
  EXPECT_TRUE(project::SAVE_DBF(db_, state_).ok());
  EXPECT_TRUE(tableaccess::NET_APPEND(db_, 3, 3));
  tableaccess::NET_ULOCK(db_);
  EXPECT_TRUE(boxes().Shown().empty());
  db_.CloseAll();
  EXPECT_TRUE(project::GO_START(db_, app_));
  EXPECT_TRUE(boxes().Shown().empty()) << "told once";
}

TEST_F(GoStart, ADamagedTableIsToldAsSuchAndEndsTheProgramWithoutAQuestion) {
  MakeTable({{"one", true}});
  std::filesystem::resize_file(file_, 100);  // cut inside the field descriptors
  const std::string bytes = FileBytes();
  EXPECT_EQ(project::GO_START(db_, app_).code(), rt::Code::kProgramEnd);
  EXPECT_EQ(Describe(boxes().Shown()),
            std::vector<std::string>{"alert " + file_ +
                                     " is damaged: header length does not fit the file | Attention !"});
  EXPECT_FALSE(db_.Select("SET"));
  EXPECT_EQ(FileBytes(), bytes);
}

TEST_F(GoStart, AFolderAPipeOrADeviceOfThatNameIsNotATableAndNotOfferedForCreation) {
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* what;
  };
  const Case cases[] = {
      {"a folder", [&] { std::filesystem::create_directory(file_); }, "a folder"},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0); }, "a pipe"},
      {"a device", [&] { std::filesystem::create_symlink("/dev/null", file_); }, "a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file_);
    c.make();
    FreshBoxes();
    EXPECT_EQ(project::GO_START(db_, app_).code(), rt::Code::kProgramEnd);
    EXPECT_EQ(Describe(boxes().Shown()),
              std::vector<std::string>{"alert " + file_ + " is not a table: it is " + c.what +
                                       " | Attention !"});
    EXPECT_FALSE(std::filesystem::is_regular_file(file_)) << "nothing made in its place";
  }
  std::filesystem::remove_all(file_);
}

TEST_F(GoStart, ATableThatCannotBeIndexedSaysWhy) {
  struct Case {
    const char* name;
    std::function<std::string()> prepare;  // in the child; a text says why it cannot run
    std::string told;                      // the start of the alert's text
  };
  const Case cases[] = {
      {"a folder that takes no index",
       [&] {
         // Nobody may add a file to the folder (root aside, whom the child stops being).
         std::filesystem::permissions(file_, std::filesystem::perms(0666));
         std::filesystem::permissions(dir_, std::filesystem::perms(0555));
         return tableaccess_test::BecomeNobody();
       },
       "alert PROJECT.DBF can't be indexed\r\n" + (dir_ / "PROJECT.CDX").string() +
           ": access denied | Attention"},
      {"a table too large to index",
       [&] {
         std::filesystem::resize_file(file_, uint64_t(project::kHeaderLength) +
                                                 uint64_t(0xFFFFFFFE) * project::kRecordLength);
         return std::string();
       },
       "alert PROJECT.DBF can't be indexed\r\n" + file_ +
           " holds 4294967294 records, more than this machine can index: needs "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTable({{"one", true}});
    const std::string got = tableaccess_test::InChild([&]() -> std::string {
      if (std::string why = c.prepare(); !why.empty()) return "skip: " + why;
      if (project::GO_START(db_, app_).code() == rt::Code::kProgramEnd) {
        const std::vector<std::string> shown = Describe(boxes().Shown());
        return shown.size() == 1 ? shown[0] + "\nended" : "boxes: " + std::to_string(shown.size());
      }
      return "started";
    });
    std::filesystem::permissions(dir_, std::filesystem::perms(0755));
    if (got.rfind("skip: ", 0) == 0) {
      std::cout << "[ SKIPPED  ] " << c.name << ": " << got.substr(6) << "\n";
      continue;
    }
    EXPECT_EQ(got.rfind(c.told, 0), 0u) << got;
    EXPECT_TRUE(got.ends_with("\nended")) << got;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "PROJECT.CDX"));
    std::filesystem::remove(file_);
  }
}

TEST_F(GoStart, OpenGivenUpEndsTheProgramWithEveryTableClosed) {
  MakeTable({{"one", true}});
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kExclusive).ok());
  boxes().Answer(false);
  EXPECT_EQ(project::GO_START(db_, app_).code(), rt::Code::kProgramEnd);
  const std::vector<std::string> shown = Describe(boxes().Shown());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].rfind("ask Open SHARED  of ", 0), 0u) << shown[0];
  EXPECT_EQ(shown[1], "alert PROJECT.DBF can't be opened | Attention");
  EXPECT_FALSE(db_.Select("SET"));
}

}  // namespace
}  // namespace project_test
