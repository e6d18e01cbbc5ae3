#include "workbench/controls.h"

#include "controlpaint/button_look.h"
#include "colours/colour.h"

namespace wb {

void StyleButton(Workbench& w, tk::TBtnBmp& button, const std::string& picture,
                 const std::string& prompt, int c, const tk::Tooltip& tip) {
  controlpaint::StyleButton(button, w.s.cSysPath, picture, prompt, prompt.empty() ? nullptr : w.oFont12.get(), c,
                            kHoverColour, tip);
}

tk::TGet* BoundEdit(Workbench& w, int id, tk::GetVar var, const std::string& picture, const char* name,
                    const char* spoken) {
  auto* get = new tk::TGet(*w.oDlg, id, std::move(var), picture, name);
  get->SetAccName(spoken);
  get->SetFont(*w.oFont16);
  get->lUpdate = true;
  return get;
}

tk::TBitmap* ColourSwatch(Workbench& w, int id, const int& colour) {
  auto* bmp = new tk::TBitmap(*w.oDlg, id);
  bmp->lUpdate = true;
  bmp->bAccName = [&colour] { return colours::ColourText(colour); };
  bmp->bPainted = [&w, bmp, &colour](gdi::HDC dc) {
    PaintControl(w, *bmp, dc, {.nMode = controlpaint::kDrawSolid, .nClr1 = colour});
  };
  return bmp;
}

tk::TBtnBmp* ExitButton(Workbench& w, tk::TDialog& dlg, int id, const std::string& tip_text) {
  auto* button = new tk::TBtnBmp(dlg, id, [&dlg] { dlg.End(); });
  StyleButton(w, *button, "Exit.Bmp", "&Exit ", kButtonRed, {tip_text, "EXIT", 1, 0, kTipBack});
  return button;
}

tk::TSelex* Selector(Workbench& w, tk::TDialog& dlg, int id, int index, std::vector<std::string> items,
                     const std::string& title, int thumb_width, int thumb_height,
                     std::function<void(int)> changed) {
  auto option = std::make_shared<int>(index);
  auto* selex = new tk::TSelex(
      dlg, id, index, [option](int n) { *option = n; }, std::move(items),
      [option, changed = std::move(changed)] { changed(*option); }, title);
  controlpaint::StyleSelector(*selex, *w.oFont12, thumb_width, thumb_height);
  return selex;
}

}  // namespace wb
