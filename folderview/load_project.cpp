// LOAD_PROJECT: the project chooser "PROJECT - selection", the workbench's project browse and
// tiles at the chooser's places, with " &Select    " and " &Exit    ".
#include "folderview/folderview.h"
#include "platform/dbf/engine.h"
#include "project/project.h"

namespace fv {
namespace {

constexpr int kChooserWidth = 700;
constexpr int kChooserHeight = 390;
const std::array<tk::At, project::kPageCount> kTilePlaces{
    tk::At{125, 40, 45, 30}, tk::At{125, 95, 45, 30}, tk::At{125, 150, 45, 30}, tk::At{125, 205, 45, 30},
    tk::At{125, 260, 45, 30}};

// The record the table stands on into the working state, named in the main window's caption.
void LoadCurrent(FolderView& v) {
  v.db.Select(project::kAlias);
  LoadShown(v, false);
}

void Follow(FolderView& v, Chooser& c) {
  LoadCurrent(v);
  project_dialog::RefreshTiles(c.tiles);
}

// Both buttons leave with the project the table stands on loaded and its snippets built, so
// the pages' snippets never describe another project than the backgrounds and tiles show.
void Leave(FolderView& v, Chooser& c) {
  LoadCurrent(v);
  GET_ARRAY(v);
  c.oDlg2->End();
}

}  // namespace

std::unique_ptr<Chooser> BuildChooser(FolderView& v) {
  auto c = std::make_unique<Chooser>();
  Chooser* cp = c.get();
  c->oDlg2 = std::make_unique<tk::TDialog>(0, 0, kChooserWidth, kChooserHeight, "PROJECT - selection",
                                           v.oFont10.get(), v.oDlg1.get(), "oDlg2");
  tk::TDialog& dlg = *c->oDlg2;
  // The shown project is read again from the file: what another program saved meanwhile shows.
  v.db.Select(project::kAlias);
  (void)v.db.Goto(v.db.RecNo());
  LoadCurrent(v);

  project_dialog::BrowseSetup setup;
  setup.browse = {10, 10, 330, 108};
  setup.seek_title = {170, 75, 70, 12};
  setup.seek_text = {165, 115, 70, 12};
  setup.oFont12 = v.oFont12.get();
  setup.cSysPath = v.cSysPath;
  setup.nClrSeek = v.nClrSeek;
  setup.bChange = [&v, cp] { Follow(v, *cp); };
  // A new name is the caption's too.
  setup.bColChange = [&v, cp] { Follow(v, *cp); };
  c->data = project_dialog::MakeProjectBrowse(dlg, v.db, setup);
  c->tiles = project_dialog::MakeTiles(dlg, kTilePlaces, v.pages, v.cSysPath);

  c->oSelect = controlpaint::MakeButton(dlg, v.cSysPath,
                                        project_dialog::SelectButton({165, 205, 55, 22}, v.oFont12.get()),
                                        [&v, cp] { Leave(v, *cp); });
  c->oExit = controlpaint::MakeButton(dlg, v.cSysPath,
                                      project_dialog::ExitButton({165, 285, 55, 22}, v.oFont12.get()),
                                      [&v, cp] { Leave(v, *cp); });
  return c;
}

void RunChooser(FolderView& v, Chooser& c, bool lModal) { project_dialog::RunOnBrick(*c.oDlg2, v.cSysPath, lModal); }

void LOAD_PROJECT(FolderView& v) {
  {
    const std::unique_ptr<Chooser> c = BuildChooser(v);
    RunChooser(v, *c, true);
  }
  ShowLoaded(v);
}

}  // namespace fv
