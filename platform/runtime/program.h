#pragma once
// Where the program runs from and who runs it.
#include <string>

namespace rt {

// The folder of the running executable with a trailing "/", its case kept.
std::string ProgramFolder();

// The login name of the user running the program; empty when none is known.
std::string UserName();

}  // namespace rt
