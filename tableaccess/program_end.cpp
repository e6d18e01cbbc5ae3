#include "tableaccess/program_end.h"

#include "platform/dbf/engine.h"
#include "platform/toolkit/program_end.h"

namespace tableaccess {

rt::Status QUIT(dbf::Engine& db, const std::string& why) {
  db.CloseAll();
  tk::EndProgram();
  return rt::Status::ProgramEnd(why).Told();
}

}  // namespace tableaccess
