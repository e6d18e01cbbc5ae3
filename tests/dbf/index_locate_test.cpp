// A rebuild that also finds where to stand: the first record in the new order that a condition
// (and the work area's filter) admits, exactly where GoTop and Skip until it holds would stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 50, 0}, {"LSELECTED", 'L', 1, 0}};

struct Row {
  std::string name;
  bool marked = false;
  bool deleted = false;
};

bool Marked(const dbf::Record& r) { return r.FieldGet(2).logical(); }

// Record number, B and E for BOF and EOF.
std::string At(const Engine& e) {
  std::ostringstream s;
  s << e.RecNo() << (e.Bof() ? "B" : "") << (e.Eof() ? "E" : "");
  return s.str();
}

// Where the table stands, and where one step on and one back from there lead.
std::string AtAndAround(Engine& e) {
  const uint32_t at = e.RecNo();
  std::string where = At(e);
  EXPECT_TRUE(e.Skip(1));
  where += " " + At(e);
  EXPECT_TRUE(e.Goto(at));
  if (at <= e.RecCount()) {
    EXPECT_TRUE(e.Skip(-1));
    where += " " + At(e);
  }
  return where;
}

TEST(IndexLocate, StandsWhereTheWalkStands) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    dbf::Filter filter;
  };
  const std::vector<Case> cases = {
      {"empty table", {}, nullptr},
      {"no mark", {{"b"}, {"a"}, {"c"}}, nullptr},
      {"one mark, last in order", {{"zulu", true}, {"alpha"}, {"mike"}}, nullptr},
      {"one mark, first in order", {{"zulu"}, {"alpha", true}, {"mike"}}, nullptr},
      {"one mark, deleted", {{"zulu"}, {"alpha"}, {"mike", true, true}}, nullptr},
      {"many marks", {{"Beta", true}, {"alpha", true}, {"Gamma"}, {"delta", true}}, nullptr},
      {"every record marked", {{"c", true}, {"b", true}, {"a", true}}, nullptr},
      {"equal keys", {{"same", true}, {"SAME", true}, {"Same"}}, nullptr},
      {"the filter hides the first mark",
       {{"alpha", true}, {"beta", true}, {"gamma"}},
       [](const dbf::Record& r) { return r.FieldGet(1).text().substr(0, 5) != "alpha"; }},
      {"the filter hides every mark", {{"alpha", true}, {"beta"}}, [](const dbf::Record& r) { return !Marked(r); }},
      {"the filter hides every record", {{"alpha", true}, {"beta"}}, [](const dbf::Record&) { return false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dbf_test::TempFolder dir;
    Engine e;
    ASSERT_TRUE(e.Create(dir / "T.DBF", kFields));
    ASSERT_TRUE(e.Use(dir / "T.DBF", "T", Share::kShared));
    for (const Row& row : c.rows) {
      ASSERT_TRUE(e.Append());
      ASSERT_TRUE(e.FieldPut("CPROJECT", row.name));
      ASSERT_TRUE(e.FieldPut("LSELECTED", row.marked));
      if (row.deleted) {
        ASSERT_TRUE(e.Delete());
      }
    }
    ASSERT_TRUE(e.Unlock());
    if (c.filter) e.SetFilter(c.filter);
    // The walk, first with the tag new and then over an unchanged tag.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
      ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
      ASSERT_TRUE(e.GoTop());
      while (!e.Eof() && !Marked(e.Current())) ASSERT_TRUE(e.Skip(1));
      const std::string walked = AtAndAround(e);
      ASSERT_TRUE(e.Goto(1));
      ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)", Marked));
      EXPECT_EQ(AtAndAround(e), walked) << (rebuild ? "rebuilt" : "new");
    }
  }
}

TEST(IndexLocate, WithoutAConditionTheFirstTheFilterAdmits) {
  dbf_test::TempFolder dir;
  Engine e;
  ASSERT_TRUE(e.Create(dir / "T.DBF", kFields));
  ASSERT_TRUE(e.Use(dir / "T.DBF", "T", Share::kShared));
  for (const char* name : {"c", "a", "b"}) {
    ASSERT_TRUE(e.Append());
    ASSERT_TRUE(e.FieldPut("CPROJECT", name));
  }
  ASSERT_TRUE(e.Unlock());
  e.SetFilter([](const dbf::Record& r) { return r.RecNo() != 2; });
  ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  EXPECT_EQ(At(e), "3");
}

TEST(IndexLocate, AStartsMarkIsFoundInEveryPartOfALargeTable) {
  // Large enough that a reading over an unchanged tag is split among threads, each over a range
  // of the records (a quarter each here).
  constexpr uint32_t kRecords = 150000;
  dbf_test::TempFolder dir;
  const std::string table = dir / "T.DBF", cdx = dir / "T.CDX";
  std::string head;
  {
    Engine e;
    ASSERT_TRUE(e.Create(table, kFields));
    head = dbf_test::ReadFile(table);
  }
  // The header as the engine wrote it for no record, then every record written at once.
  const size_t header_length = uint8_t(head[8]) | size_t(uint8_t(head[9])) << 8;
  ASSERT_EQ(uint8_t(head[10]) | size_t(uint8_t(head[11])) << 8, 52u) << "the flag, the name, the mark";
  head.resize(header_length);
  for (int k = 0; k < 4; ++k) head[4 + size_t(k)] = char(kRecords >> (8 * k));
  auto record = [](uint32_t recno, std::string name, bool marked) {
    if (name.empty()) name = "name " + std::to_string((uint64_t(recno) * 7919) % 100003);
    name.resize(50, ' ');
    return " " + name + (marked ? "T" : "F");
  };
  struct Case {
    const char* what;
    std::vector<std::pair<uint32_t, std::string>> marks;  // records marked, with their names
    uint32_t at;                                          // 0: past the end
  };
  const Case cases[] = {
      {"no mark", {}, 0},
      {"one mark, in the last part", {{149999, "zzz"}}, 149999},
      {"the least in a middle part", {{5, "zzz"}, {80000, "  lead"}, {140000, "b"}}, 80000},
      {"equal keys in the first and the last part", {{140000, "AAA"}, {20, "aaa"}, {90000, "Aaa"}}, 20},
      {"a mark on the first and the last record", {{kRecords, "a"}, {1, "b"}}, kRecords},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = head;
    bytes.reserve(head.size() + size_t(kRecords) * 52 + 1);
    for (uint32_t r = 1; r <= kRecords; ++r) bytes += record(r, "", false);
    for (const auto& [recno, name] : c.marks) bytes.replace(head.size() + size_t(recno - 1) * 52, 52, record(recno, name, true));
    dbf_test::WriteFile(table, bytes + "\x1A");
    std::filesystem::remove(cdx);
    Engine e;
    // The tag new, then made again over itself as every start does.
    for (const char* when : {"new", "unchanged"}) {
      SCOPED_TRACE(when);
      ASSERT_EQ(e.Use(table, "T", Share::kShared, dbf::Access::kReadWrite, dbf::IndexCheck::kInIndexOn).code(),
                rt::Code::kOk);
      ASSERT_EQ(e.IndexOn("PROJECT", "UPPER(CPROJECT)", dbf::LogicalField{2}).code(), rt::Code::kOk);
      if (c.at) {
        EXPECT_EQ(At(e), std::to_string(c.at));
      } else {
        EXPECT_EQ(At(e), std::to_string(kRecords + 1) + "E");
      }
      e.CloseAll();
    }
  }
  // A key left stale in the last part is found by the sums, and the tag made anew.
  std::string bytes = dbf_test::ReadFile(table);
  bytes.replace(head.size() + size_t(kRecords - 2) * 52 + 1, 4, "    ");
  dbf_test::WriteFile(table, bytes);
  Engine e;
  ASSERT_TRUE(e.Use(table, "T", Share::kShared, dbf::Access::kReadWrite, dbf::IndexCheck::kInIndexOn));
  EXPECT_EQ(e.IndexOn("PROJECT", "UPPER(CPROJECT)", dbf::LogicalField{2}).code(), rt::Code::kIndexRebuilt);
  EXPECT_EQ(At(e), std::to_string(kRecords));
  dbf::IndexImage image;
  ASSERT_TRUE(dbf::ParseIndex(dbf_test::ReadFile(cdx), &image));
  ASSERT_EQ(image.tags.size(), 1u);
  ASSERT_EQ(image.tags[0].keys.recno(0), kRecords - 1) << "the blanked name stands first";
  EXPECT_EQ(image.tags[0].keys.key(0), bytes.substr(head.size() + size_t(kRecords - 2) * 52 + 1, 50));
}

}  // namespace
