#pragma once
// A small shared table in a temporary folder, scripted boxes and a clock whose waits take no
// time: what every test of the table operations starts from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/tableaccess.h"
#include "tests/tableaccess/renewable_boxes.h"
#include "tests/tableaccess/temp_folder.h"

namespace tableaccess_test {

// The header of ITEMS.DBF: 32 bytes, a descriptor of 32 for each of its two fields, 0x0D 0x00.
constexpr int kItemsHeaderLength = 32 + 2 * 32 + 2;

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = (dir_ / "ITEMS.DBF").string();
    ASSERT_TRUE(db_.Create(file_, {{"NAME", 'C', 10, 0}, {"QTY", 'N', 5, 1}}).ok());
  }
  void TearDown() override {
    db_.CloseAll();
    other_.CloseAll();
  }

  // Opens the table shared as "ITEMS" in `db`, appends `names` and builds a tag on NAME.
  void OpenWith(dbf::Engine& db, const std::vector<std::string>& names = {}) {
    ASSERT_TRUE(db.Use(file_, "ITEMS", dbf::Share::kShared).ok());
    for (const std::string& name : names) {
      ASSERT_TRUE(db.Append().ok());
      ASSERT_TRUE(db.FieldPut("NAME", name).ok());
      ASSERT_TRUE(db.Unlock().ok());
    }
    if (!names.empty()) {
      ASSERT_TRUE(db.IndexOn("NAME", "UPPER(NAME)").ok());
    }
  }

  TempFolder folder_{"tintara-ta-"};
  const std::filesystem::path& dir_ = folder_.path();
  std::string file_;
  dbf::Engine db_;     // this program
  dbf::Engine other_;  // another program on the same folder
  // The boxes of this test; FreshBoxes starts a new script, recording nothing shown so far.
  tk::ScriptedBoxes& boxes() { return scripted_.get(); }
  void FreshBoxes() { scripted_.Renew(); }
  tableaccess_test::RenewableBoxes scripted_;
  tableaccess::ScopedStepClock clock_;
};

}  // namespace tableaccess_test
