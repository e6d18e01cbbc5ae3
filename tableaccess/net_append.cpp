#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/retry.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {

rt::Status NET_APPEND(dbf::Engine& db, int nTries, int nWait) {
  // The engine refuses an append with kHeldElsewhere, and sets NETERR, exactly when the new
  // record is locked elsewhere: only then is the question asked.
  const rt::Status appended = Retry(
      {.tries = nTries, .wait = nWait}, [&] { return db.Append(); },
      [&] {
        return tk::MSGYESNO("Append in : " + dbf::UPPER(db.Alias()) + " not possible !" +
                                " Try again ?",
                            "Network Error !");
      });
  if (appended) return appended;
  tk::NMSGBOX(WithCause("No Record appended !!!", appended), kAttention);
  return appended.Told();
}

}  // namespace tableaccess
