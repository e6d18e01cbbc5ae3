// The gradient designer panel of the main window: two colours, a linear position and
// direction, the preview and the three read-out texts.
#include "colours/designer.h"
#include "workbench/controls.h"
#include "workbench/workbench.h"

namespace wb {
namespace {

// The designer's buttons: grey faces, a picture left of the prompt, a balloon.
tk::TBtnBmp* DesignerButton(Workbench& w, int id, const char* picture, const char* prompt,
                            const char* tip, const char* title, std::function<void()> action) {
  auto* button = new tk::TBtnBmp(*w.oDlg, id, std::move(action));
  StyleButton(w, *button, picture, prompt, kButtonGrey, {tip, title, 1, 0, kTipBack});
  return button;
}

}  // namespace

void GRAD_VALUES(Workbench& w, int nClr1, int nClr2, const rt::Num& nPos) {
  colours::DesignerTexts texts = colours::GradTexts(nClr1, nClr2, nPos);
  w.s.cRGB1 = std::move(texts.cRGB1);
  w.s.cRGB2 = std::move(texts.cRGB2);
  w.s.cGradArr = std::move(texts.cGradArr);
  for (tk::TWindow* control : std::initializer_list<tk::TWindow*>{
           w.oGrad1, w.oGrad2, w.oPreview, w.oGradCol1, w.oGradCol2, w.oRGB1, w.oRGB2, w.oGradArr}) {
    if (control) control->Refresh();
  }
}

void RGB_GRAD(Workbench& w) {
  const std::string x25(25, 'X');
  const auto rebuild = [&w] { GRAD_VALUES(w, w.s.nGradCol1, w.s.nGradCol2, w.s.nGradPos); };

  w.oGrad1 = ColourSwatch(w, 810, w.s.nGradCol1);
  DesignerButton(w, 820, "Paint.Bmp", "&1.Grad.\r\ncolor", "1.Gradient", "color", [&w, rebuild] {
    w.s.nGradCol1 = w.s.nValRGB;
    rebuild();
  });
  w.oGradCol1 = BoundEdit(w, 830, tk::GetVar::Of(w.s.nGradCol1), "99999999", "nGradCol1", "Color 1");
  w.oRGB1 = BoundEdit(w, 840, tk::GetVar::Of(w.s.cRGB1), x25, "cRGB1", "Color 1 text");

  w.oGrad2 = ColourSwatch(w, 850, w.s.nGradCol2);
  DesignerButton(w, 860, "Paint.Bmp", "&2.Grad.\r\ncolor", "2.Gradient", "color", [&w, rebuild] {
    w.s.nGradCol2 = w.s.nValRGB;
    rebuild();
  });
  w.oGradCol2 = BoundEdit(w, 870, tk::GetVar::Of(w.s.nGradCol2), "99999999", "nGradCol2", "Color 2");
  w.oRGB2 = BoundEdit(w, 880, tk::GetVar::Of(w.s.cRGB2), x25, "cRGB2", "Color 2 text");

  w.oPreview = new tk::TBitmap(*w.oDlg, 890);
  w.oPreview->SetAccName("Gradient preview");
  w.oPreview->lUpdate = true;
  w.oPreview->bPainted = [&w](gdi::HDC dc) {
    PaintControl(w, *w.oPreview, dc,
                 {.nMode = controlpaint::kDrawGradient, .nClr1 = w.s.nGradCol1, .nClr2 = w.s.nGradCol2,
                  .lDirect = w.s.lGrdDirect, .nPos = w.s.nGradPos.value()});
  };
  w.oGradArr = BoundEdit(w, 895, tk::GetVar::Of(w.s.cGradArr), "", "cGradArr", "Gradient array");

  Selector(w, *w.oDlg, 896, colours::PreselectIndex(colours::LinearPositionItems(), w.s.nGradPos),
           colours::ItemTexts(colours::LinearPositionItems()), "Gradient-position", 40, 25, [&w, rebuild](int n) {
             w.s.nGradPos = colours::LinearPositionItems()[static_cast<std::size_t>(n - 1)].value;
             rebuild();
           });
  Selector(w, *w.oDlg, 897, colours::DirectionIndex(w.s.lGrdDirect),
           {std::string(colours::kLinearDirections[0]), std::string(colours::kLinearDirections[1])},
           "Gradient-direction", 25, 25, [&w, rebuild](int n) {
             w.s.lGrdDirect = colours::DirectionOf(n);
             rebuild();
           });

  DesignerButton(w, 892, "Select.Bmp", " &Circle  ", "Create a\r\nCIRCLE-gradient", "CIRCLE",
                 [&w] { DO_CIRCLE(w, w.oDlg.get()); });
  DesignerButton(w, 893, "Select.Bmp", " &Diag.  ", "Create a\r\nDIAGONAL-gradient", "DIAGONAL",
                 [&w] { DO_DIAGON(w, w.oDlg.get()); });

  rebuild();
}

}  // namespace wb
