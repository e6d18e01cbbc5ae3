// Names the engine will not take for a table: a folder, a pipe or a device of that name is told
// as not a table (and a pipe never blocks the program); a link planted where a new table or index
// is made is replaced or refused, never written through; a table whose size claims more records
// than this machine can index is told as too large, never an abort.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;
using rt::Code;
using rt::Status;
namespace fs = std::filesystem;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 50, 0}};
constexpr uint64_t kHeader = 32 + 32 + 2;
constexpr uint64_t kRecord = 51;

// Ends the test with a failure instead of a hang when an open blocks.
class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) { alarm(seconds); }
  ~Watchdog() { alarm(0); }
};

TEST(RefusedFiles, AFolderAPipeOrADeviceIsNotATable) {
  dbf_test::TempFolder dir;
  const std::string table = dir / "PROJECT.DBF";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string told;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::create_directory(table); }, table + " is not a table: it is a folder"},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(table.c_str(), 0666), 0); }, table + " is not a table: it is a pipe"},
      {"a device", [&] { fs::create_symlink("/dev/null", table); }, table + " is not a table: it is a device"},
      {"a socket",
       [&] {
         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un at{};
         at.sun_family = AF_UNIX;
         ASSERT_LT(table.size(), sizeof at.sun_path);
         table.copy(at.sun_path, table.size());
         ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
         close(s);
       },
       table + " is not a table: it is a socket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(table);
    c.make();
    Watchdog watchdog(10);
    for (dbf::Access access : {dbf::Access::kReadWrite, dbf::Access::kReadOnly}) {
      Engine e;
      rt::Status r = e.Use(table, "SET", Share::kShared, access);
      EXPECT_EQ(r.code(), Code::kNotAFile);
      EXPECT_EQ(r.message(), c.told);
      EXPECT_FALSE(e.Used());
      EXPECT_FALSE(e.NETERR()) << "no other program's doing";
    }
    // Nor is a new table made in its place (a link is replaced: see the next test).
    if (!fs::is_symlink(table)) {
      Engine e;
      EXPECT_EQ(e.Create(table, kFields).code(), Code::kNotAFile);
    }
  }
  fs::remove_all(table);
}

TEST(RefusedFiles, ALinkPlantedWhereAFileIsMadeIsNeverWrittenThrough) {
  dbf_test::TempFolder dir, elsewhere;
  const std::string table = dir / "PROJECT.DBF";
  const std::string victim = elsewhere / "victim";
  struct Case {
    const char* what;
    bool victim_exists;
  };
  for (const Case& c : {Case{"a link to a file of someone's", true}, Case{"a link to nowhere", false}}) {
    SCOPED_TRACE(c.what);
    fs::remove(table);
    fs::remove(victim);
    if (c.victim_exists) dbf_test::WriteFile(victim, "someone's file");
    fs::create_symlink(victim, table);
    Engine e;
    ASSERT_TRUE(e.Create(table, kFields));
    EXPECT_FALSE(fs::is_symlink(table)) << "the link itself is replaced";
    EXPECT_EQ(fs::file_size(table), kHeader + 1);
    if (c.victim_exists) {
      EXPECT_EQ(dbf_test::ReadFile(victim), "someone's file");
    } else {
      EXPECT_FALSE(fs::exists(victim));
    }
  }
  // A new index is not made through a link planted at its name either.
  const std::string index = dir / "PROJECT.CDX";
  fs::remove(victim);
  fs::create_symlink(victim, index);
  Engine e;
  ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
  rt::Status r = e.IndexOn("PROJECT", "UPPER(CPROJECT)");
  EXPECT_EQ(r.code(), Code::kAccessDenied);
  EXPECT_EQ(r.message(), index + " is a link: no file is written through it");
  EXPECT_FALSE(fs::exists(victim));
}

TEST(RefusedFiles, ATableTooLargeToIndexIsToldNotAborted) {
  dbf_test::TempFolder dir;
  const std::string table = dir / "PROJECT.DBF";
  const std::string index = dir / "PROJECT.CDX";
  {
    Engine e;
    ASSERT_TRUE(e.Create(table, kFields));
    ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
    ASSERT_TRUE(e.Append());
    ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  }
  const std::string small_index = dbf_test::ReadFile(index);
  const uint64_t most = 0xFFFFFFFF;  // records a table can number
  struct Case {
    const char* what;
    uint64_t records;  // the (sparse) file's size makes this many
    bool with_index;
    Code open;         // what the open says
  };
  const Case cases[] = {
      {"numbered, without an index", most - 1, false, Code::kOk},
      {"numbered, beside the index of one record", most - 1, true, Code::kTooLarge},
      {"more than a table can number", most + 2, false, Code::kTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::resize_file(table, kHeader + c.records * kRecord);
    if (c.with_index) {
      dbf_test::WriteFile(index, small_index);
    } else {
      fs::remove(index);
    }
    Engine e;
    rt::Status opened = e.Use(table, "SET", Share::kShared);
    ASSERT_EQ(opened.code(), c.open) << opened.message();
    if (c.open == Code::kOk) {
      // The open needs no index; building one is refused, with the file and the reason.
      rt::Status r = e.IndexOn("PROJECT", "UPPER(CPROJECT)");
      EXPECT_EQ(r.code(), Code::kTooLarge);
      EXPECT_EQ(r.message().rfind(table + " holds 4294967294 records, more than this machine can index: needs ", 0), 0u)
          << r.message();
    } else if (c.with_index) {
      EXPECT_EQ(opened.message().rfind(table + " holds 4294967294 records, more than this machine can index", 0), 0u)
          << opened.message();
      EXPECT_EQ(dbf_test::ReadFile(index), small_index) << "the index is left as it was";
    } else {
      EXPECT_EQ(opened.message(), table + " is too large: its size makes more than 4294967295 "
                                          "records, more than a table can number");
    }
  }
}

}  // namespace
