#pragma once
// The project tests' program folder with the build's SYSTEM pictures added and a project table
// of the rows a test gives, and the real main window, shown without a
// modal loop so the test can click it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "platform/toolkit/qt/brush.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "project/project.h"
#include "tests/project/project_fixture.h"
#include "workbench/workbench.h"

namespace wb_test {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "workbench_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A project of the table: name, start mark and fields that differ from the first record's.
struct Row {
  std::string name;
  bool selected = false;
  std::map<std::string, dbf::Value> fields = {};
};

class WorkbenchTest : public project_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    App();
    sys_ = app_ + "SYSTEM/";
    std::filesystem::create_directories(dir_ / "SYSTEM");
    const std::filesystem::path pictures = std::filesystem::path(TINTARA_BIN_DIR) / "SYSTEM";
    if (std::filesystem::exists(pictures)) {
      for (const auto& e : std::filesystem::directory_iterator(pictures))
        if (e.path().filename() != "RGB.bmp")
          std::filesystem::copy(e.path(), dir_ / "SYSTEM" / e.path().filename(),
                                std::filesystem::copy_options::overwrite_existing);
    }
  }
  void TearDown() override {
    if (w_.oDlg && w_.oDlg->lActive()) w_.oDlg->End();
    w_.oDlg.reset();
    ProjectTest::TearDown();
  }

  // The table of the rows, each record holding the first record's values but for its fields.
  void MakeRows(const std::vector<Row>& rows) {
    std::vector<project_test::Row> plain;
    for (const Row& row : rows) plain.push_back({row.name, row.selected});
    MakeTable(plain);
    dbf::Engine editor;
    ASSERT_TRUE(editor.Use(file_, "SET", dbf::Share::kExclusive).ok());
    for (std::size_t n = 0; n < rows.size(); ++n) {
      ASSERT_TRUE(editor.Goto(static_cast<uint32_t>(n + 1)).ok());
      for (const auto& [name, value] : rows[n].fields) ASSERT_TRUE(editor.FieldPut(name, value).ok()) << name;
    }
    ASSERT_TRUE(editor.Close().ok());
  }

  // Start-up as MAIN runs it, the window shown without its modal loop.
  void Start(const std::vector<Row>& rows = {{"Test", true}}) {
    MakeRows(rows);
    wb::StartUp(w_, app_);
    wb::RunMainWindow(w_, false);
    QApplication::processEvents();
  }

  template <typename T>
  T* Ctl(int id) const {
    T* control = w_.oDlg->Control<T>(id);
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  void Press(int id) { Ctl<tk::TBtnBmp>(id)->Click(); }
  // A left click at the client pixel (col, row) of a bordered control.
  template <typename T>
  void ClickAt(T* control, int row, int col) {
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(col + control->nBorder(), row + control->nBorder()));
  }

  std::string sys_;
  wb::Workbench w_{db_, state_};
};

}  // namespace wb_test
