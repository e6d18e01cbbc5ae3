// The 48 swatch buttons and the three named colour lists of the main window.
#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/xbrowse.h"
#include "colours/colour.h"
#include "colours/named_colours.h"
#include "workbench/workbench.h"

namespace wb {
namespace {

constexpr int kListNameWidth = 114;
constexpr int kListColourWidth = 30;

void NamedGrid(Workbench& w, const colours::NamedList& list) {
  auto* grid = new tk::TXBrowse(*w.oDlg, list.grid_id);
  grid->SetArray(static_cast<int>(list.rows.size()));
  const auto rows = list.rows;
  grid->AddCol("Col", kListColourWidth, [](int) { return std::string(); });
  grid->AddCol("          Value", kListNameWidth,
               [rows](int n) { return std::string(rows[static_cast<std::size_t>(n - 1)].name); });
  grid->SetFont(*w.oFont12);
  grid->nRowDividerStyle = 1;
  grid->nColDividerStyle = 1;
  grid->lColDividerComplete = true;
  grid->SetVarName("oBrw1");
  grid->nMarqueeStyle = 1;
  grid->nRowHeight = list.row_height;
  grid->SetGroupHeader(std::string(list.header), 1, 2);
  grid->aCols()[0].bClrStd = [grid, rows](int n) {
    return std::pair<gdi::COLORREF, gdi::COLORREF>(
        grid->nClrText, static_cast<gdi::COLORREF>(rows[static_cast<std::size_t>(n - 1)].colour));
  };
  const auto pick = [&w, grid, rows] {
    const int n = grid->KeyNo();
    if (n < 1 || n > static_cast<int>(rows.size())) return;
    const colours::NamedColour& row = rows[static_cast<std::size_t>(n - 1)];
    RGB_UPD2(w, row.colour, std::string(row.name));
  };
  grid->bChange = pick;
  grid->bLClicked = [pick](int, int) { pick(); };
}

}  // namespace

void RGB_BASIC(Workbench& w) {
  for (int id = colours::kFirstSwatchId; id < colours::kFirstSwatchId + colours::kSwatchCount; ++id) {
    const int colour = colours::SwatchColour(id);
    auto* swatch = new tk::TBtnBmp(*w.oDlg, id, [&w, colour] { RGB_UPD1(w, colour); });
    swatch->SetAccName(colours::ColourText(colour));
    swatch->Set2007(false);
    swatch->lTransparent = false;
    swatch->bClrGrad = [colour](bool over) {
      return over ? ButtonLook(colour, true) : render::TwoStep(1, colour, colour);
    };
  }
}

void RGB_DARK(Workbench& w) { NamedGrid(w, colours::DarkList()); }
void RGB_LIGHT(Workbench& w) { NamedGrid(w, colours::LightList()); }
void RGB_METRO(Workbench& w) { NamedGrid(w, colours::MetroList()); }

}  // namespace wb
