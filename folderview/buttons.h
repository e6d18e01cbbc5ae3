#pragma once
// The folder preview's buttons: each one's place, picture, prompt, colours and tooltip, made in
// the workbench's 2007 look.
#include <functional>
#include <string>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"

namespace fv {

struct ButtonSpec {
  tk::At at;
  const char* picture;
  const char* prompt;
  const tk::TFont* font;  // none: the window's
  tk::TBtnBmp::Layout layout;
  int c;  // idle colour
  int h;  // hover colour
  const char* tip;
  const char* title;
};

tk::TBtnBmp* MakeButton(tk::TDialog& dlg, const std::string& cSysPath, const ButtonSpec& b,
                        std::function<void()> action);

}  // namespace fv
