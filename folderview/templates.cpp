#include <cassert>
#include <string_view>

#include "folderview/folderview.h"

namespace fv {

extern const char* const kFolderRc;  // generated from resources/folder.rc

const tk::RcDialog& FolderTemplate(std::string_view name) {
  // folder.rc is checked by its own tests; the program names only SHOWRGB1 and SHOWRGB2.
  static const tk::RcFile file = [] {
    auto parsed = tk::ParseRc(kFolderRc);
    return parsed.ok() ? std::move(parsed).value() : tk::RcFile{};
  }();
  static const tk::RcDialog kNone;
  const tk::RcDialog* dialog = file.Dialog(name);
  assert(dialog && "folder.rc carries the code windows");
  return dialog ? *dialog : kNone;
}

}  // namespace fv
