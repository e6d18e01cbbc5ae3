#include "tableaccess/program_end.h"

#include "platform/dbf/engine.h"

namespace tableaccess {

void QUIT(dbf::Engine& db, const std::string& why) {
  db.CloseAll();
  throw ProgramEnd(why);
}

}  // namespace tableaccess
