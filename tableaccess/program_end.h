#pragma once
// The end of the program from deep inside a table operation (a missing table, a table that
// cannot be opened again), once the user has been told why.
#include <string>

#include "platform/runtime/status.h"

namespace dbf { class Engine; }

namespace tableaccess {

// Closes every work area, has the window layer end the program's windows (tk::EndProgram) and
// gives kProgramEnd with `why` (for the caller's log or test), marked told. Every caller hands
// it up to the program's start, which returns.
rt::Status QUIT(dbf::Engine& db, const std::string& why);

}  // namespace tableaccess
