#pragma once
// The looks the programs' buttons and option selectors share: the 2007 button with its picture,
// prompt, two-step face and balloon tooltip, and the selectors' gradients and colours.
#include <functional>
#include <string>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/selex.h"
#include "platform/toolkit/qt/tooltip.h"
#include "render/band.h"

namespace controlpaint {

// The two-step look of a button of colour c, or of its hover colour h while the mouse is over
// it or it is pressed.
render::Grad ButtonLook(int c, int h, bool lMOverOrPressed);

// Picture (from cSysPath) left of the prompt in oFont (none: the button's own), 2007 style,
// transparent, black text, the two-step look of c and h, and the tooltip.
void StyleButton(tk::TBtnBmp& button, const std::string& cSysPath, const std::string& picture,
                 const std::string& prompt, const tk::TFont* oFont, int c, int h,
                 const tk::Tooltip& tip);

constexpr int kHover = 16761992;  // most buttons' face while the mouse is over them
constexpr int kButtonGrey = 11513775;
constexpr int kButtonRed = 6711039;

// Every button's balloon: information icon, black text on 14089979.
constexpr int kTipBack = 14089979;
tk::Tooltip Balloon(const std::string& text, const std::string& title);

// A button laid out in code: its place, picture, prompt in a font (none: the window's), where the
// picture stands, idle and hover colours, and the balloon's text and title.
struct ButtonLayout {
  tk::At at;
  const char* picture;
  const char* prompt;
  const tk::TFont* font;
  tk::TBtnBmp::Layout layout;
  int c;
  int h;
  const char* tip;
  const char* title;
};
// Makes it on dlg in the look above.
tk::TBtnBmp* MakeButton(tk::TDialog& dlg, const std::string& cSysPath, const ButtonLayout& b,
                        std::function<void()> action);

// The selectors' shared look in oFont, with the thumb's size.
void StyleSelector(tk::TSelex& selex, const tk::TFont& oFont, int nThumbWidth, int nThumbHeight);

}  // namespace controlpaint
