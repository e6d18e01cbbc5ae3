// Ordered scans for a browse: the admitted records in key order, the count and the position
// under a filter, and another program's changes seen at the next scan.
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

}  // namespace
