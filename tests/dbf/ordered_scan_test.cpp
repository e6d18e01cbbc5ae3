// Ordered scans for a browse: the admitted records in key order, the count and the position
// under a filter, and another program's changes seen at the next scan; the reads of a browse's
// rows, which move nothing and write nothing.
#include <gtest/gtest.h>

#include "five_projects.h"

namespace {

using dbf::Engine;
using dbf::Share;

class OrderedScan : public dbf_test::FiveProjects {
 protected:
  void SetUp() override {
    dbf_test::FiveProjects::SetUp();
    ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  }
  std::vector<uint32_t> Scan(const dbf::Filter& f = nullptr) {
    std::vector<uint32_t> r;
    EXPECT_TRUE(e.OrderScan(&r, f));
    return r;
  }
};

TEST_F(OrderedScan, KeyOrderUnderTheFilterAndThePointerStays) {
  ASSERT_TRUE(e.Goto(3));
  EXPECT_EQ(Scan(), (std::vector<uint32_t>{4, 2, 5, 1, 3}));
  auto key = e.OrderKey();
  ASSERT_TRUE(key);
  e.SetFilter([key](const dbf::Record& r) { return key(r).starts_with("G") || key(r).starts_with("O"); });
  EXPECT_EQ(Scan(), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(e.RecNo(), 3u);
  EXPECT_EQ(e.OrdKeyCount(), 2u);
  EXPECT_EQ(e.OrdKeyNo(), 2u);
  ASSERT_TRUE(e.Goto(2));  // Beta: hidden by the filter
  EXPECT_EQ(e.OrdKeyNo(), 0u);
  // A filter given for one scan leaves the work area's own in place.
  EXPECT_EQ(Scan([](const dbf::Record& r) { return r.RecNo() % 2 == 0; }), (std::vector<uint32_t>{4, 2}));
  EXPECT_EQ(e.OrdKeyCount(), 2u);
  std::vector<uint32_t> first;
  ASSERT_TRUE(e.OrderScan(&first, [](const dbf::Record&) { return true; }, 1));
  EXPECT_EQ(first, (std::vector<uint32_t>{4}));
}

TEST_F(OrderedScan, AnotherProgramsChangesShowAtTheNextScan) {
  Engine other;
  ASSERT_TRUE(other.Use(dir / "PROJECT.DBF", "SET", Share::kShared));
  ASSERT_TRUE(other.SetOrder("PROJECT"));
  EXPECT_EQ(Scan().size(), 5u);
  ASSERT_TRUE(other.Goto(1));
  ASSERT_TRUE(other.RLock());
  ASSERT_TRUE(other.FieldPut("CPROJECT", "aaa"));  // Gamma moves to the front
  ASSERT_TRUE(other.Append());
  ASSERT_TRUE(other.FieldPut("CPROJECT", "zeta"));
  ASSERT_TRUE(other.Unlock());
  EXPECT_EQ(Scan(), (std::vector<uint32_t>{1, 4, 2, 5, 3, 6}));
  ASSERT_TRUE(e.Goto(6));
  EXPECT_EQ(e.OrdKeyNo(), 6u);
}

TEST_F(OrderedScan, WithoutAnOrderThePhysicalOrder) {
  ASSERT_TRUE(e.SetOrder(0));
  EXPECT_FALSE(e.OrderKey());
  EXPECT_EQ(Scan([](const dbf::Record& r) { return r.RecNo() != 2; }), (std::vector<uint32_t>{1, 3, 4, 5}));
}

// A browse reads its rows without moving the table: a change not written yet stays pending and
// unwritten, and the current record reads with it; another record reads as the file holds it.
TEST_F(OrderedScan, ARowReadMovesNothingAndWritesNothing) {
  ASSERT_TRUE(e.Goto(2));
  ASSERT_TRUE(e.RLock());
  ASSERT_TRUE(e.FieldPut("CPROJECT", "Bravo"));  // pending: written at the next move
  Engine other;
  ASSERT_TRUE(other.Use(dir / "PROJECT.DBF", "SET", Share::kShared));
  ASSERT_TRUE(other.Goto(3));
  ASSERT_TRUE(other.RLock());
  ASSERT_TRUE(other.FieldPut("CPROJECT", "Omikron"));
  ASSERT_TRUE(other.Unlock());
  ASSERT_TRUE(e.Use(dir / "PROJECT.DBF", "OTHER", Share::kShared));  // another area current
  struct Case {
    uint32_t recno;
    const char* name;
  };
  for (const Case& c : {Case{2, "Bravo"}, Case{3, "Omikron"}, Case{4, "alpha"}}) {
    dbf::Record r;
    ASSERT_TRUE(e.ReadRecord("set", c.recno, &r)) << c.recno;
    EXPECT_EQ(r.RecNo(), c.recno);
    EXPECT_EQ(rt::RTRIM(r.FieldGet("CPROJECT").text()), c.name) << c.recno;
  }
  EXPECT_EQ(e.Alias(), "OTHER");
  ASSERT_TRUE(e.Select("SET"));
  EXPECT_EQ(e.RecNo(), 2u);
  EXPECT_TRUE(e.IsLocked());
  // What the file holds of record 2 is still the old name: nothing was written.
  ASSERT_TRUE(other.Goto(2));
  EXPECT_EQ(rt::RTRIM(other.FieldGet("CPROJECT").text()), "Beta");
  dbf::Record r;
  EXPECT_EQ(e.ReadRecord("SET", 6, &r).code(), rt::Code::kNoRecord);
  EXPECT_EQ(e.ReadRecord("SET", 0, &r).code(), rt::Code::kNoRecord);
  EXPECT_EQ(e.ReadRecord("NONE", 1, &r).code(), rt::Code::kNoTable);
  ASSERT_TRUE(e.Unlock());
  ASSERT_TRUE(other.Goto(2));
  EXPECT_EQ(rt::RTRIM(other.FieldGet("CPROJECT").text()), "Bravo");
}

}  // namespace
