#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/retry.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {

bool NET_APPEND(dbf::Engine& db, int nTries, int nWait) {
  const bool appended = RetryInSets(
      nTries, nWait,
      [&] {
        const dbf::Result appended = db.Append();
        return appended.ok() && !db.NETERR();
      },
      [&] {
        return tk::MSGYESNO("Append in : " + dbf::UPPER(db.Alias()) + " not possible !" +
                                " Try again ?",
                            "Network Error !");
      });
  if (!appended) tk::NMSGBOX("No Record appended !!!", "Attention !");
  return appended;
}

}  // namespace tableaccess
