#pragma once
// The program folder with the build's SYSTEM pictures and a project table of the rows a test
// gives, and the real main window, shown without a modal loop so the test can click it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "project/project.h"
#include "tests/foldertest/folder_fixture.h"
#include "workbench/workbench.h"

namespace wb_test {

using ft_test::App;
using ft_test::Row;

class WorkbenchTest : public ft_test::ProgramFolderTest {
 protected:
  void TearDown() override {
    if (w_.oDlg && w_.oDlg->lActive()) w_.oDlg->End();
    w_.oDlg.reset();
    ProgramFolderTest::TearDown();
  }

  // Start-up as MAIN runs it, the window shown without its modal loop.
  void Start(const std::vector<Row>& rows = {{"Test", true}}) {
    MakeRows(rows);
    EXPECT_TRUE(wb::StartUp(w_, app_));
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

  wb::Workbench w_{db_, state_};
};

}  // namespace wb_test
