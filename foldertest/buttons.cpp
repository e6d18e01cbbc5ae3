#include "foldertest/foldertest.h"
#include "render/band.h"

namespace ft {

tk::Tooltip Balloon(const std::string& text, const std::string& title) { return {text, title, 1, 0, kTipBack}; }

void StyleButton(tk::TBtnBmp& button, const std::string& cSysPath, const std::string& picture,
                 const std::string& prompt, const tk::TFont* font, int c, int h, const tk::Tooltip& tip) {
  if (!picture.empty()) button.SetPicture(cSysPath + picture);
  button.SetPrompt(prompt);
  if (font) button.SetFont(*font);
  button.Set2007(true);
  button.lTransparent = true;
  button.nClrText = 0;
  button.bClrGrad = [c, h](bool over) { return render::TwoStep(0.5, over ? h : c, kWhite); };
  button.SetToolTip(tip);
}

}  // namespace ft
