// Packing a shared table: declined, done, and refused because another program has the table
// open; whatever happens the table is left open shared under its alias with its order.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "box_text.h"
#include "child_process.h"
#include "platform/runtime/program.h"
#include "table_fixture.h"

namespace tableaccess_test {
namespace {

using tableaccess::NET_PACK;

std::string Upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Runs a hook when an alert with the given start is shown.
struct HookedBoxes : tk::ScriptedBoxes {
  std::string on_alert;
  std::function<void()> hook;
  void Alert(const std::string& text, const std::string& title) override {
    tk::ScriptedBoxes::Alert(text, title);
    if (hook && text.rfind(on_alert, 0) == 0) hook();
  }
};

class Pack : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    OpenWith(db_, {"one", "two", "three"});
    // Record 2 marked deleted; the table stands in tag order with a filter set.
    ASSERT_TRUE(db_.Goto(2).ok());
    ASSERT_TRUE(db_.RLock().ok());
    ASSERT_TRUE(db_.Delete().ok());
    ASSERT_TRUE(db_.Unlock().ok());
    db_.SetFilter([](const dbf::Record&) { return true; });
    ASSERT_EQ(db_.IndexOrd(), 1);
  }
  std::string PackAsk() const { return "ask Pack File : " + Upper(file_) + " | DBF Pack !"; }
  std::string OpenAsk(const std::string& mode) const {
    const std::string user = rt::UserName().empty() ? "unknown" : rt::UserName();
    return "ask Open " + mode + "  of " + Upper(file_) + " not possible ! try again ? | " +
           "Network-error -> " + user + " !";
  }
  // Open shared again under its alias with its order, no filter: usable as after a pack.
  void ExpectUsableAgain() {
    ASSERT_TRUE(db_.Select("ITEMS"));
    EXPECT_TRUE(db_.Used());
    EXPECT_TRUE(db_.Shared());
    EXPECT_EQ(db_.IndexOrd(), 1);
    EXPECT_FALSE(db_.HasFilter());
    EXPECT_TRUE(tableaccess::NET_RLOCK(db_, 3, 3));
    tableaccess::NET_ULOCK(db_);
  }
};

TEST_F(Pack, DeclinedChangesNothing) {
  boxes().Answer(false);
  const rt::Status packed = NET_PACK(db_, file_, 3);
  EXPECT_EQ(packed.code(), rt::Code::kCanceled);
  EXPECT_TRUE(packed.told());
  EXPECT_EQ(Describe(boxes().Shown()),
            (std::vector<std::string>{PackAsk(), "alert Process canceled ! | Attention !"}));
  EXPECT_TRUE(db_.HasFilter());
  EXPECT_EQ(db_.IndexOrd(), 1);
  EXPECT_EQ(db_.RecCount(), 3u);
}

TEST_F(Pack, RemovesDeletedRecordsAndRestoresTheOrder) {
  boxes().Answer(true);
  EXPECT_TRUE(NET_PACK(db_, file_, 3));
  EXPECT_EQ(Describe(boxes().Shown()),
            (std::vector<std::string>{PackAsk(),
                                      "run Pack File :  " + Upper(file_) + " | Please wait.......",
                                      "wait File : " + file_ + "  Packed ! | Attention ! | 1"}));
  EXPECT_EQ(db_.RecCount(), 2u);
  ASSERT_TRUE(db_.Goto(2).ok());
  EXPECT_EQ(db_.FieldGet("NAME").text(), "three     ");
  ExpectUsableAgain();
}

TEST_F(Pack, KeepsARecordTheHeaderDoesNotCountYet) {
  // The last append was cut off between its record and the header: the header counts two.
  db_.CloseAll();
  {
    std::fstream f(file_, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4);
    f.put(2);
  }
  ASSERT_TRUE(db_.Use(file_, "ITEMS", dbf::Share::kShared).ok());
  ASSERT_TRUE(db_.SetOrder(1).ok());
  boxes().Answer(true);
  EXPECT_TRUE(NET_PACK(db_, file_, 3));
  EXPECT_EQ(db_.RecCount(), 2u);
  ASSERT_TRUE(db_.Goto(2).ok());
  EXPECT_EQ(db_.FieldGet("NAME").text(), "three     ");
}

TEST_F(Pack, KeepsWhoMayUseTheFiles) {
  // The packed files take the place of the old ones: the folder's other users keep their rights.
  const std::filesystem::path index = dir_ / "ITEMS.CDX";
  std::filesystem::permissions(file_, std::filesystem::perms(0664));
  std::filesystem::permissions(index, std::filesystem::perms(0640));
  boxes().Answer(true);
  EXPECT_TRUE(NET_PACK(db_, file_, 3));
  EXPECT_EQ(db_.RecCount(), 2u);
  EXPECT_EQ(std::filesystem::status(file_).permissions(), std::filesystem::perms(0664));
  EXPECT_EQ(std::filesystem::status(index).permissions(), std::filesystem::perms(0640));
}

TEST_F(Pack, AFolderThatTakesNoNewFileSaysWhyAndKeepsTheTable) {
  const std::filesystem::path index = dir_ / "ITEMS.CDX";
  // The files may be written by anyone, the folder by nobody (root aside, whom the child stops
  // being).
  std::filesystem::permissions(file_, std::filesystem::perms(0666));
  std::filesystem::permissions(index, std::filesystem::perms(0666));
  std::filesystem::permissions(dir_, std::filesystem::perms(0555));
  // The child opens the table itself: a descriptor this process kept would hold it shared.
  db_.CloseAll();
  const std::string got = InChild([&] {
    if (std::string why = BecomeNobody(); !why.empty()) return "skip: " + why;
    if (!tableaccess::NET_USE(db_, file_, "ITEMS", 3, true) || !db_.SetOrder(1).ok())
      return std::string("not opened");
    boxes().Answer(true);
    const bool packed = NET_PACK(db_, file_, 3).ok();
    std::vector<std::string> lines = Describe(boxes().Shown());
    lines.push_back(packed ? "packed" : "not packed");
    const bool usable = db_.Select("ITEMS") && db_.Used() && db_.Shared() && db_.IndexOrd() == 1;
    lines.push_back(usable ? "open again" : "not open");
    return Lines(lines);
  });
  std::filesystem::permissions(dir_, std::filesystem::perms(0755));
  if (got.rfind("skip: ", 0) == 0) GTEST_SKIP() << got.substr(6);
  EXPECT_EQ(got, Lines({PackAsk(), "run Pack File :  " + Upper(file_) + " | Please wait.......",
                        "wait Error PACK file | Error !!! | 1",
                        "alert Error during Pack of File : " + file_ +
                            "\r\ncreating the packed copy of " + file_ +
                            ": Permission denied | Attention !",
                        "not packed", "open again"}));
  ASSERT_TRUE(other_.Use(file_, "ITEMS", dbf::Share::kShared).ok());
  EXPECT_EQ(other_.RecCount(), 3u);
  ASSERT_TRUE(other_.Goto(2).ok());
  EXPECT_TRUE(other_.Deleted());
}

TEST_F(Pack, RefusedWhileTheTableIsOpenElsewhere) {
  struct Case {
    const char* name;
    bool same_program;  // another work area of this program holds the table
  };
  for (const Case& c : {Case{"another program", false}, Case{"another work area", true}}) {
    SCOPED_TRACE(c.name);
    FreshBoxes();
    dbf::Engine& holder = c.same_program ? db_ : other_;
    ASSERT_TRUE(holder.Use(file_, "HELD", dbf::Share::kShared).ok());
    ASSERT_TRUE(db_.Select("ITEMS"));
    boxes().Answers({true, false});
    EXPECT_FALSE(NET_PACK(db_, file_, 3));
    EXPECT_EQ(Describe(boxes().Shown()),
              (std::vector<std::string>{
                  PackAsk(), OpenAsk("EXCLUSIVE"),
                  "alert NOT possible to open File : \r\n" + file_ + "\r\nSHARED | Attention !",
                  "alert Error during Pack of File : " + file_ + " | Attention !"}));
    EXPECT_EQ(db_.RecCount(), 3u);
    ExpectUsableAgain();
    // The holder goes on unharmed.
    ASSERT_TRUE(holder.Select("HELD"));
    EXPECT_TRUE(holder.Goto(3).ok());
    EXPECT_TRUE(holder.RLock().ok());
    EXPECT_TRUE(holder.Close().ok());
  }
}

TEST_F(Pack, ACloseThatFailsLeavesTheTableOpenAndThePackNotDone) {
  // A delete still pending when the pack starts, which the close cannot write.
  ASSERT_TRUE(db_.Goto(3).ok());
  ASSERT_TRUE(db_.RLock().ok());
  ASSERT_TRUE(db_.Delete().ok());
  const std::string got = InChild([&] {
    LimitFileSize(kItemsHeaderLength);
    boxes().Answers({true, false});
    const bool packed = NET_PACK(db_, file_, 3).ok();
    std::vector<std::string> lines = Describe(boxes().Shown());
    lines.push_back(packed ? "packed" : "not packed");
    const bool as_before = db_.Select("ITEMS") && db_.Used() && db_.Shared() &&
                           db_.IndexOrd() == 1 && db_.RecCount() == 3 && db_.IsLocked(3);
    lines.push_back(as_before ? "open as before" : "not as before");
    LiftFileSizeLimit();
    tableaccess::NET_ULOCK(db_);  // the pending delete is written now
    return Lines(lines);
  });
  EXPECT_EQ(got, Lines({PackAsk(),
                        "ask Close of file : ITEMS not possible ! Try again ? | Network-Error !",
                        "wait Error PACK file | Error !!! | 1",
                        "alert Error during Pack of File : " + file_ + " | Attention !",
                        "not packed", "open as before"}));
  ASSERT_TRUE(other_.Use(file_, "ITEMS", dbf::Share::kShared).ok());
  EXPECT_EQ(other_.RecCount(), 3u);
  for (uint32_t recno : {2u, 3u}) {
    ASSERT_TRUE(other_.Goto(recno).ok());
    EXPECT_TRUE(other_.Deleted()) << recno;
  }
}

TEST_F(Pack, EndsTheProgramWhenTheTableCannotBeOpenedAgain) {
  OpenWith(other_);
  HookedBoxes boxes;
  boxes.Answers({true, false, false});
  // While the failure is reported, the other program takes the table for itself.
  boxes.on_alert = "Error during Pack";
  boxes.hook = [&] {
    other_.CloseAll();
    ASSERT_TRUE(other_.Use(file_, "ITEMS", dbf::Share::kExclusive).ok());
  };
  tk::Boxes* previous = tk::SetBoxes(&boxes);
  EXPECT_EQ(NET_PACK(db_, file_, 3).code(), rt::Code::kProgramEnd);
  tk::SetBoxes(previous);
  const std::vector<std::string> shown = Describe(boxes.Shown());
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[4], OpenAsk("SHARED"));
  EXPECT_EQ(shown[5],
            "alert NOT possible to open File : \r\n" + file_ + "\r\nThe program ends ! | Attention !");
  EXPECT_FALSE(db_.Select("ITEMS"));
}

}  // namespace
}  // namespace tableaccess_test
