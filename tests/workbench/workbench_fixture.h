#pragma once
// A program folder in a temporary directory with the build's SYSTEM pictures and a project
// table of the rows a test gives, scripted boxes, and the real main window, shown without a
// modal loop so the test can click it.
#include <gtest/gtest.h>
#include <unistd.h>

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
#include "tableaccess/wait_clock.h"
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
  std::map<std::string, dbf::Value> fields;
};

class WorkbenchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dir_ = std::filesystem::temp_directory_path() /
           ("tintara-wb-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "SYSTEM");
    app_ = dir_.string() + "/";
    sys_ = app_ + "SYSTEM/";
    const std::filesystem::path pictures = std::filesystem::path(TINTARA_BIN_DIR) / "SYSTEM";
    if (std::filesystem::exists(pictures)) {
      for (const auto& e : std::filesystem::directory_iterator(pictures))
        if (e.path().filename() != "RGB.bmp") std::filesystem::copy(e.path(), dir_ / "SYSTEM" / e.path().filename());
    }
  }
  void TearDown() override {
    if (w_.oDlg && w_.oDlg->lActive()) w_.oDlg->End();
    w_.oDlg.reset();
    db_.CloseAll();
    std::filesystem::remove_all(dir_);
  }

  void MakeTable(const std::vector<Row>& rows) {
    dbf::Engine maker;
    const std::string file = app_ + "PROJECT.DBF";
    ASSERT_TRUE(maker.Create(file, project::ProjectStructure()).ok());
    ASSERT_TRUE(maker.Use(file, "SET", dbf::Share::kExclusive).ok());
    for (const Row& row : rows) {
      ASSERT_TRUE(maker.Append().ok());
      for (const project::ProjectField& f : project::ProjectFields())
        ASSERT_TRUE(maker.FieldPut(f.def.name, f.first).ok()) << f.def.name;
      ASSERT_TRUE(maker.FieldPut("CPROJECT", row.name).ok());
      ASSERT_TRUE(maker.FieldPut("LSELECTED", row.selected).ok());
      for (const auto& [name, value] : row.fields) ASSERT_TRUE(maker.FieldPut(name, value).ok()) << name;
    }
    ASSERT_TRUE(maker.Close().ok());
  }

  // Start-up as MAIN runs it, the window shown without its modal loop.
  void Start(const std::vector<Row>& rows = {{"Test", true}}) {
    MakeTable(rows);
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

  std::filesystem::path dir_;
  std::string app_;
  std::string sys_;
  tk::ScopedScriptedBoxes boxes_;
  tableaccess::ScopedStepClock clock_;
  dbf::Engine db_;
  project::WorkState state_;
  wb::Workbench w_{db_, state_};
};

}  // namespace wb_test
