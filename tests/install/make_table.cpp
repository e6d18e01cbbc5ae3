// Creates the project table in a program folder as the workbench's first start does, with the
// start's boxes answered from a script: the install test's way to a folder RGB then starts on
// without a question on the screen.
//   tintara_make_table <program folder ending in "/">
#include <cstdio>

#include "platform/dbf/engine.h"
#include "platform/runtime/files.h"
#include "platform/toolkit/boxes.h"
#include "project/project.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder/>\n", argv[0]);
    return 2;
  }
  tk::ScriptedBoxes boxes;
  tk::SetBoxes(&boxes);
  dbf::Engine db;
  if (const rt::Status made = project::NEW_DBF(db, argv[1]); made.code() == rt::Code::kProgramEnd) {
    std::fprintf(stderr, "%s\n", made.message().c_str());
    return 1;
  }
  db.CloseAll();
  for (const tk::BoxRecord& box : boxes.Shown()) std::printf("%s | %s\n", box.text.c_str(), box.title.c_str());
  return rt::FILE(project::ProjectFile(argv[1])) ? 0 : 1;
}
