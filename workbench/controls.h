#pragma once
// The looks the workbench's buttons and option selectors share, and how a selector is bound
// to an option index of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/selex.h"
#include "workbench/workbench.h"

namespace wb {

// The 2007 style: picture left of the prompt from the picture folder, black prompt in
// oFont12, transparent, the two-step look of colour c and the balloon tooltip.
void StyleButton(Workbench& w, tk::TBtnBmp& button, const std::string& picture,
                 const std::string& prompt, int c, const tk::Tooltip& tip);

// An edit field of the main window bound to its variable: oFont16, refreshed by Update; a
// screen reader names it `spoken`.
tk::TGet* BoundEdit(Workbench& w, int id, tk::GetVar var, const std::string& picture, const char* name,
                    const char* spoken);

// A bitmap of the main window that shows the colour, solid; a screen reader names the colour.
tk::TBitmap* ColourSwatch(Workbench& w, int id, const int& colour);

// An exit button ("&Exit ") that ends its dialog.
tk::TBtnBmp* ExitButton(Workbench& w, tk::TDialog& dlg, int id, const std::string& tip_text);

// A selector bound to its own 1-based option index, which starts at `index`. `changed` runs
// with the index the selector now holds, after every move of the mouse to another item and at
// every arrow key.
tk::TSelex* Selector(Workbench& w, tk::TDialog& dlg, int id, int index, std::vector<std::string> items,
                     const std::string& title, int thumb_width, int thumb_height,
                     std::function<void(int)> changed);

}  // namespace wb
