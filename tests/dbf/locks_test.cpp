// Record, append, index and share-mode locks: where they lie in both layouts, and that two
// work areas, two engines and two processes exclude each other.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <thread>

#include "lock_probe.h"
#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::LockLayout;
using dbf::Share;
using rt::Code;
using rt::Status;
using dbf_test::LockProbe;
using namespace std::chrono_literals;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 50, 0}, {"NVALUE", 'N', 8, 0}};
constexpr uint32_t kHeader = 32 + 2 * 32 + 2;
constexpr uint32_t kRecord = 1 + 50 + 8;

class Locks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(a.Create(path, kFields));
    ASSERT_TRUE(a.Use(path, "A", Share::kShared));
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(a.Append());
      ASSERT_TRUE(a.FieldPut("CPROJECT", "P" + std::to_string(i + 1)));
    }
    ASSERT_TRUE(a.Unlock());
  }

  dbf_test::TempFolder dir;
  std::string path = dir / "PROJECT.DBF";
  Engine a;
};

TEST_F(Locks, BytesOfBothLayouts) {
  LockProbe probe(path);
  struct Case {
    LockLayout layout;
    int64_t record2, append;
  };
  const Case cases[] = {
      {LockLayout::kPlain, 0x40000000 + kHeader + kRecord, 0x40000000},
      {LockLayout::kCompoundIndex, 0x7FFFFFFE - 2, 0x7FFFFFFE},
  };
  for (const Case& c : cases) {
    if (c.layout == LockLayout::kCompoundIndex) {
      ASSERT_TRUE(a.IndexOn("PROJECT", "UPPER(CPROJECT)"));
    }
    ASSERT_EQ(a.Layout(), c.layout);
    EXPECT_EQ(dbf::RecordLockOffset(c.layout, 2, kHeader, kRecord), c.record2);
    EXPECT_EQ(dbf::AppendLockOffset(c.layout), c.append);
    ASSERT_TRUE(a.Goto(2));
    ASSERT_TRUE(a.RLock());
    EXPECT_EQ(probe.Holder(c.record2), F_WRLCK);
    EXPECT_EQ(probe.Holder(c.record2 - 1), F_UNLCK);
    EXPECT_EQ(probe.Holder(c.record2 + 1), F_UNLCK);
    EXPECT_EQ(probe.Holder(c.append), F_UNLCK) << "the append lock is held only while appending";
    EXPECT_EQ(probe.Holder(dbf::kShareModeByte), F_RDLCK) << "a shared open";
    ASSERT_TRUE(a.Unlock());
    EXPECT_EQ(probe.Holder(c.record2), F_UNLCK);
    // The append waits for its lock without limit.
    ASSERT_TRUE(probe.Lock(c.append));
    std::atomic<bool> done{false};
    std::thread appender([&] {
      EXPECT_TRUE(a.Append());
      done = true;
    });
    std::this_thread::sleep_for(150ms);
    EXPECT_FALSE(done) << "append did not wait";
    probe.Unlock(c.append);
    appender.join();
    EXPECT_TRUE(done);
    EXPECT_TRUE(a.IsLocked());
    EXPECT_EQ(probe.Holder(dbf::RecordLockOffset(c.layout, a.RecNo(), kHeader, kRecord)), F_WRLCK);
    ASSERT_TRUE(a.Unlock());
  }
  // The index is read under its shared lock: a copy changing it holds the reader off.
  LockProbe index(dir / "PROJECT.CDX");
  ASSERT_TRUE(index.Lock(dbf::kIndexLockByte));
  std::atomic<bool> read{false};
  std::thread reader([&] {
    EXPECT_TRUE(a.GoTop());
    read = true;
  });
  std::this_thread::sleep_for(150ms);
  EXPECT_FALSE(read);
  index.Unlock(dbf::kIndexLockByte);
  reader.join();
  EXPECT_EQ(a.FieldGet("CPROJECT").text().substr(0, 2), "  ") << "the blank records come first";
}

TEST_F(Locks, AppendsInEitherLayoutWaitForEachOther) {
  // Area A opened before the index existed (plain layout), area B after (compound).
  ASSERT_TRUE(a.Use(path, "B", Share::kShared));
  ASSERT_TRUE(a.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  ASSERT_TRUE(a.Select("A"));
  ASSERT_EQ(a.Layout(), LockLayout::kPlain);
  for (int64_t other : {dbf::AppendLockOffset(LockLayout::kCompoundIndex),
                        dbf::AppendLockOffset(LockLayout::kPlain)}) {
    LockProbe probe(path);
    ASSERT_TRUE(probe.Lock(other));
    std::atomic<bool> done{false};
    std::thread appender([&] {
      EXPECT_TRUE(a.Append());
      done = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(done) << "appended past the lock at " << other;
    probe.Unlock(other);
    appender.join();
  }
  EXPECT_EQ(a.RecCount(), 5u);
}

TEST_F(Locks, TwoWorkAreasAndTwoEnginesExclude) {
  Engine other;
  ASSERT_TRUE(other.Use(path, "O", Share::kShared));
  ASSERT_TRUE(a.Use(path, "B", Share::kShared)) << "a second work area on the same file";
  ASSERT_EQ(a.CurrentArea(), 2);
  ASSERT_TRUE(a.Select("a"));
  ASSERT_TRUE(a.Goto(1));
  ASSERT_TRUE(a.RLock());
  ASSERT_TRUE(a.Select("B"));
  ASSERT_TRUE(a.Goto(1));
  EXPECT_EQ(a.RLock().code(), Code::kHeldElsewhere);
  EXPECT_FALSE(a.IsLocked());
  ASSERT_TRUE(other.Goto(1));
  EXPECT_EQ(other.RLock().code(), Code::kHeldElsewhere);
  ASSERT_TRUE(other.Goto(2));
  EXPECT_TRUE(other.RLock());
  // A lock attempt releases the area's other record locks first.
  ASSERT_TRUE(a.Select("A"));
  ASSERT_TRUE(a.Goto(3));
  ASSERT_TRUE(a.RLock());
  EXPECT_FALSE(a.IsLocked(1));
  ASSERT_TRUE(a.Select("B"));
  ASSERT_TRUE(a.Goto(1));
  EXPECT_TRUE(a.RLock());
  // Closing one work area leaves the other's locks alone (classic POSIX locks would not).
  ASSERT_TRUE(a.Close());
  ASSERT_TRUE(a.Select("A"));
  ASSERT_TRUE(other.Goto(3));
  EXPECT_EQ(other.RLock().code(), Code::kHeldElsewhere);
}

TEST_F(Locks, ALockRereadsTheRecord) {
  Engine other;
  ASSERT_TRUE(other.Use(path, "O", Share::kShared));
  ASSERT_TRUE(a.Goto(2));
  ASSERT_TRUE(other.Goto(2));
  ASSERT_TRUE(other.RLock());
  ASSERT_TRUE(other.FieldPut("NVALUE", 42));
  EXPECT_EQ(a.FieldGet("NVALUE").num().value(), 0) << "not written before the unlock";
  ASSERT_TRUE(other.Unlock());
  EXPECT_EQ(a.FieldGet("NVALUE").num().value(), 0) << "no lock, no reread";
  ASSERT_TRUE(a.RLock());
  EXPECT_EQ(a.FieldGet("NVALUE").num().value(), 42);
  // Locking the record it holds already: released, locked again, read again.
  EXPECT_TRUE(a.RLock());
  EXPECT_TRUE(a.IsLocked());
}

// The unlock writes the changed record before it lets the lock go: another program that takes
// the lock the moment it is free reads the new contents, never the old. The other program spins
// on the lock so that it gets it as soon as it is released; many rounds give a release that came
// before the write every chance to be seen.
TEST_F(Locks, AnUnlockWritesTheRecordBeforeAnotherCanTakeItsLock) {
  LockProbe other(path);
  const int64_t lock = dbf::RecordLockOffset(a.Layout(), 2, kHeader, kRecord);
  const int64_t value = kHeader + kRecord + 1 + 50;  // NVALUE of record 2
  ASSERT_TRUE(a.Goto(2));
  for (int round = 1; round <= 300; ++round) {
    ASSERT_TRUE(a.RLock());
    ASSERT_TRUE(a.FieldPut("NVALUE", round));
    std::atomic<bool> trying{false};
    std::string seen;
    std::thread taker([&] {
      while (!other.Lock(lock)) trying = true;
      seen = other.Read(value, 8);
      other.Unlock(lock);
    });
    while (!trying) std::this_thread::yield();
    ASSERT_TRUE(a.Unlock());
    taker.join();
    ASSERT_EQ(std::stoi(seen), round) << "round " << round;
  }
}

TEST_F(Locks, OpensShareAsThePlatformDoes) {
  struct Case {
    Share held, wanted;
    bool opens;
  };
  const Case cases[] = {
      {Share::kShared, Share::kShared, true},
      {Share::kShared, Share::kExclusive, false},
      {Share::kExclusive, Share::kShared, false},
      {Share::kExclusive, Share::kExclusive, false},
  };
  ASSERT_TRUE(a.Close());
  for (const Case& c : cases) {
    Engine holder, e;
    ASSERT_TRUE(holder.Use(path, "H", c.held));
    e.SetNETERR(true);
    rt::Status r = e.Use(path, "SET", c.wanted);
    EXPECT_EQ(bool(r), c.opens);
    EXPECT_EQ(e.NETERR(), !c.opens) << "set by a refused open, cleared by one that works";
    if (!c.opens) {
      EXPECT_EQ(r.code(), Code::kHeldElsewhere);
      EXPECT_FALSE(e.Used()) << "the new work area stays empty";
      EXPECT_EQ(e.CurrentArea(), 1);
      EXPECT_TRUE(e.Close()) << "closing nothing";
      EXPECT_TRUE(e.NETERR()) << "a close never changes the flag";
    }
  }
  Engine e;
  EXPECT_EQ(e.Use(dir / "MISSING.DBF", "M", Share::kShared).code(), Code::kNotFound);
  EXPECT_FALSE(e.NETERR());
  // A table another program has open is never created anew under it.
  ASSERT_TRUE(e.Use(path, "SET", Share::kShared));
  std::string before = dbf_test::ReadFile(path);
  Engine creator;
  EXPECT_EQ(creator.Create(path, kFields).code(), Code::kHeldElsewhere);
  EXPECT_EQ(dbf_test::ReadFile(path), before);
  EXPECT_EQ(e.Use(path, "set", Share::kShared).code(), Code::kAliasInUse);
  EXPECT_FALSE(e.Used());
  EXPECT_TRUE(e.Select("SET"));
  EXPECT_FALSE(e.Select("NONE"));
  EXPECT_EQ(e.Alias(), "SET");
}

void Signal(int fd) { ASSERT_EQ(write(fd, "x", 1), 1); }

TEST_F(Locks, ASecondProcessIsKeptOut) {
  int to_child[2], to_parent[2];
  ASSERT_EQ(pipe(to_child), 0);
  ASSERT_EQ(pipe(to_parent), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child: its own engine, its own open file descriptions.
    Engine e;
    bool ok = e.Use(path, "SET", Share::kShared) && e.Goto(2) && e.RLock();
    char c = ok ? 'y' : 'n';
    (void)!write(to_parent[1], &c, 1);
    (void)!read(to_child[0], &c, 1);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(to_parent[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  ASSERT_TRUE(a.Goto(2));
  EXPECT_EQ(a.RLock().code(), Code::kHeldElsewhere);
  Engine exclusive;
  EXPECT_EQ(exclusive.Use(path, "X", Share::kExclusive).code(), Code::kHeldElsewhere);
  Signal(to_child[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(a.RLock()) << "the child's locks ended with it";
  for (int fd : {to_child[0], to_child[1], to_parent[0], to_parent[1]}) close(fd);
}

TEST_F(Locks, AppendsFromTwoProcessesLoseNothing) {
  ASSERT_TRUE(a.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  constexpr int kEach = 150;
  std::vector<pid_t> children;
  for (int child = 0; child < 2; ++child) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Engine e;
      rt::Status u = e.Use(path, "SET", Share::kShared);
      bool ok = bool(u);
      if (!ok) fprintf(stderr, "child %d use: %s %s\n", child, rt::CodeName(u.code()), u.message().c_str());
      for (int i = 0; ok && i < kEach; ++i) {
        rt::Status r = e.Append();
        if (r) r = e.FieldPut("CPROJECT", "C" + std::to_string(child) + "-" + std::to_string(i));
        if (r) r = e.FieldPut("NVALUE", i);
        if (r) r = e.Unlock();
        ok = r && !e.NETERR();
        if (!ok) fprintf(stderr, "child %d, record %d: %s %s\n", child, i, rt::CodeName(r.code()), r.message().c_str());
      }
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  ASSERT_EQ(a.RecCount(), 3u + 2 * kEach);
  std::vector<int> seen(2 * kEach, 0);
  uint32_t in_order = 0;
  std::string last;
  for (auto r = a.GoTop(); !a.Eof(); r = a.Skip(1)) {
    ASSERT_TRUE(r);
    std::string name = a.FieldGet("CPROJECT").text();
    EXPECT_LE(last, name) << "index order";
    last = name;
    ++in_order;
    if (name[0] != 'C') continue;
    int child = name[1] - '0';
    int i = std::stoi(name.substr(3));
    EXPECT_EQ(a.FieldGet("NVALUE").num().value(), i);
    ++seen[size_t(child * kEach + i)];
  }
  EXPECT_EQ(in_order, a.RecCount()) << "the index holds every record";
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << "record " << i;
}

TEST_F(Locks, RefusedAppendAddsNothingAndSetsTheFlag) {
  LockProbe probe(path);
  int64_t next = dbf::RecordLockOffset(a.Layout(), 4, kHeader, kRecord);
  ASSERT_TRUE(probe.Lock(next));
  ASSERT_TRUE(a.Goto(1));
  ASSERT_TRUE(a.RLock());
  rt::Status r = a.Append();
  EXPECT_EQ(r.code(), Code::kHeldElsewhere);
  EXPECT_TRUE(a.NETERR());
  EXPECT_EQ(a.RecCount(), 3u);
  EXPECT_FALSE(a.IsLocked(1)) << "the append released the record locks";
  probe.Unlock(next);
  EXPECT_TRUE(a.Append());
  EXPECT_FALSE(a.NETERR()) << "the next append clears it";
  EXPECT_EQ(a.RecNo(), 4u);
}

TEST_F(Locks, PackNeedsTheTableToItself) {
  ASSERT_TRUE(a.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  Engine viewer;
  ASSERT_TRUE(viewer.Use(path, "SET", Share::kShared));
  ASSERT_TRUE(a.Goto(2));
  ASSERT_TRUE(a.RLock());
  ASSERT_TRUE(a.Delete());
  ASSERT_TRUE(a.Unlock());
  EXPECT_EQ(a.Pack().code(), Code::kNotExclusive);
  Engine packer;
  EXPECT_EQ(packer.Use(path, "SET", Share::kExclusive).code(), Code::kHeldElsewhere);
  EXPECT_TRUE(packer.NETERR());
  // Nothing changed, and both copies go on working.
  EXPECT_EQ(a.RecCount(), 3u);
  ASSERT_TRUE(viewer.Goto(2));
  EXPECT_TRUE(viewer.Deleted()) << "deleted records stay visible";
  ASSERT_TRUE(viewer.RLock());
  ASSERT_TRUE(viewer.FieldPut("NVALUE", 7));
  ASSERT_TRUE(viewer.Unlock());
  ASSERT_TRUE(viewer.Close());
  // Once alone: pack closes up the records, keeps the end byte, rebuilds the tag.
  ASSERT_TRUE(a.Close());
  ASSERT_TRUE(packer.Use(path, "SET", Share::kExclusive));
  ASSERT_TRUE(packer.SetOrder(1));
  ASSERT_TRUE(packer.Pack());
  EXPECT_EQ(packer.RecCount(), 2u);
  ASSERT_TRUE(packer.Goto(2));
  EXPECT_EQ(packer.FieldGet("CPROJECT").text().substr(0, 2), "P3");
  std::string bytes = dbf_test::ReadFile(path);
  EXPECT_EQ(bytes.size(), kHeader + 2 * kRecord + 1);
  EXPECT_EQ(bytes.back(), 0x1A);
  EXPECT_EQ(bytes[4], 2);
  ASSERT_TRUE(packer.GoBottom());
  EXPECT_EQ(packer.RecNo(), 2u);
  ASSERT_TRUE(packer.Skip(-1));
  EXPECT_EQ(packer.RecNo(), 1u);
  ASSERT_TRUE(packer.Skip(-1));
  EXPECT_TRUE(packer.Bof());
}

}  // namespace
