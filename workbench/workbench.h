#pragma once
// The workbench program: its working state, fonts and the main window's controls that the
// colour update and the designer refresh, and the functions that build and run the windows.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "foldertest/foldertest.h"
#include "platform/toolkit/qt/bitmap.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/get.h"
#include "platform/toolkit/qt/say.h"
#include "project/work_state.h"
#include "render/band.h"
#include "controlpaint/button_look.h"
#include "controlpaint/draw_bmp.h"

namespace dbf { class Engine; }

namespace wb {

// The button colours and balloon both programs share.
constexpr int kHoverColour = controlpaint::kHover;
using controlpaint::kButtonGrey;
using controlpaint::kButtonRed;
using controlpaint::kTipBack;

// The fonts oFont10 .. oFont16 are the program's own (ft::ProgramFonts).
struct Workbench : ft::ProgramFonts {
  Workbench(dbf::Engine& engine, project::WorkState& work) : db(engine), s(work) {}

  dbf::Engine& db;
  project::WorkState& s;

  std::unique_ptr<tk::TDialog> oDlg;

  // Colour inspection.
  tk::TBitmap* oChart = nullptr;
  tk::TBitmap* oResRGB = nullptr;
  tk::TBitmap* oBrightGrd = nullptr;
  tk::TBitmap* oResBright = nullptr;
  tk::TBitmap* oDarkGrd = nullptr;
  tk::TBitmap* oResDark = nullptr;
  tk::TGet* oValRGB = nullptr;
  tk::TGet* oWordRGB = nullptr;
  tk::TGet* oTextRGB = nullptr;
  tk::TGet* oBrightRGB = nullptr;
  tk::TSay* oSayLight = nullptr;

  // Gradient designer.
  tk::TBitmap* oGrad1 = nullptr;    // 810
  tk::TBitmap* oGrad2 = nullptr;    // 850
  tk::TBitmap* oPreview = nullptr;  // 890
  tk::TGet* oGradCol1 = nullptr;    // 830
  tk::TGet* oRGB1 = nullptr;        // 840
  tk::TGet* oGradCol2 = nullptr;    // 870
  tk::TGet* oRGB2 = nullptr;        // 880
  tk::TGet* oGradArr = nullptr;     // 895

  // Missing pictures already reported.
  controlpaint::PictureAlerts reported;
};

// The two-step look of a button of colour c, or the hover look.
render::Grad ButtonLook(int c, bool lMOverOrPressed);

// DRAW_BMP on a control's paint; a missing picture is reported once, after the paint.
void PaintControl(Workbench& w, tk::TWindow& oCtl, gdi::HDC hDC, const controlpaint::DrawBmpArgs& args);

// The colour update with the empty name (RGB_UPD1) or a list's name (RGB_UPD2).
void RGB_UPD1(Workbench& w, int nColor);
void RGB_UPD2(Workbench& w, int nColor, const std::string& cColorName);

// The chart pick: the pixel of "Colors.bmp" at the click becomes current; a pixel that cannot
// be read changes nothing.
void PICK_COLOR1(Workbench& w, int nRow, int nCol);
// The bar pick: writes the bar's snapshot to "RGB.bmp" and returns its pixel at the click,
// taken from the image just written; nothing when it cannot be read.
std::optional<int> PICK_COLOR2(Workbench& w, int nRow, int nCol, tk::TBitmap& oBar);

// Builders of the main window's panels.
void RGB_BASIC(Workbench& w);
void RGB_DARK(Workbench& w);
void RGB_LIGHT(Workbench& w);
void RGB_METRO(Workbench& w);
void RGB_GRAD(Workbench& w);
// Rebuilds the designer's three texts and refreshes the panel.
void GRAD_VALUES(Workbench& w, int nClr1, int nClr2, const rt::Num& nPos);

// The circle and diagonal dialogs: built (for tests) or shown modally.
std::unique_ptr<tk::TDialog> CircleDialog(Workbench& w, QWidget* oOwner);
std::unique_ptr<tk::TDialog> DiagonalDialog(Workbench& w, QWidget* oOwner);
void DO_CIRCLE(Workbench& w, QWidget* oOwner);
void DO_DIAGON(Workbench& w, QWidget* oOwner);
// Gives the circle dialog its radial background from the current settings.
void CIRCLE_GRD(Workbench& w, tk::TDialog& oDlg3);

// Start-up up to the window's activation: paths, fonts, the window, GO_START and LOAD_DBF, the
// builders and the window's own controls. kProgramEnd when the program ends there.
rt::Status StartUp(Workbench& w, const std::string& cAppPath);
// Activates the main window (modal: until it closes); its init block tiles "Marble.bmp" and
// moves it to (5, 5).
void RunMainWindow(Workbench& w, bool lModal = true);
// Ends the fonts and closes the project table.
void ShutDown(Workbench& w);

// The program: start-up, the window, shut-down. Needs a QApplication.
int MAIN();

}  // namespace wb
