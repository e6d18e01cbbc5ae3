#include <string>

#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/retry.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {
namespace {

// Locks the current record and sets or clears its deletion mark; `verb` names the change in
// the question ("delete", "recall").
rt::Status SetMark(dbf::Engine& db, int nTries, bool deleted, const std::string& verb,
                   const std::string& final_message) {
  const std::string alias = dbf::UPPER(db.Alias());
  const rt::Status done = Retry(
      {.tries = nTries, .wait = kImplicitWaitSeconds},
      [&] {
        if (rt::Status locked = db.RLock(); !locked) return locked;
        return deleted ? db.Delete() : db.Recall();
      },
      [&] {
        return tk::MSGYESNO("Not possible to " + verb + " a Record of" + alias + " try again ?",
                            "Network-Error !");
      });
  if (done) return done;
  tk::MSGALERT(WithCause(final_message, done), kAttention);
  return done.Told();
}

}  // namespace

rt::Status NET_DELETE(dbf::Engine& db, int nTries) {
  return SetMark(db, nTries, true, "delete", "The Record is not deleted !!!");
}

rt::Status NET_RECALL(dbf::Engine& db, int nTries) {
  return SetMark(db, nTries, false, "recall", "The Record is not recalled !!!");
}

}  // namespace tableaccess
