#pragma once
// The title panel: a face laid with its own vertical gradient (aGrdBack), then whatever its
// paint block paints on the panel's DC, within a border with curved corners.
#include <functional>

#include "platform/toolkit/qt/control.h"
#include "render/band.h"
#include "render/tile.h"

namespace tk {

class TTitle : public TRasterControl {
 public:
  TTitle(TDialog& oWnd, const Placement& where);

  render::Grad aGrdBack;
  bool lBorder = true;
  bool lRound = false;
  bool lShadow = false;  // no shadow is drawn in any case
  gdi::COLORREF nClrBorder = 0x000000;
  // Runs after aGrdBack is painted, with the panel's DC.
  std::function<void(gdi::HDC)> bPainted;

  // What the tile painters take of the panel.
  render::Tile AsTile();

  // Read as a picture, named by what the program says it shows.
  QAccessible::Role AccRole() const override { return QAccessible::Graphic; }

 protected:
  void PaintFace(gdi::HDC hDC) override;
};

}  // namespace tk
