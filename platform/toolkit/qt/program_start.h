#pragma once
// The start of both programs around their QApplication: --help and --version answer without a
// window, and a start where no display can be opened says so in one line instead of Qt's abort.
#include <QIcon>

namespace tk {

struct ProgramInfo {
  const char* name;     // the program file's name, "RGB"
  const char* summary;  // what the program is and does, for --help
  const char* table;    // the file in the program folder that keeps the projects
};

// --help and --version print on stdout and give 0; no display gives one line on stderr and 1.
// Otherwise makes the application with the icon, puts Qt's boxes on the screen and gives what
// `main` returns. Any other argument is left to Qt, as before.
int StartProgram(int argc, char** argv, const ProgramInfo& info, QIcon (*icon)(), int (*main)());

}  // namespace tk
