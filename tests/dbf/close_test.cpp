// Closing a table: a record change that cannot be written keeps the table open, so the close
// can be tried again and nothing is lost behind a close reported as done.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 50, 0}, {"NVALUE", 'N', 8, 0}};
constexpr rlim_t kHeader = 32 + 2 * 32 + 2;

TEST(Close, AWriteThatFailsKeepsTheTableOpenUntilItSucceeds) {
  dbf_test::TempFolder dir;
  const std::string path = dir / "PROJECT.DBF";
  {
    Engine a;
    ASSERT_TRUE(a.Create(path, kFields));
    ASSERT_TRUE(a.Use(path, "SET", Share::kShared));
    ASSERT_TRUE(a.Append());
    ASSERT_TRUE(a.FieldPut("CPROJECT", "FIRST"));
    ASSERT_TRUE(a.Close());
  }
  // The child makes the record's write fail by a file-size limit below the first record.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    Engine e;
    if (!e.Use(path, "SET", Share::kShared) || !e.Goto(1) || !e.RLock()) _exit(10);
    if (!e.FieldPut("CPROJECT", "CHANGED")) _exit(11);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit low = old;
    low.rlim_cur = kHeader;
    setrlimit(RLIMIT_FSIZE, &low);
    if (e.Close()) _exit(12);           // the write failed: not closed
    if (!e.Used()) _exit(13);           // still open, the change still pending
    setrlimit(RLIMIT_FSIZE, &old);
    if (!e.Close()) _exit(14);          // the second try writes it
    _exit(e.Used() ? 15 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  Engine b;
  ASSERT_TRUE(b.Use(path, "SET", Share::kShared));
  ASSERT_TRUE(b.Goto(1));
  EXPECT_EQ(b.FieldGet("CPROJECT").text().substr(0, 7), "CHANGED");
}

TEST(Close, CloseAllLetsGoOfATableWhoseWriteFails) {
  dbf_test::TempFolder dir;
  const std::string path = dir / "PROJECT.DBF";
  {
    Engine a;
    ASSERT_TRUE(a.Create(path, kFields));
  }
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    Engine e;
    if (!e.Use(path, "SET", Share::kShared) || !e.Append()) _exit(10);
    if (!e.FieldPut("CPROJECT", "LOST")) _exit(11);
    rlimit low{};
    getrlimit(RLIMIT_FSIZE, &low);
    low.rlim_cur = kHeader;
    setrlimit(RLIMIT_FSIZE, &low);
    e.CloseAll();  // at the program's end nothing stays open, written or not
    _exit(e.Select("SET") ? 12 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Engine exclusive;
  EXPECT_TRUE(exclusive.Use(path, "X", Share::kExclusive)) << "no lock outlived the child";
}

}  // namespace
