#include <string>

#include "platform/dbf/engine.h"
#include "platform/runtime/files.h"
#include "platform/runtime/program.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {
namespace {

// Shown in the question's title when the system knows no login name.
constexpr const char* kUnknownUser = "unknown";

std::string NetworkUser() {
  std::string user = rt::UserName();
  return user.empty() ? kUnknownUser : user;
}

}  // namespace

bool NET_USE(dbf::Engine& db, const std::string& cFile, const std::string& cAliasName,
             int nTries, bool lShared) {
  if (!rt::FILE(cFile)) {
    tk::NMSGBOX("File -> " + cFile + " is missing !", "Attention !");
    QUIT(db, "File -> " + cFile + " is missing !");
  }
  const int per_set = nTries < 1 ? 1 : nTries;
  int left = per_set;
  for (;;) {
    // Judged by the open's own result: a damaged file leaves the flag clear but opens nothing.
    if (db.Use(cFile, cAliasName, lShared ? dbf::Share::kShared : dbf::Share::kExclusive))
      return true;
    if (left == per_set) {
      // The first failure of each set asks at once.
      const std::string mode = lShared ? "SHARED" : "EXCLUSIVE";
      if (!tk::MSGYESNO("Open " + mode + "  of " + dbf::UPPER(cFile) + " not possible !" +
                            " try again ?",
                        "Network-error -> " + NetworkUser() + " !"))
        return false;
    }
    --left;
    if (left > 0)
      NET_WAIT(per_set, left, kImplicitWaitSeconds);
    else
      left = per_set;
  }
}

}  // namespace tableaccess
