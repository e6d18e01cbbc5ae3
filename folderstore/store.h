#pragma once
// The folder preview's own start and load: it opens the shared project table but never creates
// it, and it takes only the five page designs of a project (the workbench's colour and designer
// fields never enter its working state).
#include <string>

#include "project/title_sink.h"
#include "project/work_state.h"
#include "platform/runtime/status.h"

namespace dbf { class Engine; }

namespace folderstore {

// The main window's caption before the project's name; three blanks before "=>", one after.
constexpr const char* kFolderTitle = "Folder Tintara   => ";

// Opens cAppPath + "PROJECT.DBF" shared as "SET", builds the tag "PROJECT" and stands on the
// start project, or past the last record when none is marked. A missing table is reported
// ("PROJECT.DBF doesn't exist") and ends the program (kProgramEnd) with nothing created; so
// does a table that cannot be opened or indexed.
rt::Status GO_START(dbf::Engine& db, const std::string& cAppPath);

// Names the current record of "SET" in oWnd's caption and copies its 45 page fields into the
// page designs; the snippets are left alone. lWrap first turns a position past either end round.
void LOAD_DBF(dbf::Engine& db, project::PageDesigns& pages, project::TitleSink& oWnd,
              bool lWrap = false);

}  // namespace folderstore
