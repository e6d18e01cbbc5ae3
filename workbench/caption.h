#pragma once
// The workbench's caption: its title, then the name of the project loaded.
#include <string>

namespace dbf { class Engine; }

namespace wb {

// The main window's caption before a project is loaded.
constexpr const char* kWorkbenchTitle = "Tintara => Release 3.2   /   19.08.2014";

// What stands before the project's name in the caption LOAD_DBF sets: the title and "  => ".
std::string CaptionHead();
// The caption for the current record, as LOAD_DBF sets it.
std::string WorkbenchCaption(const dbf::Engine& db);

}  // namespace wb
