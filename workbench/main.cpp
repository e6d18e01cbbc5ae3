// The workbench program RGB.
#include "platform/toolkit/qt/program_start.h"
#include "project/project_table.h"
#include "resources/favorite_icon.h"
#include "workbench/workbench.h"

int main(int argc, char** argv) {
  return tk::StartProgram(
      argc, argv,
      {.name = "RGB",
       .summary = "Tintara's colour and gradient workbench: inspect and pick colours, design linear, circle and\n"
                  "diagonal gradients, try them on a five-page folder and copy their source snippets.\n"
                  "It creates the project table on its first start; only \"Save\" stores a design, and a step to\n"
                  "another project discards what was not saved.",
       .table = project::kTableName},
      res::FavoriteIcon, wb::MAIN);
}
