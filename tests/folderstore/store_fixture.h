#pragma once
// A program folder with a project table of the rows a test gives, each row the first record's
// values but for the fields it names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "folderstore/store.h"
#include "tests/project/project_fixture.h"

namespace fv_test {

// The main window's caption before the project's name.
inline const std::string kTitle = "Folder Tintara   => ";

struct Row {
  std::string name;
  bool selected = false;
  std::map<std::string, dbf::Value> fields = {};
};

class StoreTest : public project_test::ProjectTest {
 protected:
  // Writes the table of the rows, closed again, without an index file.
  void MakeRows(const std::vector<Row>& rows) {
    dbf::Engine maker;
    ASSERT_TRUE(maker.Create(file_, project::ProjectStructure()).ok());
    ASSERT_TRUE(maker.Use(file_, "SET", dbf::Share::kExclusive).ok());
    for (const Row& row : rows) {
      std::map<std::string, dbf::Value> values = row.fields;
      values.emplace("CPROJECT", row.name);
      values.emplace("LSELECTED", row.selected);
      for (const project::ProjectField& f : project::ProjectFields()) values.emplace(f.def.name, f.first);
      ASSERT_TRUE(maker.Append().ok());
      for (const auto& [name, value] : values) ASSERT_TRUE(maker.FieldPut(name, value).ok()) << name;
    }
    ASSERT_TRUE(maker.Close().ok());
  }

  // What another program writes into record n while this one has the table open.
  void WriteElsewhere(uint32_t n, const std::string& field, const dbf::Value& value) {
    dbf::Engine writer;
    ASSERT_TRUE(writer.Use(file_, "SET", dbf::Share::kShared).ok());
    ASSERT_TRUE(writer.Goto(n).ok());
    ASSERT_TRUE(writer.RLock().ok());
    ASSERT_TRUE(writer.FieldPut(field, value).ok());
    (void)writer.Unlock();
    ASSERT_TRUE(writer.Close().ok());
  }

  project::PageDesigns pages_;
};

}  // namespace fv_test
