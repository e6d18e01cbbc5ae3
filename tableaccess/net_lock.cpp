#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/retry.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {

bool NET_RLOCK(dbf::Engine& db, int nTries, int nWait) {
  const rt::Status locked = RetryInSets(
      nTries, nWait, [&] { return db.RLock(); },
      [] { return tk::MSGYESNO("Not possible, to lock the record ! Try again ?", "Network Error !"); });
  if (!locked) tk::NMSGBOX(WithCause("Files are not saved !!!", locked), "Attention !");
  return locked.ok();
}

bool NET_ULOCK(dbf::Engine& db) {
  // The engine reports an unlock in an empty work area as an error.
  if (db.Used()) (void)db.Unlock();
  return false;
}

}  // namespace tableaccess
