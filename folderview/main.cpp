// The folder preview program FOLDER.
#include "folderview/folderview.h"
#include "platform/toolkit/qt/program_start.h"
#include "project/project_table.h"
#include "resources/favorite_icon.h"

int main(int argc, char** argv) {
  return tk::StartProgram(
      argc, argv,
      {.name = "FOLDER",
       .summary = "Tintara's folder preview: shows the start project's five folder pages with their snippets,\n"
                  "steps through the projects, renames them and moves the start mark. It changes no design\n"
                  "and never creates the project table: start RGB in this folder first.",
       .table = project::kTableName},
      res::FavoriteIcon, fv::MAIN);
}
