#include "workbench/controls.h"

#include "workbench/colour.h"

namespace wb {
namespace {

constexpr int kSelexOut1 = 16770250;
constexpr int kSelexOut2 = 16312263;
constexpr int kSelexIn1 = 8388608;

}  // namespace

void StyleButton(Workbench& w, tk::TBtnBmp& button, const std::string& picture,
                 const std::string& prompt, int c, const tk::Tooltip& tip) {
  if (!picture.empty()) button.SetPicture(w.s.cSysPath + picture);
  button.SetPrompt(prompt);
  if (!prompt.empty()) button.SetFont(*w.oFont12);
  button.Set2007(true);
  button.lTransparent = true;
  button.nClrText = 0;
  button.bClrGrad = [c](bool over) { return ButtonLook(c, over); };
  button.SetToolTip(tip);
}

tk::TGet* BoundEdit(Workbench& w, int id, tk::GetVar var, const std::string& picture, const char* name) {
  auto* get = new tk::TGet(*w.oDlg, id, std::move(var), picture, name);
  get->SetFont(*w.oFont16);
  get->lUpdate = true;
  return get;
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
  selex->SetFont(*w.oFont12);
  selex->aGradOut = render::TwoStep(0.5, kSelexOut1, kSelexOut2);
  selex->aGradIn = render::TwoStep(0.5, kSelexIn1, kSelexOut2);
  selex->nClrThumb = 14853684;
  selex->nClrText = 128;
  selex->nClrSelect = 32768;
  selex->nClrTitle = 0;
  selex->nThumbWidth = thumb_width;
  selex->nThumbHeight = thumb_height;
  selex->nRound = 10;
  return selex;
}

}  // namespace wb
