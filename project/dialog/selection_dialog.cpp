// What both programs' "PROJECT - selection" dialogs share: the select and exit buttons and the
// brick behind the dialog.
#include "controlpaint/button_look.h"
#include "controlpaint/wd_backgrd.h"
#include "project/dialog/project_dialog.h"

namespace project_dialog {

controlpaint::ButtonLayout SelectButton(const tk::At& at, const tk::TFont* oFont12) {
  return {at, "Select.Bmp", " &Select    ", oFont12, tk::TBtnBmp::Layout::kLeft, 3067734, 3145727, "Select\r\nProject", "SELECT"};
}

controlpaint::ButtonLayout ExitButton(const tk::At& at, const tk::TFont* oFont12) {
  return {at, "Exit.Bmp", " &Exit    ", oFont12, tk::TBtnBmp::Layout::kLeft,
          controlpaint::kButtonRed, controlpaint::kHover, "Exit\r\nProject-edit", "EXIT"};
}

void RunOnBrick(tk::TDialog& dlg, const std::string& cSysPath, bool lModal) {
  dlg.Activate({.bInit = [&dlg, cSysPath] {
                  controlpaint::WD_BACKGRD(cSysPath, dlg, {.nMode = controlpaint::kBackTiled, .cImgFile = "Brick.bmp"});
                },
                .lCentered = true,
                .lModal = lModal});
}

}  // namespace project_dialog
