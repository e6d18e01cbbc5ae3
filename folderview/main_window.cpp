// MAIN: start-up, the main window oDlg1 with the folder, its show buttons, the tiles and the
// bottom row, the steps through the projects, and shut-down.
#include "folderview/folderview.h"
#include "platform/dbf/engine.h"
#include "platform/runtime/program.h"
#include "platform/toolkit/qt/tooltip.h"
#include "project/project.h"
#include "controlpaint/wd_backgrd.h"
#include "tableaccess/tableaccess.h"

namespace fv {
namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 590;

const tk::At kFolderPlace{10, 10, 380, 240};
const tk::At kShowPlace{185, 325, 46, 29};
const tk::At kSnippetPlace{185, 5, 315, 28};
constexpr const char* kShowCaption = "RGB-translation";
const std::array<tk::At, project::kPageCount> kTilePlaces{
    tk::At{255, 10, 38, 31}, tk::At{255, 55, 38, 31}, tk::At{255, 100, 38, 31}, tk::At{255, 145, 38, 31},
    tk::At{255, 190, 38, 31}};

using ft::ButtonLayout;
using ft::MakeButton;
using Layout = tk::TBtnBmp::Layout;

// The bottom row. The chooser's button has no tooltip in the layout; it says what it opens.
ButtonLayout LoadLayout(const FolderView& v) {
  return {{255, 242, 55, 32}, "Minus.Bmp", " &Load from\r\n Project", v.oFont12.get(), Layout::kLeft,
          ft::kButtonGrey, ft::kHover, "Load\r\nfrom Project", "PROJECT"};
}
const ButtonLayout kPrev{{255, 302, 20, 32}, "Minus.Bmp", "", nullptr, Layout::kLeft, ft::kButtonGrey, ft::kHover,
                         "SKIP\r\nprevious", "SKIP"};
const ButtonLayout kNext{{255, 325, 20, 32}, "Plus.Bmp", "", nullptr, Layout::kLeft, ft::kButtonGrey, ft::kHover,
                         "SKIP\r\nnext", "SKIP"};
ButtonLayout ExitLayout(const FolderView& v) {
  return {{255, 350, 40, 32}, "Exit.Bmp", "&Exit Folder", v.oFont12.get(), Layout::kTop, ft::kButtonRed, ft::kHover,
          "Exit\r\nSettings", "EXIT"};
}

}  // namespace

void LoadShown(FolderView& v, bool lWrap) {
  ft::DialogTitle title(*v.oDlg1);
  folderstore::LOAD_DBF(v.db, v.pages, title, lWrap);
}

void GET_ARRAY(FolderView& v) {
  snippets::GET_ARRAY(v.pages, v.snippets);
  v.oFld->Update();
}

void ShowLoaded(FolderView& v) {
  ft::ShowFirstPage(*v.oFld, v.pages);
  v.oDlg1->Refresh();
  project_dialog::RefreshTiles(v.tiles);
}

void StepProject(FolderView& v, int direction) {
  project::SkipProject(v.db, direction);
  LoadShown(v, true);
  GET_ARRAY(v);
  ShowLoaded(v);
}

rt::Status StartUp(FolderView& v, const std::string& cAppPath) {
  v.cAppPath = cAppPath;
  v.cSysPath = ft::StartWindows(cAppPath, v);
  v.data.emplace(ft::FolderData{
      .cSysPath = v.cSysPath,
      .pages = v.pages,
      .snippets = v.snippets,
      .fonts = v.Pointers(),
      .look = {.snippet = kSnippetPlace,
               .cShowCaption = kShowCaption,
               .showRgb1 = &FolderTemplate("SHOWRGB1"),
               .showRgb2 = &FolderTemplate("SHOWRGB2"),
               .showButton = kShowPlace,
               .showTip = ft::Balloon("Show RGB", "RGB")},
      .reported = {}});
  // The first tab's picture is spelled as the workbench spells it; the sixth has no tab.
  const std::vector<std::string> pictures{"Paint.Bmp", "Paint.bmp", "Paint.bmp", "Paint.bmp", "Paint.bmp", "Exit.bmp"};
  v.oDlg1 = std::make_unique<tk::TDialog>(0, 0, kWindowWidth, kWindowHeight, folderstore::kFolderTitle, nullptr, nullptr, "oDlg1");

  if (rt::Status started = folderstore::GO_START(v.db, v.cAppPath); !started) return started;
  LoadShown(v, false);

  std::vector<std::string> prompts;
  for (int k = 1; k <= project::kPageCount; ++k) prompts.push_back("Gradient &" + std::to_string(k));
  v.oFld = ft::NewFolder(*v.oDlg1, kFolderPlace, v.cSysPath, pictures, v.oFont12.get(), prompts);
  for (int k = 1; k <= project::kPageCount; ++k) {
    v.show[k - 1] = ft::ShowButton(*v.oFld, k, *v.data, k == 1 ? "&Show \r\nfunction" : " &Show\r\nfunction");
  }
  // The pages have no fields yet to update.
  snippets::GET_ARRAY(v.pages, v.snippets);
  for (int k = 1; k <= project::kPageCount; ++k) ft::F_PAGE(*v.oFld, k, *v.data, v.values);
  v.tiles = project_dialog::MakeTiles(*v.oDlg1, kTilePlaces, v.pages, v.cSysPath);

  tk::TDialog& dlg = *v.oDlg1;
  v.oLoad = MakeButton(dlg, v.cSysPath, LoadLayout(v), [&v] { LOAD_PROJECT(v); });
  v.oPrev = MakeButton(dlg, v.cSysPath, kPrev, [&v] { StepProject(v, -1); });
  v.oNext = MakeButton(dlg, v.cSysPath, kNext, [&v] { StepProject(v, 1); });
  v.oExit = MakeButton(dlg, v.cSysPath, ExitLayout(v), [&v] { v.oDlg1->End(); });
  return rt::Status::Ok();
}

void RunMainWindow(FolderView& v, bool lModal) {
  v.oDlg1->Activate({.bInit =
                         [&v] {
                           controlpaint::WD_BACKGRD(v.cSysPath, *v.oDlg1,
                                                    {.nMode = controlpaint::kBackTiled, .cImgFile = "Marble.bmp"});
                           ft::FLD_GRAD(*v.oFld, v.pages);
                         },
                     .lCentered = true,
                     .lModal = lModal});
}

void ShutDown(FolderView& v) {
  ft::EndFonts(v);
  // The program closes its table itself, whichever work area a window left current.
  if (v.db.Select(project::kAlias)) (void)tableaccess::NET_CLOSE(v.db, project::kTries);
}

int MAIN() {
  dbf::Engine db;
  FolderView v(db);
  if (!StartUp(v, rt::ProgramFolder())) return 0;
  RunMainWindow(v, true);
  ShutDown(v);
  return 0;
}

}  // namespace fv
