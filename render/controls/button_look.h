#pragma once
// The looks the programs' buttons and option selectors share: the 2007 button with its picture,
// prompt, two-step face and balloon tooltip, and the selectors' gradients and colours.
#include <string>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/selex.h"
#include "platform/toolkit/qt/tooltip.h"
#include "render/band.h"

namespace render {

// The two-step look of a button of colour c, or of its hover colour h while the mouse is over
// it or it is pressed.
Grad ButtonLook(int c, int h, bool lMOverOrPressed);

// Picture (from cSysPath) left of the prompt in oFont (none: the button's own), 2007 style,
// transparent, black text, the two-step look of c and h, and the tooltip.
void StyleButton(tk::TBtnBmp& button, const std::string& cSysPath, const std::string& picture,
                 const std::string& prompt, const tk::TFont* oFont, int c, int h,
                 const tk::Tooltip& tip);

// The selectors' shared look in oFont, with the thumb's size.
void StyleSelector(tk::TSelex& selex, const tk::TFont& oFont, int nThumbWidth, int nThumbHeight);

}  // namespace render
