// MAIN: start-up, the main window from template RGB and its own controls, and shut-down.
#include "foldertest/foldertest.h"
#include "platform/dbf/engine.h"
#include "platform/runtime/program.h"
#include "platform/toolkit/boxes.h"
#include "platform/toolkit/qt/tooltip.h"
#include "project/dialog/project_dialog.h"
#include "project/project.h"
#include "controlpaint/wd_backgrd.h"
#include "tableaccess/tableaccess.h"
#include "colours/colour.h"
#include "workbench/caption.h"
#include "workbench/controls.h"
#include "workbench/folder_test.h"
#include "workbench/grad_proj.h"
#include "workbench/templates.h"

namespace wb {
namespace {

void LoadInto(Workbench& w, bool wrap) {
  ft::DialogTitle title(*w.oDlg);
  project::LOAD_DBF(w.db, w.s, title, CaptionHead(), wrap);
}

tk::TBitmap* ColourBitmap(Workbench& w, int id, std::function<controlpaint::DrawBmpArgs()> args) {
  auto* bmp = new tk::TBitmap(*w.oDlg, id);
  bmp->lUpdate = true;
  bmp->bPainted = [&w, bmp, args = std::move(args)](gdi::HDC dc) { PaintControl(w, *bmp, dc, args()); };
  return bmp;
}

tk::TSay* Label(Workbench& w, int id, const std::string& text) {
  auto* say = new tk::TSay(*w.oDlg, id, text);
  say->SetFont(*w.oFont14);
  say->SetColor(colours::kRed);
  say->lTransparent = true;
  return say;
}

void Button(Workbench& w, int id, const char* picture, const char* prompt, int c, const char* tip,
            const char* title, std::function<void()> action) {
  auto* button = new tk::TBtnBmp(*w.oDlg, id, std::move(action));
  StyleButton(w, *button, picture, prompt, c, {tip, title, 1, 0, kTipBack});
}

// The project dialog, then the main window shows what it left loaded. " &Select    " rebuilds
// the folder test's page snippets of the project it loads.
void EditProjects(Workbench& w) {
  ft::DialogTitle title(*w.oDlg);
  Program p{w.db, w.s, title, w.oDlg.get(), w.oFont10.get(), w.oFont12.get(),
            [&w] { snippets::GET_ARRAY(w.s.pages, w.s.cPageGradArr); }};
  GRAD_PROJ(p);
  w.oDlg->Update();
}

// A click on a bar puts the shade under the mouse into the swatch beside it; nothing else.
void BarClick(Workbench& w, tk::TBitmap& bar, int& shade, tk::TBitmap& swatch, int row, int col) {
  if (const std::optional<int> pixel = PICK_COLOR2(w, row, col, bar)) {
    shade = *pixel;
    swatch.Refresh();
  }
}

void Step(Workbench& w, int direction) {
  project::SkipProject(w.db, direction);
  LoadInto(w, true);
  w.oDlg->Update();
}

// The folder test steps through the projects and changes the designs: afterwards the window
// names the project the table stands on and shows the working state, so that its save writes
// into the project it shows.
void OpenFolderTest(Workbench& w) {
  DO_FOLDER(w.oDlg.get(), {.db = w.db,
                           .s = w.s,
                           .fonts = w.Pointers(),
                           .showRgb1 = WorkbenchTemplate("SHOWRGB1"),
                           .showRgb2 = WorkbenchTemplate("SHOWRGB2")});
  w.oDlg->SetText(WorkbenchCaption(w.db));
  w.oDlg->Update();
}

void OwnControls(Workbench& w) {
  project::WorkState& s = w.s;
  w.oChart = ColourBitmap(w, 100, [] {
    return controlpaint::DrawBmpArgs{.nMode = controlpaint::kDrawPicture, .cImgFile = "Colors.bmp"};
  });
  w.oChart->SetToolTip(tk::Tooltip("Color"));
  w.oChart->bLClicked = [&w](int row, int col) { PICK_COLOR1(w, row, col); };
  w.oResRGB = ColourSwatch(w, 900, s.nResRGB);
  w.oBrightGrd = ColourBitmap(w, 980, [&s] {
    return controlpaint::DrawBmpArgs{
        .nMode = controlpaint::kDrawGradient, .nClr1 = s.nBrightGrd, .nClr2 = colours::kWhite, .lDirect = true, .nPos = 0};
  });
  w.oResBright = ColourSwatch(w, 982, s.nResBright);
  w.oDarkGrd = ColourBitmap(w, 981, [&s] {
    return controlpaint::DrawBmpArgs{
        .nMode = controlpaint::kDrawGradient, .nClr1 = s.nDarkGrd, .nClr2 = colours::kBlack, .lDirect = true, .nPos = 0};
  });
  w.oResDark = ColourSwatch(w, 983, s.nResDark);
  w.oBrightGrd->bLClicked = [&w](int row, int col) {
    BarClick(w, *w.oBrightGrd, w.s.nResBright, *w.oResBright, row, col);
  };
  w.oDarkGrd->bLClicked = [&w](int row, int col) {
    BarClick(w, *w.oDarkGrd, w.s.nResDark, *w.oResDark, row, col);
  };
  w.oBrightGrd->SetAccName("Bright bar");
  w.oDarkGrd->SetAccName("Dark bar");

  Label(w, 910, "Value :");
  w.oValRGB = BoundEdit(w, 920, tk::GetVar::Of(s.nValRGB), "99999999", "nValRGB", "Value");
  w.oWordRGB = BoundEdit(w, 925, tk::GetVar::Of(s.cWordRGB), "", "cWordRGB", "Color name");
  Label(w, 930, "RGB - Value :");
  w.oTextRGB = BoundEdit(w, 940, tk::GetVar::Of(s.cTextRGB), "", "cTextRGB", "RGB - Value");
  Label(w, 950, "Brightness :");
  // Three digits: the width of the stored brightness.
  w.oBrightRGB = BoundEdit(w, 960, tk::GetVar::Of(s.nBrightRGB), "999", "nBrightRGB", "Brightness");
  w.oSayLight = Label(w, 970, "> 127.5 = Light");

  Button(w, 984, "Paint.Bmp", " use &Bright RGB", kButtonRed, "use as\r\nnew color", "COLOR",
         [&w] { RGB_UPD1(w, w.s.nResBright); });
  Button(w, 985, "Paint.Bmp", " use &Dark RGB", kButtonRed, "use as\r\nnew color", "COLOR",
         [&w] { RGB_UPD1(w, w.s.nResDark); });
  Button(w, 500, "Select.Bmp", " &Gradient - selection", kButtonGrey, "Select gradient\r\nFoldertest",
         "FOLDERTEST", [&w] { OpenFolderTest(w); });
  Button(w, 501, "Minus.Bmp", "", kButtonGrey, "SKIP\r\nprevious", "SKIP", [&w] { Step(w, -1); });
  Button(w, 502, "Plus.Bmp", "", kButtonGrey, "SKIP\r\nnext", "SKIP", [&w] { Step(w, 1); });
  Button(w, 505, "Select.Bmp", " &Project - edit", kButtonGrey, "Select\r\nfrom Project", "PROJECT",
         [&w] { EditProjects(w); });
  Button(w, 60, "save.Bmp", "&Save ", kButtonRed, "Save\r\nSettings", "SAVE", [&w] { SaveProject(w.db, w.s); });
  Button(w, 70, "Exit.Bmp", "&Exit ", kButtonRed, "Exit\r\nSettings", "EXIT", [&w] { w.oDlg->End(); });
}

}  // namespace

rt::Status StartUp(Workbench& w, const std::string& cAppPath) {
  w.s.cAppPath = cAppPath;
  w.s.cSysPath = ft::StartWindows(cAppPath, w);
  w.oDlg = std::make_unique<tk::TDialog>(WorkbenchTemplate("RGB"), kWorkbenchTitle,
                                         w.oFont10.get(), nullptr, "oDlg");
  if (rt::Status started = project::GO_START(w.db, w.s.cAppPath); !started) return started;
  LoadInto(w, false);
  RGB_BASIC(w);
  RGB_GRAD(w);
  RGB_DARK(w);
  RGB_LIGHT(w);
  RGB_METRO(w);
  OwnControls(w);
  return rt::Status::Ok();
}

void RunMainWindow(Workbench& w, bool lModal) {
  w.oDlg->Activate({.bInit =
                        [&w] {
                          controlpaint::WD_BACKGRD(w.s.cSysPath, *w.oDlg,
                                                   {.nMode = controlpaint::kBackTiled, .cImgFile = "Marble.bmp"});
                          w.oDlg->Move(5, 5, false);
                        },
                    .lCentered = false,
                    .lModal = lModal});
}

void ShutDown(Workbench& w) {
  ft::EndFonts(w);
  // The table is closed whichever work area a dialog left current.
  w.db.Select("SET");
  (void)tableaccess::NET_CLOSE(w.db, project::kTries);
}

int MAIN() {
  dbf::Engine db;
  project::WorkState state;
  Workbench w(db, state);
  if (!StartUp(w, rt::ProgramFolder())) return 0;
  RunMainWindow(w, true);
  ShutDown(w);
  return 0;
}

}  // namespace wb
