#pragma once
// The workbench's project dialog GRAD_PROJ "PROJECT - selection": the shared project browse, the
// structure browse of the selected column's field, the tiles, and New, Delete, Select and Exit.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dbf/value.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/selex.h"
#include "platform/toolkit/qt/title.h"
#include "platform/toolkit/qt/xbrowse.h"
#include "project/dialog/project_dialog.h"
#include "project/title_sink.h"
#include "project/work_state.h"

class QWidget;

namespace dbf { class Engine; }

namespace wb {

struct Program {
  dbf::Engine& db;
  project::WorkState& s;
  project::TitleSink& oWnd;  // the main window, whose title names every project loaded
  QWidget* oOwner = nullptr;
  const tk::TFont* oFont10 = nullptr;
  const tk::TFont* oFont12 = nullptr;
  // GET_ARRAY: rebuilds the five page snippets of the loaded project (the folder test's); the
  // workbench fills it in. None: " &Select    " loads and closes only.
  std::function<void()> GET_ARRAY;
};

struct GradProj {
  std::unique_ptr<tk::TDialog> oDlg3;
  project_dialog::ProjectBrowse data;
  tk::TXBrowse* oStru = nullptr;
  tk::TSelex* oKeep = nullptr;
  std::array<tk::TTitle*, project::kPageCount> aTiles{};
  tk::TBtnBmp* oNew = nullptr;
  tk::TBtnBmp* oDelete = nullptr;
  tk::TBtnBmp* oSelect = nullptr;
  tk::TBtnBmp* oExit = nullptr;
  int nKeep = 1;     // 1 "NO", 2 "YES"
  int nStruRow = 1;  // the structure row the user last moved to
  std::vector<dbf::FieldDef> aStru;
};

// Builds the dialog "PROJECT - selection" over the program's table and working state, loading
// the current record first; not yet shown.
std::unique_ptr<GradProj> BuildGradProj(Program& p);
// Shows the built dialog: modal, centred, "Brick.bmp" tiled behind it.
void RunGradProj(Program& p, GradProj& g, bool lModal = true);
// The project dialog, until it closes.
void GRAD_PROJ(Program& p);

}  // namespace wb
