#pragma once
// The workbench's dialog templates (RGB, CIRCLE, DIAGONAL, SHOWRGB1, SHOWRGB2), compiled into
// the program from resources/workbench.rc.
#include "platform/toolkit/rc_template.h"

namespace wb {

// The template of that name; the build guarantees every one the program names is there.
const tk::RcDialog& WorkbenchTemplate(std::string_view name);

}  // namespace wb
