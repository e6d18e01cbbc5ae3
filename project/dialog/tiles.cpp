// The preview tiles: one title panel per folder page, painted from that page's design.
#include "platform/toolkit/qt/window.h"
#include "project/dialog/project_dialog.h"
#include "controlpaint/draw_bmp.h"
#include "render/tile.h"

namespace project_dialog {

void PaintTile(tk::TTitle& oTile, gdi::HDC hDC, const project::PageDesign& page, int nPage,
               const std::string& cSysPath) {
  const int c1 = page.nGradC1;
  const int c2 = page.nGradC2;
  switch (page.nGrad) {
    case 1:
    case 2:
      (void)controlpaint::DRAW_BMP(cSysPath, tk::GETCLIENTRECT(oTile), hDC,
                                   {.nMode = page.nGrad, .nClr1 = c1, .nClr2 = page.nGrad == 1 ? c1 : c2,
                                    .lDirect = page.lGradDir, .nPos = page.nGradPos.value()});
      break;
    case 3:
      render::T_CIRCLE(oTile.AsTile(), hDC, c1, c2, page.nCircleT, page.nCircleL, nPage);
      break;
    case 4:
      render::T_DIAGONAL(oTile.AsTile(), hDC, c1, c2, page.nDiagPos.value(), page.lDiagDir, nPage);
      break;
    default:
      break;  // mode 0, a blank record: no painter handles it
  }
}

std::string TileName(int nPage, const project::PageDesign& page) {
  static const char* const kModes[] = {"solid color", "linear gradient", "circle gradient", "diagonal gradient"};
  const bool known = page.nGrad >= 1 && page.nGrad <= 4;
  return "Page " + std::to_string(nPage) + ", " + (known ? kModes[page.nGrad - 1] : "no design");
}

std::array<tk::TTitle*, project::kPageCount> MakeTiles(
    tk::TDialog& dlg, const std::array<tk::At, project::kPageCount>& places,
    const project::PageDesigns& pages, const std::string& cSysPath) {
  std::array<tk::TTitle*, project::kPageCount> tiles{};
  for (int k = 1; k <= project::kPageCount; ++k) {
    auto* tile = new tk::TTitle(dlg, places[static_cast<std::size_t>(k) - 1]);
    tile->SetVarName("oTile" + std::to_string(k));
    tile->lBorder = true;
    tile->lRound = true;
    tile->lShadow = false;
    tile->bAccName = [&pages, k] { return TileName(k, pages[static_cast<std::size_t>(k) - 1]); };
    tile->bPainted = [tile, &pages, k, cSysPath](gdi::HDC hDC) {
      PaintTile(*tile, hDC, pages[static_cast<std::size_t>(k) - 1], k, cSysPath);
    };
    tiles[static_cast<std::size_t>(k) - 1] = tile;
  }
  return tiles;
}

void RefreshTiles(const std::array<tk::TTitle*, project::kPageCount>& tiles) {
  for (tk::TTitle* tile : tiles)
    if (tile) tile->Refresh();
}

}  // namespace project_dialog
