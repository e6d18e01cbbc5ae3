// The circle dialog: the offsets of a radial gradient's centre over a live preview.
#include "platform/pictures/brush.h"
#include "render/circle_gradient.h"
#include "workbench/controls.h"
#include "colours/designer.h"
#include "workbench/templates.h"

namespace wb {

void CIRCLE_GRD(Workbench& w, tk::TDialog& oDlg3) {
  const tk::Rect client = oDlg3.ClientRect();
  // The offsets count in the window's outer size, caption and frame included.
  const double vertical = render::PercentOffset(w.s.nCircleT, oDlg3.nHeight());
  const double horizontal = render::PercentOffset(w.s.nCircleL, oDlg3.nWidth());
  const uint32_t handle = render::CIRCLEGRADIENT(
      0, {double(client.top), double(client.left), double(client.bottom), double(client.right)},
      w.s.nGradCol1, w.s.nGradCol2, horizontal, vertical, double{render::kCirclePatternBrush});
  tk::TBrush* brush = tk::TBrush::FromHandle(handle);
  oDlg3.SetBrush(brush);
  brush->End();
}

std::unique_ptr<tk::TDialog> CircleDialog(Workbench& w, QWidget* oOwner) {
  auto dlg = std::make_unique<tk::TDialog>(WorkbenchTemplate("CIRCLE"), "CIRCLE - gradient",
                                           w.oFont10.get(), oOwner, "oDlg3");
  tk::TDialog& d = *dlg;
  // Painting only shows the brush; it is made here and after each change, never in a paint.
  CIRCLE_GRD(w, d);
  const auto items = colours::CircleOffsetItems();
  Selector(w, d, 110, colours::PreselectIndex(items, rt::Num(w.s.nCircleT)), colours::ItemTexts(items),
           "Circle-top  % of height", 25, 18, [&w, &d, items](int n) {
             w.s.nCircleT = static_cast<int>(items[static_cast<std::size_t>(n - 1)].value.value());
             CIRCLE_GRD(w, d);
           });
  Selector(w, d, 120, colours::PreselectIndex(items, rt::Num(w.s.nCircleL)), colours::ItemTexts(items),
           "Circle-left  % of width", 25, 18, [&w, &d, items](int n) {
             w.s.nCircleL = static_cast<int>(items[static_cast<std::size_t>(n - 1)].value.value());
             CIRCLE_GRD(w, d);
           });
  ExitButton(w, d, 70, "Exit\r\nCircle");
  return dlg;
}

void DO_CIRCLE(Workbench& w, QWidget* oOwner) {
  const std::unique_ptr<tk::TDialog> dlg = CircleDialog(w, oOwner);
  dlg->Activate({.lCentered = true});
}

}  // namespace wb
