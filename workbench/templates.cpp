#include "workbench/templates.h"

namespace wb {

extern const char* const kWorkbenchRc;  // generated from resources/workbench.rc

const tk::RcDialog& WorkbenchTemplate(std::string_view name) {
  static const tk::CompiledRc rc(kWorkbenchRc);
  return rc.Dialog(name);
}

}  // namespace wb
