// The colour update and the two pickers, on the main window's controls.
#include "platform/toolkit/boxes.h"
#include "controlpaint/button_look.h"
#include "colours/colour.h"
#include "colours/colour_update.h"
#include "colours/pickers.h"
#include "workbench/workbench.h"

namespace wb {
namespace {

void Refresh(tk::TWindow* control) {
  if (control) control->Refresh();
}

void ColourUpdateOnWindow(Workbench& w, int nColor, const std::string& cName) {
  const colours::BrightnessLook look = colours::ColourUpdate(w.s, nColor, cName);
  // The controls repaint in the order the variables change.
  Refresh(w.oValRGB);
  Refresh(w.oResRGB);
  Refresh(w.oBrightGrd);
  Refresh(w.oDarkGrd);
  Refresh(w.oResBright);
  Refresh(w.oResDark);
  Refresh(w.oWordRGB);
  if (w.oBrightRGB) w.oBrightRGB->SetColor(look.text, look.back);
  Refresh(w.oBrightRGB);
  Refresh(w.oTextRGB);
  Refresh(w.oSayLight);
}

}  // namespace

render::Grad ButtonLook(int c, bool lMOverOrPressed) {
  return controlpaint::ButtonLook(c, kHoverColour, lMOverOrPressed);
}

void PaintControl(Workbench& w, tk::TWindow& oCtl, gdi::HDC hDC, const controlpaint::DrawBmpArgs& args) {
  controlpaint::PaintControl(w.s.cSysPath, oCtl, hDC, args, w.reported);
}

void RGB_UPD1(Workbench& w, int nColor) { ColourUpdateOnWindow(w, nColor, ""); }
void RGB_UPD2(Workbench& w, int nColor, const std::string& cColorName) {
  ColourUpdateOnWindow(w, nColor, cColorName);
}

void PICK_COLOR1(Workbench& w, int nRow, int nCol) {
  if (const std::optional<int> pixel = colours::ChartPixel(w.s.cSysPath, nRow, nCol)) RGB_UPD1(w, *pixel);
}

std::optional<int> PICK_COLOR2(Workbench& w, int nRow, int nCol, tk::TBitmap& oBar) {
  oBar.PaintNow();
  const gdi::HBITMAP shot = oBar.Snapshot();
  // The file is for other programs to look at; the pick reads the image itself, so it sees
  // what this copy just wrote even when another copy replaces the file meanwhile.
  colours::WriteSnapshot(w.s.cSysPath, shot);
  const std::optional<int> pixel = colours::SnapshotPixel(shot, nRow, nCol);
  if (shot) gdi::DeleteObject(shot);
  return pixel;
}

}  // namespace wb
