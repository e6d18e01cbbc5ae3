#include "folderview/buttons.h"

#include "foldertest/foldertest.h"
#include "render/controls/button_look.h"

namespace fv {

tk::TBtnBmp* MakeButton(tk::TDialog& dlg, const std::string& cSysPath, const ButtonSpec& b,
                        std::function<void()> action) {
  auto* button = new tk::TBtnBmp(dlg, b.at, std::move(action));
  button->nLayout = b.layout;
  render::StyleButton(*button, cSysPath, b.picture, b.prompt, b.font, b.c, b.h, ft::Balloon(b.tip, b.title));
  return button;
}

}  // namespace fv
