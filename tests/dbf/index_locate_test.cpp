// A rebuild that also finds where to stand: the first record in the new order that a condition
// (and the work area's filter) admits, exactly where GoTop and Skip until it holds would stand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
