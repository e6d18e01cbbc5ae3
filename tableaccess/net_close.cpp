#include <string>

#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/retry.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {

rt::Status NET_CLOSE(dbf::Engine& db, int nTries, int nWait) {
  const std::string name = dbf::UPPER(db.Alias());
  const rt::Status closed = Retry(
      {.tries = nTries, .wait = nWait, .ask = Ask::kAfterEach, .any_failure = true},
      [&] {
        // A flag left over from an earlier failed open or append must not make a good close
        // look failed: each close is judged by its own result.
        db.SetNETERR(false);
        const rt::Status r = db.Close();
        // Closing an area that holds no table any more (after a failed close) leaves it closed.
        return r.code() == rt::Code::kNoTable ? rt::Status::Ok() : r;
      },
      [&] {
        return tk::MSGYESNO("Close of file : " + name + " not possible !" + " Try again ?",
                            "Network-Error !");
      });
  return closed ? closed : closed.Told();
}

}  // namespace tableaccess
