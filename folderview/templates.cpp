#include <string_view>

#include "folderview/folderview.h"

namespace fv {

extern const char* const kFolderRc;  // generated from resources/folder.rc

const tk::RcDialog& FolderTemplate(std::string_view name) {
  static const tk::CompiledRc rc(kFolderRc);
  return rc.Dialog(name);
}

}  // namespace fv
