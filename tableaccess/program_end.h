#pragma once
// The end of the program from deep inside a table operation (a missing table, a table that
// cannot be opened again). The operation closes every table and throws ProgramEnd; the
// program's MAIN catches it, releases the toolkit's resources and returns.
#include <stdexcept>
#include <string>

namespace dbf { class Engine; }

namespace tableaccess {

class ProgramEnd : public std::runtime_error {
 public:
  explicit ProgramEnd(const std::string& why) : std::runtime_error(why) {}
};

// Closes every work area, then throws ProgramEnd with `why` (for the caller's log or test).
[[noreturn]] void QUIT(dbf::Engine& db, const std::string& why);

}  // namespace tableaccess
