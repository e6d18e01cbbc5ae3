#pragma once
// The folder preview program FOLDER: its working state (the five page designs and their
// snippets), its fonts and window objects, and the functions that build and run its windows.
// The folder, its pages, backgrounds, snippet windows, tiles and the project browse are the
// workbench's, called with the preview's places, captions and templates.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "foldertest/foldertest.h"
#include "folderstore/store.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/title.h"
#include "project/dialog/project_dialog.h"
#include "project/work_state.h"

namespace dbf { class Engine; }

namespace fv {

// The fonts oFont10 .. oFont16 are the program's own (ft::ProgramFonts).
struct FolderView : ft::ProgramFonts {
  explicit FolderView(dbf::Engine& engine) : db(engine) {}

  dbf::Engine& db;
  std::string cAppPath;
  std::string cSysPath;
  // The working state: page k's design and snippet (c1_GradArr ..) are element k - 1. A
  // snippet never built is empty.
  project::PageDesigns pages{};
  snippets::Snippets snippets{};
  int nClrSeek = 255;  // the chooser's "Seek project"

  // What the folder's pages read: built once the fonts and paths stand.
  std::optional<ft::FolderData> data;
  ft::PageValues values;

  std::unique_ptr<tk::TDialog> oDlg1;
  tk::TFolderEx* oFld = nullptr;
  std::array<tk::TBtnBmp*, project::kPageCount> show{};
  std::array<tk::TTitle*, project::kPageCount> tiles{};
  tk::TBtnBmp* oLoad = nullptr;
  tk::TBtnBmp* oPrev = nullptr;
  tk::TBtnBmp* oNext = nullptr;
  tk::TBtnBmp* oExit = nullptr;
};

// The preview's own snippet-window templates, compiled into the program from folder.rc.
const tk::RcDialog& FolderTemplate(std::string_view name);

// LOAD_DBF into the page designs, naming the project in the main window's caption.
void LoadShown(FolderView& v, bool lWrap);
// Rebuilds the five snippets from the page designs and shows them in the pages' fields.
void GET_ARRAY(FolderView& v);
// After a project was loaded: the page backgrounds from the designs, page 1 selected and
// repainted, the window and its tiles repainted.
void ShowLoaded(FolderView& v);
// Previous (-1) or next (1) project in tag order, turning round at both ends.
void StepProject(FolderView& v, int direction);

// The project chooser "PROJECT - selection" over the main window.
struct Chooser {
  std::unique_ptr<tk::TDialog> oDlg2;
  project_dialog::ProjectBrowse data;
  std::array<tk::TTitle*, project::kPageCount> tiles{};
  tk::TBtnBmp* oSelect = nullptr;
  tk::TBtnBmp* oExit = nullptr;
};
// Builds the chooser, reading the current record again first; not yet shown.
std::unique_ptr<Chooser> BuildChooser(FolderView& v);
// Shows it: modal, centred, "Brick.bmp" tiled behind it.
void RunChooser(FolderView& v, Chooser& c, bool lModal = true);
// The chooser until it closes, then the loaded project shown in the main window.
void LOAD_PROJECT(FolderView& v);

// Start-up up to the window's activation: paths, fonts, the window, GO_START and LOAD_DBF, the
// folder, its pages and snippets, the tiles and the bottom row. kProgramEnd when the program
// ends there.
rt::Status StartUp(FolderView& v, const std::string& cAppPath);
// Activates the main window centred (modal: until it closes); its init block tiles
// "Marble.bmp" and lays the page backgrounds.
void RunMainWindow(FolderView& v, bool lModal = true);
// Ends the fonts and closes the project table.
void ShutDown(FolderView& v);

// The program: start-up, the window, shut-down. Needs a QApplication.
int MAIN();

}  // namespace fv
