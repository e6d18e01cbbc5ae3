#include <string>

#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {

bool NET_CLOSE(dbf::Engine& db, int nTries, int nWait) {
  const std::string name = dbf::UPPER(db.Alias());
  const int per_set = nTries < 1 ? 1 : nTries;
  for (;;) {
    // A flag left over from an earlier failed open or append must not make a good close look
    // failed: each close is judged by its own result.
    db.SetNETERR(false);
    const rt::Status closed = db.Close();
    // Closing an area that holds no table any more (after a failed close) leaves it closed.
    if (closed.ok() || closed.code() == rt::Code::kNoTable) return true;
    if (!tk::MSGYESNO("Close of file : " + name + " not possible !" + " Try again ?",
                      "Network-Error !"))
      return false;
    // Yes starts a new set, so the box shows the whole set as left.
    if (nWait > 0) NET_WAIT(per_set, per_set, nWait);
  }
}

}  // namespace tableaccess
