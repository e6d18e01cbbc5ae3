#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/retry.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {

rt::Status NET_RLOCK(dbf::Engine& db, int nTries, int nWait) {
  const rt::Status locked = Retry(
      {.tries = nTries, .wait = nWait}, [&] { return db.RLock(); },
      [] { return tk::MSGYESNO("Not possible, to lock the record ! Try again ?", "Network Error !"); });
  if (locked) return locked;
  tk::NMSGBOX(WithCause("Files are not saved !!!", locked), kAttention);
  return locked.Told();
}

bool NET_ULOCK(dbf::Engine& db) {
  // The engine reports an unlock in an empty work area as an error.
  if (db.Used()) (void)db.Unlock();
  return false;
}

}  // namespace tableaccess
