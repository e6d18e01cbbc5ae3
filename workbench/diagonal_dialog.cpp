// The diagonal dialog: the second colour's position and the direction over a live preview.
#include "render/diagonal_gradient.h"
#include "workbench/controls.h"
#include "colours/designer.h"
#include "workbench/templates.h"

namespace wb {

std::unique_ptr<tk::TDialog> DiagonalDialog(Workbench& w, QWidget* oOwner) {
  auto dlg = std::make_unique<tk::TDialog>(WorkbenchTemplate("DIAGONAL"), "DIAGONAL - gradient",
                                           w.oFont10.get(), oOwner, "oDlg3");
  tk::TDialog& d = *dlg;
  d.bPainted = [&w, &d](gdi::HDC dc) {
    render::DGRADFILL(dc, 0, 0, d.nHeight(), d.nWidth(),
                      render::DiagonalLook(w.s.nGradCol1, w.s.nGradCol2, w.s.nDiagPos.value()),
                      w.s.lDDirect);
  };
  const auto items = colours::DiagonalPositionItems();
  Selector(w, d, 110, colours::PreselectIndex(items, w.s.nDiagPos), colours::ItemTexts(items), "2. Color-position",
           25, 18, [&w, &d, items](int n) {
             w.s.nDiagPos = items[static_cast<std::size_t>(n - 1)].value;
             d.Refresh();
           });
  Selector(w, d, 120, colours::DirectionIndex(w.s.lDDirect),
           {std::string(colours::kDiagonalDirections[0]), std::string(colours::kDiagonalDirections[1])},
           "Gradient-direction", 25, 18, [&w, &d](int n) {
             w.s.lDDirect = colours::DirectionOf(n);
             d.Refresh();
           });
  ExitButton(w, d, 70, "Exit\r\nDiagonal");
  return dlg;
}

void DO_DIAGON(Workbench& w, QWidget* oOwner) {
  const std::unique_ptr<tk::TDialog> dlg = DiagonalDialog(w, oOwner);
  dlg->Activate({.lCentered = true});
}

}  // namespace wb
