#pragma once
// A program folder in a temporary directory, scripted boxes, a clock whose waits take no time,
// this program's engine and another program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dbf/engine.h"
#include "platform/runtime/program.h"
#include "platform/toolkit/boxes.h"
#include "project/project.h"
#include "tableaccess/tableaccess.h"
#include "tests/tableaccess/box_text.h"
#include "tests/tableaccess/child_process.h"
#include "tests/tableaccess/renewable_boxes.h"
#include "tests/tableaccess/temp_folder.h"

namespace project_test {

// The workbench's caption before the project's name, which the loads here are given.
inline const std::string kTitle = "Tintara => Release 3.2   /   19.08.2014  => ";

struct Window : project::TitleSink {
  std::string title;
  void SetTitle(const std::string& text) override { title = text; }
};

// A project to put into a table: its name, start mark and deletion mark.
struct Row {
  std::string name;
  bool selected = false;
  bool deleted = false;
};

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = dir_.string() + "/";
    file_ = app_ + "PROJECT.DBF";
  }
  void TearDown() override {
    db_.CloseAll();
    other_.CloseAll();
  }

  // Writes a project table holding `rows`, closed again, without an index file.
  void MakeTable(const std::vector<Row>& rows) {
    dbf::Engine maker;
    ASSERT_TRUE(maker.Create(file_, project::ProjectStructure()).ok());
    ASSERT_TRUE(maker.Use(file_, "SET", dbf::Share::kExclusive).ok());
    for (const Row& row : rows) {
      ASSERT_TRUE(maker.Append().ok());
      for (const project::ProjectField& f : project::ProjectFields())
        ASSERT_TRUE(maker.FieldPut(f.def.name, f.first).ok()) << f.def.name;
      ASSERT_TRUE(maker.FieldPut("CPROJECT", row.name).ok());
      ASSERT_TRUE(maker.FieldPut("LSELECTED", row.selected).ok());
      if (row.deleted) {
        ASSERT_TRUE(maker.Delete().ok());
      }
    }
    ASSERT_TRUE(maker.Close().ok());
  }

  // Starts as the workbench does, the boxes of the start forgotten.
  void Start() {
    EXPECT_TRUE(project::GO_START(db_, app_));
    project::LOAD_DBF(db_, state_, window_, kTitle);
    FreshBoxes();
  }

  // `start` in a child process after `prepare`, which may give up root there (a text from it
  // says why it could not): the boxes shown, one a line, then "ended" when the program ended.
  std::string BoxesInChild(const std::function<std::string()>& prepare,
                           const std::function<rt::Status()>& start) {
    return tableaccess_test::InChild([&] {
      if (std::string why = prepare(); !why.empty()) return "skip: " + why;
      const bool ended = start().code() == rt::Code::kProgramEnd;
      std::vector<std::string> lines = tableaccess_test::Describe(boxes().Shown());
      if (ended) lines.push_back("ended");
      return tableaccess_test::Lines(lines);
    });
  }
  // The user the child of BoxesInChild runs as once it gave up root.
  static std::string ChildUser() { return geteuid() == 0 ? "nobody" : rt::UserName(); }

  std::string FileBytes() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Record n (from 1) as it lies in the file, deletion flag first.
  std::string RecordBytes(int n) const {
    return FileBytes().substr(project::kHeaderLength + (n - 1) * project::kRecordLength,
                              project::kRecordLength);
  }
  // A field of record n as it lies in the file.
  std::string FieldBytes(int n, const std::string& name) const {
    int offset = 1;
    for (const project::ProjectField& f : project::ProjectFields()) {
      if (f.def.name == name) return RecordBytes(n).substr(offset, f.def.length);
      offset += f.def.length;
    }
    return "no field " + name;
  }

  tableaccess_test::TempFolder folder_{"tintara-pr-"};
  const std::filesystem::path& dir_ = folder_.path();
  std::string app_;
  std::string file_;
  dbf::Engine db_;
  dbf::Engine other_;
  project::WorkState state_;
  Window window_;
  // The boxes of this test; FreshBoxes starts a new script, recording nothing shown so far.
  tk::ScriptedBoxes& boxes() { return scripted_.get(); }
  void FreshBoxes() { scripted_.Renew(); }
  tableaccess_test::RenewableBoxes scripted_;
  tableaccess::ScopedStepClock clock_;
};

}  // namespace project_test
