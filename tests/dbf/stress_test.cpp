// Several processes share one table: they append, rename their own records and count on a
// shared record, while one of them is killed at random moments and started again. Nothing any
// of them reported as written may be missing afterwards, and the index must hold exactly the
// keys of the records, in order.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;
using Clock = std::chrono::steady_clock;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 50, 0}, {"NCOUNT", 'N', 8, 0}};
constexpr int kWorkers = 4;  // slot 0 is the one that is killed
constexpr auto kRunFor = std::chrono::milliseconds(2500);
constexpr int kCounterRecord = 1;

std::string Name(int worker, int seq, int version) {
  return "w" + std::to_string(worker) + "-" + std::to_string(seq) + "-v" + std::to_string(version);
}

std::string Trim(std::string s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// One worker process: its operations, each reported on its log once the unlock returned.
[[noreturn]] void Work(const std::string& table, const std::string& log, int id,
                       Clock::time_point until, unsigned seed) {
  int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  auto say = [&](const std::string& line) {
    std::string l = line + "\n";
    if (write(out, l.data(), l.size()) != ssize_t(l.size())) _exit(3);
  };
  auto fail = [&](const std::string& what, const rt::Status& r) {
    say("E " + what + ": " + r.message());
    _exit(1);
  };
  Engine e;
  if (rt::Status r = e.Use(table, "SET", Share::kShared); !r) fail("open", r);
  if (rt::Status r = e.SetOrder("PROJECT"); !r) fail("order", r);
  std::mt19937 rng(seed);
  std::vector<std::pair<uint32_t, int>> mine;  // record number, version
  for (int seq = 0; Clock::now() < until; ++seq) {
    unsigned op = rng() % 10;
    if (op < 3 || mine.empty()) {
      if (rt::Status r = e.Append(); !r) fail("append", r);
      uint32_t recno = e.RecNo();
      if (rt::Status r = e.FieldPut("CPROJECT", Name(id, seq, 0)); !r) fail("name", r);
      if (rt::Status r = e.Unlock(); !r) fail("append's unlock", r);
      mine.push_back({recno, 0});
      say("A " + std::to_string(recno) + " " + std::to_string(seq));
    } else if (op < 6) {
      auto& [recno, version] = mine[rng() % mine.size()];
      if (rt::Status r = e.Goto(recno); !r) fail("goto", r);
      std::string name = Trim(e.FieldGet("CPROJECT").text());
      std::string stem = name.substr(0, name.rfind("-v") + 2);
      if (rt::Status r = e.RLock(); !r) fail("own lock", r);
      if (rt::Status r = e.FieldPut("CPROJECT", stem + std::to_string(version + 1)); !r)
        fail("rename", r);
      if (rt::Status r = e.Unlock(); !r) fail("rename's unlock", r);
      ++version;
      say("R " + std::to_string(recno) + " " + std::to_string(version));
    } else if (op < 9) {
      if (rt::Status r = e.Goto(kCounterRecord); !r) fail("goto counter", r);
      rt::Status locked;
      while ((locked = e.RLock()).code() == rt::Code::kHeldElsewhere)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      if (!locked) fail("counter lock", locked);
      int n = int(e.FieldGet("NCOUNT").num().value());
      if (rt::Status r = e.FieldPut("NCOUNT", n + 1); !r) fail("count", r);
      if (rt::Status r = e.Unlock(); !r) fail("counter's unlock", r);
      say("C");
    } else {
      // A walk in key order while the others write.
      for (rt::Status r = e.GoTop(); !e.Eof(); r = e.Skip(1))
        if (!r) fail("walk", r);
    }
  }
  e.CloseAll();
  _exit(0);
}

struct Incarnation {
  int id;
  pid_t pid;
  bool killed = false;
};

TEST(Stress, WritersKilledAtRandomLoseNothingAndLeaveTheIndexRight) {
  dbf_test::TempFolder dir;
  const std::string table = dir / "PROJECT.DBF";
  {
    Engine e;
    ASSERT_TRUE(e.Create(table, kFields));
    ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
    ASSERT_TRUE(e.Append());
    ASSERT_TRUE(e.FieldPut("CPROJECT", "counter"));
    ASSERT_TRUE(e.FieldPut("NCOUNT", 0));
    ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  }
  const unsigned seed = unsigned(std::random_device{}());
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  const Clock::time_point until = Clock::now() + kRunFor;
  auto log_of = [&](int id) { return dir / ("W" + std::to_string(id) + ".LOG"); };
  std::vector<Incarnation> all;
  auto start = [&](int id) {
    unsigned worker_seed = unsigned(rng());
    pid_t pid = fork();
    if (pid == 0) Work(table, log_of(id), id, until, worker_seed);
    all.push_back({id, pid});
  };
  for (int id = 0; id < kWorkers; ++id) start(id);
  // Slot 0: killed after a random moment, started again under a new id, until the time is up.
  size_t victim = 0;
  int next_id = kWorkers, kills = 0;
  while (Clock::now() + std::chrono::milliseconds(30) < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + rng() % 120));
    kill(all[victim].pid, SIGKILL);
    all[victim].killed = true;
    ++kills;
    start(next_id++);
    victim = all.size() - 1;
  }
  for (Incarnation& w : all) {
    int status = 0;
    ASSERT_EQ(waitpid(w.pid, &status, 0), w.pid);
    if (w.killed) continue;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "worker " << w.id << " ended with " << status;
  }

  // What the workers reported: every record with its last version, and the counts.
  struct Owned {
    int id, seq, version;
    bool killed;
  };
  std::map<uint32_t, Owned> owned;
  int counted = 0, reported_ops = 0;
  for (const Incarnation& w : all) {
    std::ifstream in(log_of(w.id));
    for (std::string line; std::getline(in, line);) {
      std::istringstream f(line);
      char op;
      f >> op;
      ++reported_ops;
      if (op == 'A') {
        uint32_t recno;
        int seq;
        f >> recno >> seq;
        EXPECT_EQ(owned.count(recno), 0u) << "record " << recno << " appended twice";
        owned[recno] = {w.id, seq, 0, w.killed};
      } else if (op == 'R') {
        uint32_t recno;
        int version;
        f >> recno >> version;
        owned[recno].version = version;
      } else if (op == 'C') {
        ++counted;
      } else {
        ADD_FAILURE() << "worker " << w.id << ": " << line;
      }
    }
  }
  std::set<int> killed_ids;
  for (const Incarnation& w : all)
    if (w.killed) killed_ids.insert(w.id);
  EXPECT_GT(kills, 5);
  EXPECT_GT(reported_ops, 100) << "the workers did too little to show anything";

  Engine e;
  rt::Status opened = e.Use(table, "SET", Share::kShared);
  ASSERT_TRUE(opened) << opened.message();
  const uint32_t count = e.RecCount();
  std::cout << kills << " kills, " << reported_ops << " operations reported, " << count
            << " records" << (opened.code() == rt::Code::kIndexRebuilt ? ", index rebuilt" : "")
            << "\n";
  ASSERT_TRUE(e.Goto(kCounterRecord));
  const int total = int(e.FieldGet("NCOUNT").num().value());
  EXPECT_GE(total, counted) << "a reported count was lost";
  EXPECT_LE(total, counted + kills) << "more counts than the workers made";
  for (uint32_t recno = 2; recno <= count; ++recno) {
    ASSERT_TRUE(e.Goto(recno));
    const std::string name = Trim(e.FieldGet("CPROJECT").text());
    auto it = owned.find(recno);
    if (it == owned.end()) {
      // Appended by a killed worker before it could say so: blank, or named by that worker.
      bool by_killed = name.empty();
      for (int id : killed_ids) by_killed = by_killed || name.rfind("w" + std::to_string(id) + "-", 0) == 0;
      EXPECT_TRUE(by_killed) << "record " << recno << " \"" << name << "\" has no writer";
      continue;
    }
    const Owned& o = it->second;
    const std::string last = Name(o.id, o.seq, o.version);
    const std::string next = Name(o.id, o.seq, o.version + 1);
    EXPECT_TRUE(name == last || (o.killed && name == next))
        << "record " << recno << " holds \"" << name << "\", reported \"" << last << "\"";
  }
  for (const auto& [recno, o] : owned) EXPECT_LE(recno, count) << "record " << recno << " lost";

  // The index as it lies in the file: exactly the records' keys, sorted.
  dbf::IndexImage image;
  ASSERT_TRUE(dbf::ParseIndex(dbf_test::ReadFile(dir / "PROJECT.CDX"), &image));
  ASSERT_EQ(image.tags.size(), 1u);
  std::vector<std::pair<std::string, uint32_t>> expected;
  for (uint32_t recno = 1; recno <= count; ++recno) {
    ASSERT_TRUE(e.Goto(recno));
    std::string key = e.FieldGet("CPROJECT").text();
    for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
    expected.push_back({key, recno});
  }
  std::sort(expected.begin(), expected.end());
  const dbf::KeyList& keys = image.tags[0].keys;
  ASSERT_EQ(keys.size(), expected.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(std::string(keys.key(i)), expected[i].first) << i;
    EXPECT_EQ(keys.recno(i), expected[i].second) << i;
  }
  Engine alone;
  e.CloseAll();
  ASSERT_TRUE(alone.Use(table, "SET", Share::kExclusive));
  EXPECT_EQ(alone.RecCount(), count) << "both open modes count alike";
}

}  // namespace
