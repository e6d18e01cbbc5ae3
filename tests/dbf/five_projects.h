#pragma once
// A shared table of five projects appended out of order, for tests that move through it.
#include <gtest/gtest.h>

#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace dbf_test {

inline const std::vector<dbf::FieldDef> kProjectFields = {{"CPROJECT", 'C', 50, 0}, {"LSELECTED", 'L', 1, 0}};

class FiveProjects : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e.Create(dir / "PROJECT.DBF", kProjectFields));
    ASSERT_TRUE(e.Use(dir / "PROJECT.DBF", "SET", dbf::Share::kShared));
    // Records 1..5; in tag order: alpha(4) Beta(2) delta(5) Gamma(1) omega(3).
    for (const char* n : {"Gamma", "Beta", "omega", "alpha", "delta"}) {
      ASSERT_TRUE(e.Append());
      ASSERT_TRUE(e.FieldPut("CPROJECT", n));
    }
    ASSERT_TRUE(e.Unlock());
  }

  TempFolder dir;
  dbf::Engine e;
};

}  // namespace dbf_test
