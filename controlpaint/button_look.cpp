#include "controlpaint/button_look.h"

#include "render/colours.h"

namespace controlpaint {
namespace {

constexpr int kSelexOut1 = 16770250;
constexpr int kSelexOut2 = 16312263;
constexpr int kSelexIn1 = 8388608;

}  // namespace

render::Grad ButtonLook(int c, int h, bool lMOverOrPressed) {
  return render::TwoStep(0.5, lMOverOrPressed ? h : c, render::kWhite);
}

void StyleButton(tk::TBtnBmp& button, const std::string& cSysPath, const std::string& picture,
                 const std::string& prompt, const tk::TFont* oFont, int c, int h,
                 const tk::Tooltip& tip) {
  if (!picture.empty()) button.SetPicture(cSysPath + picture);
  button.SetPrompt(prompt);
  if (oFont) button.SetFont(*oFont);
  button.Set2007(true);
  button.lTransparent = true;
  button.nClrText = 0;
  button.bClrGrad = [c, h](bool over) { return ButtonLook(c, h, over); };
  button.SetToolTip(tip);
}

tk::Tooltip Balloon(const std::string& text, const std::string& title) { return {text, title, 1, 0, kTipBack}; }

tk::TBtnBmp* MakeButton(tk::TDialog& dlg, const std::string& cSysPath, const ButtonLayout& b,
                        std::function<void()> action) {
  auto* button = new tk::TBtnBmp(dlg, b.at, std::move(action));
  button->nLayout = b.layout;
  StyleButton(*button, cSysPath, b.picture, b.prompt, b.font, b.c, b.h, Balloon(b.tip, b.title));
  return button;
}

void StyleSelector(tk::TSelex& selex, const tk::TFont& oFont, int nThumbWidth, int nThumbHeight) {
  selex.SetFont(oFont);
  selex.aGradOut = render::TwoStep(0.5, kSelexOut1, kSelexOut2);
  selex.aGradIn = render::TwoStep(0.5, kSelexIn1, kSelexOut2);
  selex.nClrThumb = 14853684;
  selex.nClrText = 128;
  selex.nClrSelect = 32768;
  selex.nClrTitle = 0;
  selex.nThumbWidth = nThumbWidth;
  selex.nThumbHeight = nThumbHeight;
  selex.nRound = 10;
}

}  // namespace controlpaint
