#pragma once
// The workbench's folder test window: the shared folder with the design buttons, the project
// steps and save around it.
#include <array>
#include <memory>

#include "foldertest/foldertest.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/say.h"
#include "platform/toolkit/rc_template.h"
#include "project/work_state.h"

class QWidget;

namespace dbf { class Engine; }

namespace wb {

// Copies the designer's settings into page k (1 to 5); its mode stays.
void SET_GRAD(project::WorkState& s, int k);

// SAVE_DBF, and an alert when a value does not fit or the write fails (a refused lock has
// already been told).
void SaveProject(dbf::Engine& db, const project::WorkState& s);

struct FolderTestArgs {
  dbf::Engine& db;
  project::WorkState& s;
  ft::Fonts fonts;
  const tk::RcDialog& showRgb1;
  const tk::RcDialog& showRgb2;
};

// The folder test window with the controls tests reach.
struct FolderTest {
  explicit FolderTest(const FolderTestArgs& a)
      : args(a), data{a.s.cSysPath, a.s.pages, a.s.cPageGradArr, a.fonts, {}, {}} {}
  FolderTestArgs args;
  ft::FolderData data;
  ft::PageValues values;
  std::unique_ptr<tk::TDialog> oDlg;
  tk::TFolderEx* oFld = nullptr;
  std::array<tk::TBtnBmp*, project::kPageCount> show{};
  // design[m - 1][k - 1]: mode m on page k.
  std::array<std::array<tk::TBtnBmp*, project::kPageCount>, 4> design{};
  tk::TBtnBmp* prev = nullptr;
  tk::TBtnBmp* next = nullptr;
  tk::TBtnBmp* save = nullptr;
  tk::TBtnBmp* exit = nullptr;
  tk::TSay* oSay = nullptr;
};

// Builds the window from the working state, before it runs.
std::unique_ptr<FolderTest> BuildFolderTest(QWidget* oOwner, const FolderTestArgs& args);
// Runs it centred (modal: until it closes); its init block tiles "Marble.bmp", lays the page
// backgrounds and shows page 1.
void RunFolderTest(FolderTest& f, bool lModal = true);
// Both, for the main window's " &Gradient - selection".
void DO_FOLDER(QWidget* oOwner, const FolderTestArgs& args);

// A design button's click: page k takes mode m and the designer's settings, is shown, and
// every background is rebuilt.
void DesignClick(FolderTest& f, int m, int k);
// Previous (-1) or next (1) project, wrapping round at both ends.
void StepProject(FolderTest& f, int direction);

}  // namespace wb
