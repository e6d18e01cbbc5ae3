// Opening shared and exclusive with the question at the first failure of each set, the end of
// the program on a missing file, and closing.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>

#include "box_text.h"
#include "child_process.h"
#include "tests/dbf/with_tag.h"
#include "platform/runtime/program.h"
#include "table_fixture.h"

namespace tableaccess_test {
namespace {

using tableaccess::NET_CLOSE;
using tableaccess::NET_USE;

std::string Upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

class OpenClose : public TableTest {
 protected:
  std::string OpenAsk(const std::string& mode) const {
    const std::string user = rt::UserName().empty() ? "unknown" : rt::UserName();
    return "ask Open " + mode + "  of " + Upper(file_) + " not possible ! try again ? | " +
           "Network-error -> " + user + " !";
  }
};

TEST_F(OpenClose, FreeFileOpensAtOnceAndClosesAtOnce) {
  EXPECT_TRUE(NET_USE(db_, file_, "ITEMS", 3, true));
  EXPECT_TRUE(db_.Used());
  EXPECT_EQ(db_.Alias(), "ITEMS");
  EXPECT_TRUE(NET_CLOSE(db_, 3));
  EXPECT_FALSE(db_.Used());
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(OpenClose, RefusedOpenAsksAtTheFirstFailureOfEachSet) {
  struct Case {
    const char* name;
    bool shared_here;   // this program's open
    bool other_shared;  // how the other program holds the file
    bool same_program;  // the holder is another work area of this program
    int tries;
    std::vector<bool> answers;
    std::vector<std::string> boxes;  // with "S" standing for the question
  };
  const std::vector<Case> cases = {
      {"exclusive while another holds it shared", false, true, false, 3, {false}, {"S"}},
      {"exclusive while another work area holds it", false, true, true, 3, {false}, {"S"}},
      {"shared while another holds it exclusively", true, false, false, 3, {false}, {"S"}},
      {"Yes: three more tries, two after a wait", true, false, false, 3, {true, false},
       {"S", WaitBox(3, 2), WaitBox(3, 1), "S"}},
      {"one try a set: every failure asks", true, false, false, 1, {true, true, false},
       {"S", "S", "S"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dbf::Engine& holder = c.same_program ? db_ : other_;
    ASSERT_TRUE(holder.Use(file_, "HELD", c.other_shared ? dbf::Share::kShared
                                                         : dbf::Share::kExclusive).ok());
    FreshBoxes();
    clock_.Clear();
    for (bool yes : c.answers) boxes().Answer(yes);
    const rt::Status opened = NET_USE(db_, file_, "ITEMS", c.tries, c.shared_here);
    EXPECT_EQ(opened.code(), rt::Code::kHeldElsewhere);
    EXPECT_TRUE(opened.told()) << "the question has said so";
    std::vector<std::string> expected;
    for (const std::string& box : c.boxes)
      expected.push_back(box == "S" ? OpenAsk(c.shared_here ? "SHARED" : "EXCLUSIVE") : box);
    EXPECT_EQ(Describe(boxes().Shown()), expected);
    // The empty new work area stays current.
    EXPECT_FALSE(db_.Used());
    EXPECT_TRUE(db_.NETERR());
    other_.CloseAll();
    db_.CloseAll();
  }
}

TEST_F(OpenClose, MissingFileEndsTheProgramWithEveryTableClosed) {
  ASSERT_TRUE(NET_USE(db_, file_, "ITEMS", 3, true));
  const std::string missing = (dir_ / "NOTHERE.DBF").string();
  EXPECT_EQ(NET_USE(db_, missing, "GONE", 3, true).code(), rt::Code::kProgramEnd);
  EXPECT_EQ(Describe(boxes().Shown()),
            std::vector<std::string>{"nmsg File -> " + missing + " is missing ! | Attention !"});
  EXPECT_FALSE(db_.Select("ITEMS"));
}

TEST_F(OpenClose, CloseAfterAFailedOpenIsNotReportedAsFailed) {
  // The last open failed, so the network-error flag is still set when the table is closed.
  ASSERT_TRUE(NET_USE(db_, file_, "ITEMS", 3, true));
  ASSERT_TRUE(other_.Use(file_, "ITEMS", dbf::Share::kShared).ok());
  boxes().Answer(false);
  ASSERT_FALSE(NET_USE(db_, file_, "MINE", 3, false));
  ASSERT_TRUE(db_.NETERR());
  FreshBoxes();

  ASSERT_TRUE(db_.Select("ITEMS"));
  EXPECT_TRUE(NET_CLOSE(db_, 3));
  EXPECT_FALSE(db_.Select("ITEMS"));
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(OpenClose, AFailedCloseAsksAfterEachFailureAndShowsTheWholeSetWaiting) {
  OpenWith(db_, {"one"});
  ASSERT_TRUE(db_.Goto(1).ok());
  ASSERT_TRUE(db_.RLock().ok());
  ASSERT_TRUE(db_.FieldPut("NAME", "changed").ok());
  const std::string got = InChild([&] {
    LimitFileSize(kItemsHeaderLength);  // the pending record cannot be written
    boxes().Answers({true, false});
    std::vector<std::string> lines = Describe(boxes().Shown());
    clock_.Clear();
    lines.push_back(NET_CLOSE(db_, 3, 2) ? "closed" : "not closed");
    for (const std::string& box : Describe(boxes().Shown())) lines.push_back(box);
    lines.push_back("waited " + std::to_string(int(clock_.Slept())) + " s");
    lines.push_back(db_.Used() ? "still open" : "gone");
    LiftFileSizeLimit();
    lines.push_back(NET_CLOSE(db_, 3) ? "closed at last" : "not closed");
    return Lines(lines);
  });
  const std::string ask = "ask Close of file : ITEMS not possible ! Try again ? | Network-Error !";
  EXPECT_EQ(got, Lines({"not closed", ask, WaitBox(3, 3), ask, "waited 2 s", "still open",
                        "closed at last"}));
  ASSERT_TRUE(other_.Use(file_, "ITEMS", dbf::Share::kShared).ok());
  EXPECT_EQ(other_.FieldGet("NAME").text(), "changed   ");
}

TEST_F(OpenClose, ExclusiveOpenKeepsOthersOutUntilClosed) {
  ASSERT_TRUE(NET_USE(db_, file_, "ITEMS", 3, false));
  boxes().Answer(false);
  EXPECT_FALSE(NET_USE(other_, file_, "ITEMS", 3, true));
  ASSERT_TRUE(db_.Select("ITEMS"));
  ASSERT_TRUE(NET_CLOSE(db_, 3));
  FreshBoxes();
  EXPECT_TRUE(NET_USE(other_, file_, "ITEMS", 3, true));
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(OpenClose, AnIndexTagThisProgramCannotKeepCurrentIsToldOnceAndTheTableTakesWrites) {
  OpenWith(db_, {"one", "two"});
  db_.CloseAll();
  // Another xBase tool added a tag on an expression this program does not compute.
  const std::string cdx = (dir_ / "ITEMS.CDX").string();
  std::ifstream in(cdx, std::ios::binary);
  const std::string bytes = dbf_test::WithTag(std::string(std::istreambuf_iterator<char>(in), {}),
                                              "LEFTN", "LEFT(NAME,5)", {{"ONE  ", 1}, {"TWO  ", 2}});
  std::ofstream(cdx, std::ios::binary | std::ios::trunc) << bytes;

  EXPECT_TRUE(NET_USE(db_, file_, "ITEMS", 3, true));
  EXPECT_EQ(Describe(boxes().Shown()),
            std::vector<std::string>{"alert " + cdx +
                                     ": the index tag LEFTN on LEFT(NAME,5) cannot be kept current "
                                     "by this program; the index was rebuilt without it | Attention !"});
  FreshBoxes();
  EXPECT_TRUE(tableaccess::NET_APPEND(db_, 3, 3));
  EXPECT_TRUE(db_.FieldPut("NAME", "three").ok());
  tableaccess::NET_ULOCK(db_);
  EXPECT_TRUE(NET_CLOSE(db_, 3));
  EXPECT_TRUE(NET_USE(db_, file_, "ITEMS", 3, true));
  EXPECT_TRUE(boxes().Shown().empty()) << "told once";
  EXPECT_EQ(db_.RecCount(), 3u);
}

}  // namespace
}  // namespace tableaccess_test
