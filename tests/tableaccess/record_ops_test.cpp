// Locking, unlocking, appending, deleting and recalling with counted retries against a record
// that another program (a second engine on the same file) holds.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "box_text.h"
#include "table_fixture.h"

namespace tableaccess_test {
namespace {

using tableaccess::NET_APPEND;
using tableaccess::NET_DELETE;
using tableaccess::NET_RECALL;
using tableaccess::NET_RLOCK;
using tableaccess::NET_ULOCK;

const std::string kLockAsk = "ask Not possible, to lock the record ! Try again ? | Network Error !";
const std::string kNotSaved = "nmsg Files are not saved !!! | Attention !";

class RecordOps : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    OpenWith(db_, {"one", "two", "three"});
    OpenWith(other_);
    ASSERT_TRUE(db_.Goto(1).ok());
    ASSERT_TRUE(other_.Goto(1).ok());
  }
  void HoldElsewhere() { ASSERT_TRUE(other_.RLock().ok()); }
};

TEST_F(RecordOps, FreeRecordLocksAtOnceWithoutAnyBox) {
  EXPECT_TRUE(NET_RLOCK(db_, 3, 3));
  EXPECT_TRUE(db_.IsLocked());
  EXPECT_TRUE(boxes().Shown().empty());
  EXPECT_EQ(clock_.Slept(), 0);
}

TEST_F(RecordOps, RelockingOwnRecordRereadsWhatAnotherProgramWrote) {
  ASSERT_TRUE(NET_RLOCK(db_, 3, 3));
  NET_ULOCK(db_);
  ASSERT_TRUE(other_.RLock().ok());
  ASSERT_TRUE(other_.FieldPut("NAME", "changed").ok());
  ASSERT_TRUE(other_.Unlock().ok());
  ASSERT_TRUE(NET_RLOCK(db_, 3, 3));
  ASSERT_TRUE(NET_RLOCK(db_, 3, 3));  // held by this work area already: true at the first try
  EXPECT_EQ(db_.FieldGet("NAME").text(), "changed   ");
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(RecordOps, RetrySequencesAgainstARecordHeldElsewhere) {
  struct Case {
    const char* name;
    int tries, wait;
    std::vector<bool> answers;
    std::vector<std::string> boxes;
    double slept;
  };
  const std::vector<Case> cases = {
      {"three tries, three seconds, No", 3, 3, {false},
       {WaitBox(3, 2), WaitBox(3, 1), kLockAsk, kNotSaved}, 6},
      {"Yes starts a new set without a wait first", 3, 3, {true, false},
       {WaitBox(3, 2), WaitBox(3, 1), kLockAsk, WaitBox(3, 2), WaitBox(3, 1), kLockAsk, kNotSaved},
       12},
      {"no wait: the tries follow each other", 3, 0, {false}, {kLockAsk, kNotSaved}, 0},
      {"one try: a question after every failure", 1, 3, {true, true, false},
       {kLockAsk, kLockAsk, kLockAsk, kNotSaved}, 0},
  };
  HoldElsewhere();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshBoxes();
    clock_.Clear();
    for (bool yes : c.answers) boxes().Answer(yes);
    const rt::Status locked = NET_RLOCK(db_, c.tries, c.wait);
    EXPECT_FALSE(locked);
    EXPECT_TRUE(locked.told()) << "the caller shows nothing more";
    EXPECT_EQ(Describe(boxes().Shown()), c.boxes);
    EXPECT_NEAR(clock_.Slept(), c.slept, 1e-6);
    EXPECT_FALSE(db_.IsLocked(1));
  }
}

TEST_F(RecordOps, EachWaitRefreshesOnceThenOnlySleepsInShortSteps) {
  HoldElsewhere();
  boxes().Answer(false);
  EXPECT_FALSE(NET_RLOCK(db_, 3, 3));
  EXPECT_EQ(boxes().Refreshes(), 2);
  // Six seconds in steps of at most a twentieth: the wait sleeps, it never spins.
  EXPECT_GE(clock_.Sleeps(), 120);
}

TEST_F(RecordOps, YesAfterTheOtherProgramLetGoLocksTheRecord) {
  HoldElsewhere();
  // The other program lets go while the question is shown.
  struct Releasing : tk::ScriptedBoxes {
    dbf::Engine* other;
    bool YesNo(const std::string& text, const std::string& title) override {
      tk::ScriptedBoxes::YesNo(text, title);
      (void)other->Unlock();
      return true;
    }
  } releasing;
  releasing.other = &other_;
  tk::Boxes* previous = tk::SetBoxes(&releasing);
  EXPECT_TRUE(NET_RLOCK(db_, 3, 3));
  tk::SetBoxes(previous);
  EXPECT_EQ(Describe(releasing.Shown()),
            (std::vector<std::string>{WaitBox(3, 2), WaitBox(3, 1), kLockAsk}));
  EXPECT_TRUE(db_.IsLocked(1));
}

TEST_F(RecordOps, UnlockReleasesEveryLockAndIsHarmlessWithoutATable) {
  ASSERT_TRUE(NET_RLOCK(db_, 3, 3));
  EXPECT_FALSE(NET_ULOCK(db_));
  EXPECT_TRUE(other_.RLock().ok());

  dbf::Engine empty;
  EXPECT_FALSE(NET_ULOCK(empty));
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(RecordOps, AppendAddsABlankLockedLastRecord) {
  ASSERT_TRUE(NET_RLOCK(db_, 3, 3));
  ASSERT_TRUE(NET_APPEND(db_, 3, 3));
  EXPECT_EQ(db_.RecCount(), 4u);
  EXPECT_EQ(db_.RecNo(), 4u);
  EXPECT_TRUE(db_.IsLocked(4));
  EXPECT_FALSE(db_.IsLocked(1));
  EXPECT_EQ(db_.FieldGet("NAME").text(), std::string(10, ' '));
  EXPECT_EQ(db_.FieldGet("QTY").num().value(), 0);
  EXPECT_FALSE(db_.Deleted());
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(RecordOps, AppendRefusedWhileTheNewRecordIsLockedElsewhere) {
  // Another program holds the lock of the record the append would add.
  const int fd = ::open(file_.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = dbf::RecordLockOffset(db_.Layout(), 4, 32 + 2 * 32 + 2, 16);
  lock.l_len = 1;
  ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);

  boxes().Answer(false);
  EXPECT_FALSE(NET_APPEND(db_, 3, 3));
  ::close(fd);
  EXPECT_EQ(Describe(boxes().Shown()),
            (std::vector<std::string>{
                WaitBox(3, 2), WaitBox(3, 1),
                "ask Append in : ITEMS not possible ! Try again ? | Network Error !",
                "nmsg No Record appended !!! | Attention !"}));
  EXPECT_EQ(db_.RecCount(), 3u);
}

TEST_F(RecordOps, DeleteAndRecallOfARecordHeldElsewhere) {
  struct Case {
    const char* name;
    rt::Status (*op)(dbf::Engine&, int);
    std::string ask, final_box;
  };
  const std::vector<Case> cases = {
      {"delete", NET_DELETE, "ask Not possible to delete a Record ofITEMS try again ? | Network-Error !",
       "alert The Record is not deleted !!! | Attention !"},
      {"recall", NET_RECALL, "ask Not possible to recall a Record ofITEMS try again ? | Network-Error !",
       "alert The Record is not recalled !!! | Attention !"},
  };
  HoldElsewhere();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshBoxes();
    clock_.Clear();
    boxes().Answer(false);
    EXPECT_FALSE(c.op(db_, 3));
    EXPECT_EQ(Describe(boxes().Shown()),
              (std::vector<std::string>{WaitBox(3, 2), WaitBox(3, 1), c.ask, c.final_box}));
    EXPECT_NEAR(clock_.Slept(), 2 * tableaccess::kImplicitWaitSeconds, 1e-6);
    EXPECT_FALSE(db_.IsLocked(1));
  }
  EXPECT_FALSE(other_.Deleted());
}

TEST_F(RecordOps, DeleteWhileHoldingTheLockMarksAtOnceAndKeepsIt) {
  ASSERT_TRUE(NET_RLOCK(db_, 3, 3));
  EXPECT_TRUE(NET_DELETE(db_, 3));
  EXPECT_TRUE(db_.Deleted());
  EXPECT_TRUE(db_.IsLocked(1));
  EXPECT_TRUE(NET_RECALL(db_, 3));
  EXPECT_FALSE(db_.Deleted());
  EXPECT_TRUE(db_.IsLocked(1));
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST(WaitBox, ShowsTheTriesLeftForTheGivenSeconds) {
  tk::ScopedScriptedBoxes boxes;
  tableaccess::ScopedStepClock clock;
  tableaccess::NET_WAIT(3, 2, 3);
  EXPECT_EQ(Describe(boxes.Shown()), std::vector<std::string>{WaitBox(3, 2)});
  EXPECT_EQ(boxes.Refreshes(), 1);
  EXPECT_GE(clock.Slept(), 3.0);
  EXPECT_LT(clock.Slept(), 3.0 + 1e-9);

  clock.Clear();
  tableaccess::NET_WAIT(3, 1, 0);
  EXPECT_EQ(clock.Sleeps(), 0);
}

}  // namespace
}  // namespace tableaccess_test
