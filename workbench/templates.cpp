#include "workbench/templates.h"

#include <cassert>

namespace wb {

extern const char* const kWorkbenchRc;  // generated from resources/workbench.rc

const tk::RcDialog& WorkbenchTemplate(std::string_view name) {
  static const tk::RcFile file = [] {
    auto parsed = tk::ParseRc(kWorkbenchRc);
    assert(parsed.ok() && "workbench.rc is checked by its own tests");
    return parsed.ok() ? std::move(parsed).value() : tk::RcFile{};
  }();
  static const tk::RcDialog kNone;
  const tk::RcDialog* dialog = file.Dialog(name);
  assert(dialog && "the program names only templates it carries");
  return dialog ? *dialog : kNone;
}

}  // namespace wb
