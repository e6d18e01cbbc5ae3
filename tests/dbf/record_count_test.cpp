// The record count when an append was cut off between its record and the header: every open
// counts the whole records the file holds, and an exclusive writer mends the header.
#include <gtest/gtest.h>

#include <functional>

#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;
using dbf_test::ReadFile;
using dbf_test::WriteFile;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 10, 0}};

uint32_t HeaderCount(const std::string& bytes) {
  uint32_t v = 0;
  for (int i = 7; i >= 4; --i) v = v << 8 | uint8_t(bytes[size_t(i)]);
  return v;
}

std::string Trimmed(const Engine& e) {
  std::string s = e.FieldGet("CPROJECT").text();
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// The names in physical order, as another copy opening the table shared sees them.
std::string Names(const std::string& path) {
  Engine e;
  if (!e.Use(path, "SEE", Share::kShared)) return "not opened";
  std::string s;
  for (auto r = e.GoTop(); !e.Eof(); r = e.Skip(1)) s += (s.empty() ? "" : " ") + Trimmed(e);
  return s;
}

class RecordCount : public ::testing::Test {
 protected:
  // Six records, the header counting five: the sixth append was killed before its header.
  void SetUp() override {
    Engine e;
    ASSERT_TRUE(e.Create(table, kFields));
    ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
    for (const char* n : {"one", "two", "three", "four", "five", "six"}) {
      ASSERT_TRUE(e.Append());
      ASSERT_TRUE(e.FieldPut("CPROJECT", n));
    }
    ASSERT_TRUE(e.Close());
    std::string bytes = ReadFile(table);
    bytes[4] = 5;
    WriteFile(table, bytes);
  }

  dbf_test::TempFolder dir;
  std::string table = dir / "PROJECT.DBF";
};

TEST_F(RecordCount, BothOpenModesSeeTheRecordTheHeaderMisses) {
  for (Share share : {Share::kShared, Share::kExclusive}) {
    Engine e;
    ASSERT_TRUE(e.Use(table, "SET", share));
    EXPECT_EQ(e.RecCount(), 6u);
    ASSERT_TRUE(e.GoBottom());
    EXPECT_EQ(Trimmed(e), "six");
  }
  EXPECT_EQ(HeaderCount(ReadFile(table)), 5u) << "opening alone writes nothing";
}

TEST_F(RecordCount, ExclusiveWritesKeepItAndMendTheHeader) {
  struct Case {
    const char* what;
    std::function<void(Engine&)> act;
    std::string names;  // afterwards, in physical order
    uint32_t header;    // the header's count afterwards
  };
  const Case cases[] = {
      {"a record written",
       [](Engine& e) {
         ASSERT_TRUE(e.Goto(1));
         ASSERT_TRUE(e.FieldPut("CPROJECT", "uno"));
         ASSERT_TRUE(e.Commit());
       },
       "uno two three four five six", 6},
      {"an append",
       [](Engine& e) {
         ASSERT_TRUE(e.Append());
         ASSERT_TRUE(e.FieldPut("CPROJECT", "seven"));
         ASSERT_TRUE(e.Commit());
       },
       "one two three four five six seven", 7},
      {"a pack",
       [](Engine& e) {
         ASSERT_TRUE(e.Goto(2));
         ASSERT_TRUE(e.Delete());
         ASSERT_TRUE(e.Pack());
       },
       "one three four five six", 5},
  };
  const std::string behind = ReadFile(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(table, behind);
    {
      Engine e;
      ASSERT_TRUE(e.Use(table, "SET", Share::kExclusive));
      c.act(e);
    }
    EXPECT_EQ(Names(table), c.names);
    EXPECT_EQ(HeaderCount(ReadFile(table)), c.header);
  }
}

}  // namespace
