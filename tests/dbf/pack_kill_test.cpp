// Packs, which put a new file in the table's place by a rename. One killed at any moment: a
// child process packs a table with every third record deleted and is killed at random, half the
// time somewhere in the whole close-open-pack-close-open sequence, half the time once the pack
// has begun to write (a look at the folder tells); afterwards the folder holds the old table or
// the packed one, whole: every kept record once, no deleted record back, header and file agree,
// and the index agrees with the table. Copies that open the table while it is replaced land on
// the new file, and a table reached through a link is packed where it lies. A pack that fails
// once begun leaves the work area reading the old table through its own index as before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "project_fields.h"
#include "temp_folder.h"
#include "tests/tableaccess/child_process.h"

namespace {

using dbf::Engine;
using dbf::Share;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kRecords = 9000;
constexpr int kKills = 40;
constexpr size_t kNameLength = 50;
constexpr double kFirstDelay = 10e-6;  // seconds

uint32_t Get32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
  return v;
}
uint32_t Get16(const std::string& b, size_t at) { return uint8_t(b[at]) | uint32_t(uint8_t(b[at + 1])) << 8; }

std::string Name(uint32_t i) {
  std::string n = (i % 3 == 0 ? "DELETED " : "KEPT ") + std::to_string(i);
  n.resize(kNameLength, ' ');
  return n;
}

class PackKill : public ::testing::Test {
 protected:
  // The table as a program leaves it before the pack: kRecords records named after their
  // number, every third one deleted, and its index.
  void SetUp() override {
    {
      Engine e;
      ASSERT_TRUE(e.Create(table_, dbf_test::ProjectFields()));
    }
    std::string bytes = dbf_test::ReadFile(table_);
    header_ = Get16(bytes, 8);
    record_ = Get16(bytes, 10);
    bytes.resize(header_);
    std::string blank(record_, ' ');
    for (uint32_t i = 1; i <= kRecords; ++i) {
      std::string r = blank;
      r[0] = i % 3 == 0 ? '*' : ' ';
      r.replace(1, kNameLength, Name(i));
      bytes += r;
      if (r[0] == ' ') kept_body_ += r;
    }
    for (int i = 0; i < 4; ++i) bytes[4 + size_t(i)] = char(kRecords >> (8 * i));
    dbf_test::WriteFile(table_, bytes);
    {
      Engine e;
      ASSERT_TRUE(e.Use(table_, "SET", Share::kExclusive));
      ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
    }
    old_table_ = dbf_test::ReadFile(table_);
    old_index_ = dbf_test::ReadFile(index_);
  }

  void Restore() {
    dbf_test::WriteFile(table_, old_table_);
    dbf_test::WriteFile(index_, old_index_);
  }

  // Packs in a child: the sequence NET_PACK runs (open shared, close, open exclusive, pack,
  // close, open shared), or only the exclusive open and the pack.
  pid_t StartPack(bool whole) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    Engine e;
    if (whole && (!e.Use(table_, "SET", Share::kShared) || !e.Close())) _exit(2);
    if (!e.Use(table_, "SET", Share::kExclusive)) _exit(3);
    if (!e.Pack()) _exit(5);
    if (whole && (!e.Close() || !e.Use(table_, "SET", Share::kShared))) _exit(6);
    _exit(0);
  }

  // What a look at the folder sees change once a pack starts writing: the table's time, size or
  // file, or a file added beside it.
  std::string FolderState() const {
    std::string state;
    struct stat st {};
    if (stat(table_.c_str(), &st) == 0)
      state = std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " +
              std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_mtim.tv_sec);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path(), ec))
      state += " " + entry.path().filename().string();
    return state;
  }

  // Waits until the pack writes (or the child ends); false when it ended first.
  bool AwaitWriting(pid_t pid, const std::string& before) const {
    while (FolderState() == before)
      if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    return true;
  }

  // Seconds an undisturbed run takes: the whole sequence from the start, or the pack from its
  // first write.
  double Duration(bool whole) {
    Restore();
    const std::string before = FolderState();
    Clock::time_point from = Clock::now();
    const pid_t pid = StartPack(whole);
    if (!whole) {
      EXPECT_TRUE(AwaitWriting(pid, before));
      from = Clock::now();
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return std::chrono::duration<double>(Clock::now() - from).count();
  }

  // "old" or "packed" when the folder holds one of them whole, else what is wrong.
  std::string Outcome() {
    Engine e;
    rt::Status opened = e.Use(table_, "SET", Share::kShared);
    if (!opened) return "the table does not open: " + opened.message();
    const std::string file = dbf_test::ReadFile(table_);
    const uint32_t counted = Get32(file, 4);
    const uint64_t body = file.size() - header_;
    const uint32_t held = uint32_t(body / record_);
    if (counted != held || (body % record_ != 0 && !(body % record_ == 1 && file.back() == 0x1A)))
      return "the header counts " + std::to_string(counted) + " records, the file holds " +
             std::to_string(body) + " bytes of records";
    std::string outcome;
    if (file == old_table_) {
      outcome = "old";
    } else if (held == kept_body_.size() / record_ &&
               file.compare(header_, kept_body_.size(), kept_body_) == 0 &&
               file.compare(0, 1, old_table_, 0, 1) == 0 &&
               file.compare(8, header_ - 8, old_table_, 8, header_ - 8) == 0) {
      outcome = "packed";
    } else {
      int twice = 0, back = 0;
      std::vector<std::string> names;
      for (uint32_t i = 0; i < held; ++i) {
        names.push_back(file.substr(header_ + size_t(i) * record_ + 1, kNameLength));
        back += file[header_ + size_t(i) * record_] == '*' && held != kRecords;
      }
      std::sort(names.begin(), names.end());
      twice = int(std::adjacent_find(names.begin(), names.end()) != names.end());
      return "neither table: " + std::to_string(held) + " records, " +
             (twice ? "some twice, " : "") + std::to_string(back) + " deleted ones back";
    }
    // The index as it lies in the file: exactly the records' keys, in order.
    std::vector<std::pair<std::string, uint32_t>> expected;
    for (uint32_t i = 0; i < held; ++i) {
      std::string key = file.substr(header_ + size_t(i) * record_ + 1, kNameLength);
      expected.push_back({dbf::UPPER(key), i + 1});
    }
    std::sort(expected.begin(), expected.end());
    dbf::IndexImage image;
    if (!dbf::ParseIndex(dbf_test::ReadFile(index_), &image) || image.tags.size() != 1)
      return outcome + " table beside an unreadable index";
    const dbf::KeyList& keys = image.tags[0].keys;
    if (keys.size() != expected.size()) return outcome + " table beside an index of other keys";
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys.key(i) != expected[i].first || keys.recno(i) != expected[i].second)
        return outcome + " table beside an index of other keys";
    return outcome;
  }

  dbf_test::TempFolder dir_;
  const std::string table_ = dir_ / "PROJECT.DBF";
  const std::string index_ = dir_ / "PROJECT.CDX";
  uint32_t header_ = 0, record_ = 0;
  std::string kept_body_;
  std::string old_table_, old_index_;
};

TEST_F(PackKill, APackKilledAtAnyMomentLeavesTheOldTableOrThePackedOne) {
  const double whole = Duration(true), writing = Duration(false);
  ASSERT_EQ(Outcome(), "packed") << "an undisturbed pack";
  const unsigned seed = unsigned(std::random_device{}());
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::map<std::string, int> seen;
  for (int k = 0; k < kKills; ++k) {
    Restore();
    const bool in_sequence = k % 2 == 0;
    const std::string before = FolderState();
    const pid_t pid = StartPack(in_sequence);
    bool alive = in_sequence || AwaitWriting(pid, before);
    // Anywhere in the sequence; in the pack, as often in each tenfold span from its first write
    // on (a few microseconds, tens of them, ...): a rewrite in place tears in its first moments.
    const double delay =
        in_sequence ? std::uniform_real_distribution<double>(0, 1.1 * whole)(rng)
                    : kFirstDelay * std::pow(1.1 * writing / kFirstDelay,
                                             std::uniform_real_distribution<double>(0, 1)(rng));
    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    if (alive) kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const std::string outcome = Outcome();
    ++seen[outcome];
    EXPECT_TRUE(outcome == "old" || outcome == "packed")
        << "kill " << k << (in_sequence ? " in the sequence: " : " while the pack wrote: ") << outcome;
  }
  std::cout << "writing " << int(writing * 1000) << " ms, whole sequence " << int(whole * 1000)
            << " ms; after " << kKills << " kills: " << seen["old"] << " old, " << seen["packed"]
            << " packed\n";

  // A pack that runs to its end takes away what killed ones left beside the files.
  Restore();
  {
    Engine e;
    ASSERT_TRUE(e.Use(table_, "SET", Share::kExclusive));
    ASSERT_TRUE(e.Pack());
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"PROJECT.CDX", "PROJECT.DBF"}));
  EXPECT_EQ(Outcome(), "packed");
}

// Another copy packs again and again, each pack putting a new file in the table's place, while
// this one opens the table, appends a record and closes it: every append lands in the table the
// folder holds, never in a file a pack has just replaced.
TEST(PackReplace, AnOpenWhileAPackReplacesTheFileLandsOnTheNewOne) {
  dbf_test::TempFolder dir;
  const std::string table = dir / "PROJECT.DBF";
  {
    Engine e;
    ASSERT_TRUE(e.Create(table, {{"CPROJECT", 'C', 20, 0}}));
    ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
    ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  }
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(1000);
  const pid_t packer = fork();
  if (packer == 0) {
    while (Clock::now() < until) {
      Engine e;
      if (!e.Use(table, "SET", Share::kExclusive)) continue;
      if (!e.Pack()) _exit(1);
    }
    _exit(0);
  }
  int appended = 0;
  std::vector<std::string> lost;
  while (Clock::now() < until) {
    Engine e;
    if (!e.Use(table, "SET", Share::kShared)) continue;
    const std::string name = "A" + std::to_string(appended);
    ASSERT_TRUE(e.Append());
    ASSERT_TRUE(e.FieldPut("CPROJECT", name));
    ASSERT_TRUE(e.Unlock());
    ASSERT_TRUE(e.Close());
    ++appended;
    // Looked for by name in the file the folder holds now.
    std::string padded = name;
    padded.resize(20, ' ');
    if (dbf_test::ReadFile(table).find(" " + padded) == std::string::npos) lost.push_back(name);
  }
  int status = 0;
  waitpid(packer, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_GT(appended, 20);
  EXPECT_TRUE(lost.empty()) << lost.size() << " of " << appended << " appends lost";
  Engine e;
  ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
  EXPECT_EQ(e.RecCount(), uint32_t(appended));
}

// A table of these names with its index, record 2 deleted.
void MakeIndexedTable(const std::string& table, const std::vector<const char*>& names) {
  Engine e;
  ASSERT_TRUE(e.Create(table, {{"CPROJECT", 'C', 20, 0}}));
  ASSERT_TRUE(e.Use(table, "SET", Share::kExclusive));
  for (const char* name : names) {
    ASSERT_TRUE(e.Append());
    ASSERT_TRUE(e.FieldPut("CPROJECT", name));
  }
  ASSERT_TRUE(e.Goto(2));
  ASSERT_TRUE(e.Delete());
  ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
}

// A program folder whose table and index are links to files kept elsewhere: the pack packs
// those files, and the links still lead every copy to them.
TEST(PackReplace, ATableReachedThroughALinkIsPackedWhereItLies) {
  dbf_test::TempFolder shared, folder;
  const std::string table = shared / "PROJECT.DBF";
  MakeIndexedTable(table, {"one", "two", "three"});
  std::filesystem::create_symlink(table, folder / "PROJECT.DBF");
  std::filesystem::create_symlink(shared / "PROJECT.CDX", folder / "PROJECT.CDX");
  {
    Engine e;
    ASSERT_TRUE(e.Use(folder / "PROJECT.DBF", "SET", Share::kExclusive));
    ASSERT_TRUE(e.Pack());
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "PROJECT.DBF"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "PROJECT.CDX"));
  Engine e;
  ASSERT_EQ(e.Use(table, "SET", Share::kShared).code(), rt::Code::kOk) << "index and table agree";
  EXPECT_EQ(e.RecCount(), 2u);
  ASSERT_TRUE(e.SetOrder("PROJECT"));
  ASSERT_TRUE(e.GoTop());
  EXPECT_EQ(e.FieldGet("CPROJECT").text(), "one" + std::string(17, ' '));
}

// The names in index order, with their record numbers.
std::string InOrder(Engine& e) {
  std::string out;
  for (auto r = e.GoTop(); !e.Eof(); r = e.Skip(1)) {
    const std::string name = e.FieldGet("CPROJECT").text();
    out += name.substr(0, name.find_last_not_of(' ') + 1) + " " + std::to_string(e.RecNo()) + ", ";
  }
  return out;
}

// The index lies in a folder of its own (the program folder holds a link to it), which takes no
// new file: the packed table is written, the packed index cannot be. The copy of the index in
// memory, which gave its keys to the packed one, is read again from the file.
TEST(PackFailure, TheIndexKeepsItsOrderWhenItsCopyCannotBeMade) {
  dbf_test::TempFolder folder, elsewhere;
  const std::string table = folder / "T.DBF";
  MakeIndexedTable(table, {"mike", "alpha", "zulu", "bravo", "echo"});
  std::filesystem::rename(folder / "T.CDX", elsewhere / "T.CDX");
  std::filesystem::create_symlink(elsewhere / "T.CDX", folder / "T.CDX");
  const std::string before = "alpha 2, bravo 4, echo 5, mike 1, zulu 3, ";
  const std::string got = tableaccess_test::InChild([&]() -> std::string {
    Engine e;
    if (!e.Use(table, "T", Share::kExclusive) || !e.SetOrder(1)) return "not opened";
    if (std::string why = tableaccess_test::MountReadOnly(elsewhere.path().c_str()); !why.empty())
      return "skip: " + why;
    const rt::Status packed = e.Pack();
    return (packed ? "packed" : "not packed") + std::string(" | ") + std::to_string(e.RecCount()) + " | " +
           InOrder(e);
  });
  if (got.rfind("skip: ", 0) == 0) GTEST_SKIP() << got.substr(6);
  EXPECT_EQ(got, "not packed | 5 | " + before);
  Engine e;
  ASSERT_EQ(e.Use(table, "T", Share::kShared).code(), rt::Code::kOk) << "index and table agree";
  ASSERT_TRUE(e.SetOrder(1));
  EXPECT_EQ(InOrder(e), before);
}

}  // namespace
