// Moving through a table: physical and index order, the ends, filters, deleted records.
#include <gtest/gtest.h>

#include <sstream>

#include "five_projects.h"

namespace {

using dbf::Engine;
using dbf::Share;

class Navigation : public dbf_test::FiveProjects {
 protected:
  // Where the table stands: record number, then B and E for BOF and EOF.
  std::string At() {
    std::ostringstream s;
    s << e.RecNo() << (e.Bof() ? "B" : "") << (e.Eof() ? "E" : "");
    return s.str();
  }
};

TEST_F(Navigation, StepsAndEnds) {
  struct Step {
    const char* what;
    std::function<rt::Status(Engine&)> move;
    const char* physical;
    const char* ordered;
  };
  const std::vector<Step> steps = {
      {"top", [](Engine& e) { return e.GoTop(); }, "1", "4"},
      {"back from top", [](Engine& e) { return e.Skip(-1); }, "1B", "4B"},
      {"forward", [](Engine& e) { return e.Skip(1); }, "2", "2"},
      {"forward 2", [](Engine& e) { return e.Skip(2); }, "4", "1"},
      {"past the end", [](Engine& e) { return e.Skip(5); }, "6E", "6E"},
      {"still past", [](Engine& e) { return e.Skip(1); }, "6E", "6E"},
      {"back from the end", [](Engine& e) { return e.Skip(-1); }, "5", "3"},
      {"bottom", [](Engine& e) { return e.GoBottom(); }, "5", "3"},
      {"far back", [](Engine& e) { return e.Skip(-10); }, "1B", "4B"},
      {"goto", [](Engine& e) { return e.Goto(3); }, "3", "3"},
      {"goto 0", [](Engine& e) { return e.Goto(0); }, "6E", "6E"},
      {"goto beyond", [](Engine& e) { return e.Goto(9); }, "6E", "6E"},
      {"skip 0", [](Engine& e) { return e.Skip(0); }, "6E", "6E"},
  };
  for (bool ordered : {false, true}) {
    if (ordered) {
      ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
    }
    EXPECT_EQ(e.IndexOrd(), ordered ? 1 : 0);
    for (const Step& s : steps) {
      ASSERT_TRUE(s.move(e)) << s.what;
      EXPECT_EQ(At(), ordered ? s.ordered : s.physical) << s.what << (ordered ? " in order" : "");
    }
  }
  // The order can be switched without moving.
  ASSERT_TRUE(e.Goto(2));
  ASSERT_TRUE(e.SetOrder(0));
  EXPECT_EQ(At(), "2");
  ASSERT_TRUE(e.Skip(1));
  EXPECT_EQ(At(), "3");
  EXPECT_FALSE(e.SetOrder(2));
}

TEST_F(Navigation, FiltersAndDeletedRecords) {
  ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  ASSERT_TRUE(e.Goto(5));
  ASSERT_TRUE(e.RLock());
  ASSERT_TRUE(e.Delete());
  ASSERT_TRUE(e.Unlock());
  // The names holding a D or an M.
  e.SetFilter([](const dbf::Record& r) {
    return dbf::UPPER(r.FieldGet("CPROJECT").text()).find_first_of("DM") != std::string::npos;
  });
  std::ostringstream seen;
  for (auto r = e.GoTop(); !e.Eof(); r = e.Skip(1)) seen << e.RecNo() << " ";
  EXPECT_EQ(seen.str(), "5 1 3 ") << "delta (deleted, still seen), Gamma, omega";
  ASSERT_TRUE(e.GoBottom());
  EXPECT_EQ(At(), "3");
  ASSERT_TRUE(e.Skip(-5));
  EXPECT_EQ(At(), "5B");
  e.SetFilter([](const dbf::Record&) { return false; });
  ASSERT_TRUE(e.GoTop());
  EXPECT_EQ(At(), "6BE");
  e.ClearFilter();
  ASSERT_TRUE(e.GoTop());
  EXPECT_EQ(At(), "4");
  ASSERT_TRUE(e.Goto(5));
  EXPECT_TRUE(e.Deleted());
  ASSERT_TRUE(e.RLock());
  ASSERT_TRUE(e.Recall());
  EXPECT_FALSE(e.Deleted());
}

TEST_F(Navigation, EmptyTableAndFreshOpen) {
  Engine f;
  ASSERT_TRUE(f.Create(dir / "EMPTY.DBF", dbf_test::kProjectFields));
  ASSERT_TRUE(f.Use(dir / "EMPTY.DBF", "E", Share::kShared));
  EXPECT_TRUE(f.Bof());
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.RecNo(), 1u);
  ASSERT_TRUE(f.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  for (auto move : {&Engine::GoTop, &Engine::GoBottom}) {
    ASSERT_TRUE((f.*move)());
    EXPECT_TRUE(f.Bof() && f.Eof());
  }
  ASSERT_TRUE(f.Skip(-1));
  EXPECT_TRUE(f.Eof());
  // A fresh open stands on the first record in physical order.
  ASSERT_TRUE(e.Close());
  ASSERT_TRUE(e.Use(dir / "PROJECT.DBF", "SET", Share::kShared));
  EXPECT_EQ(At(), "1");
  EXPECT_EQ(e.IndexOrd(), 0);
}

TEST_F(Navigation, KeyChangeKeepsOrderedSkipping) {
  ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  ASSERT_TRUE(e.GoTop());  // alpha(4)
  ASSERT_TRUE(e.RLock());
  ASSERT_TRUE(e.FieldPut("CPROJECT", "zulu"));
  ASSERT_TRUE(e.Skip(1)) << "the move writes the record and its new key";
  EXPECT_EQ(At(), "6E") << "zulu is now last";
  ASSERT_TRUE(e.Skip(-1));
  EXPECT_EQ(At(), "4");
  ASSERT_TRUE(e.Skip(-1));
  EXPECT_EQ(At(), "3");
}

TEST(Upper, OnlyTheLettersAToZ) {
  EXPECT_EQ(dbf::UPPER("abc xyz 09 äöü é ß"), "ABC XYZ 09 äöü é ß");
  EXPECT_EQ(dbf::UPPER(std::string("\xE4\xE9", 2)), std::string("\xE4\xE9", 2));
}

}  // namespace
