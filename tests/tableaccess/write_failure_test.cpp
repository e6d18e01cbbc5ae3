// A write that fails for a full disk or an I/O error is no lock held elsewhere: the operation
// asks no question, tries no more, and its final message names the cause and the file.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "box_text.h"
#include "child_process.h"
#include "table_fixture.h"

namespace tableaccess_test {
namespace {

class WriteFailure : public TableTest {
 protected:
  // Record 3 changed under its lock, the change not yet written.
  bool ChangePending() {
    return db_.Goto(3).ok() && db_.RLock().ok() && db_.FieldPut("NAME", "changed").ok();
  }
};

TEST_F(WriteFailure, ARecordOperationThatCannotWriteTellsWhyWithoutAQuestion) {
  OpenWith(db_, {"one", "two", "three"});
  const uint64_t size = std::filesystem::file_size(file_);
  struct Case {
    const char* name;
    std::function<bool()> op;  // run under a file-size limit
    uint64_t limit;
    std::string told;
  };
  const Case cases[] = {
      {"an append past the limit", [&] { return tableaccess::NET_APPEND(db_, 3, 3).ok(); }, size,
       "nmsg No Record appended !!!\r\nappending to " + file_ + ": File too large | Attention !"},
      {"a lock whose pending change cannot be written",
       [&] { return ChangePending() && tableaccess::NET_RLOCK(db_, 3, 3); },
       uint64_t(kItemsHeaderLength),
       "nmsg Files are not saved !!!\r\nwriting record 3 of " + file_ + ": File too large | Attention !"},
      {"a delete whose pending change cannot be written",
       [&] { return ChangePending() && tableaccess::NET_DELETE(db_, 3); },
       uint64_t(kItemsHeaderLength),
       "alert The Record is not deleted !!!\r\nwriting record 3 of " + file_ +
           ": File too large | Attention !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string got = InChild([&] {
      LimitFileSize(c.limit);
      const bool done = c.op();
      std::vector<std::string> lines = Describe(boxes().Shown());
      lines.push_back(done ? "done" : "not done");
      return Lines(lines);
    });
    EXPECT_EQ(got, Lines({c.told, "not done"}));
    EXPECT_EQ(std::filesystem::file_size(file_), size) << "nothing added";
  }
}

TEST_F(WriteFailure, AnAppendToAFullDiskSaysSo) {
  // A small file system of its own, filled up; the table ends on a page boundary, so that the
  // next record needs a page the disk does not have.
  const std::filesystem::path full = dir_ / "full";
  std::filesystem::create_directory(full);
  const std::string table = (full / "FULL.DBF").string();
  const std::string got = InChild([&]() -> std::string {
    const char* at = full.c_str();
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", at, "tmpfs", 0, "size=64k") != 0)
      return "skip: no mount namespace here";
    if (!db_.Create(table, {{"NAME", 'C', 61, 0}}).ok() ||
        !db_.Use(table, "FULL", dbf::Share::kShared).ok())
      return "FULL.DBF not made";
    for (int i = 0; i < 65; ++i)  // 66 + 65 x 62 bytes: one page
      if (!db_.Append().ok() || !db_.Unlock().ok()) return "FULL.DBF not filled";
    std::ofstream filler(full / "FILLER", std::ios::binary);
    const std::string page(4096, 'x');
    while (filler.write(page.data(), page.size()) && filler.flush()) {
    }
    const bool appended = tableaccess::NET_APPEND(db_, 3, 3).ok();
    std::vector<std::string> lines = Describe(boxes().Shown());
    lines.push_back(appended ? "appended" : "not appended");
    lines.push_back(std::to_string(db_.RecCount()) + " records");
    return Lines(lines);
  });
  if (got.rfind("skip: ", 0) == 0) GTEST_SKIP() << got.substr(6);
  EXPECT_EQ(got, Lines({"nmsg No Record appended !!!\r\nappending to " + table +
                            ": No space left on device | Attention !",
                        "not appended", "65 records"}));
}

}  // namespace
}  // namespace tableaccess_test
