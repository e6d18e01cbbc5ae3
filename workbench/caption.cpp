#include "workbench/caption.h"

#include "project/project.h"

namespace wb {

std::string CaptionHead() { return std::string(kWorkbenchTitle) + "  => "; }

std::string WorkbenchCaption(const dbf::Engine& db) { return CaptionHead() + project::ProjectName(db); }

}  // namespace wb
