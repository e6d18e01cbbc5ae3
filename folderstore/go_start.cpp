#include "platform/dbf/engine.h"
#include "platform/runtime/files.h"
#include "platform/toolkit/boxes.h"
#include "project/project.h"
#include "folderstore/store.h"
#include "tableaccess/tableaccess.h"

namespace folderstore {

rt::Status GO_START(dbf::Engine& db, const std::string& cAppPath) {
  const std::string file = project::ProjectFile(cAppPath);
  // What is there but is no file is told as not a table by NET_USE, never as missing.
  if (!rt::PathExists(file)) {
    // Only the workbench creates the table.
    const std::string text = project::MissingTableText(cAppPath);
    tk::MSGALERT(text, "Attention");
    return tableaccess::QUIT(db, text);
  }
  // A give-up shows in SeekStartProject, which then finds no "SET" and ends the program.
  const rt::Status opened = project::OpenForTheStart(db, file);
  if (opened.code() == rt::Code::kProgramEnd) return opened;
  return project::SeekStartProject(db);
}

}  // namespace folderstore
