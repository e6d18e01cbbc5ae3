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
// Title of the alert for a table that no retry can open, and of the word on an index tag
// dropped at the open.
constexpr const char* kAlertTitle = "Attention !";

std::string NetworkUser() {
  std::string user = rt::UserName();
  return user.empty() ? kUnknownUser : user;
}

[[noreturn]] void EndMissing(dbf::Engine& db, const std::string& cFile) {
  tk::NMSGBOX("File -> " + cFile + " is missing !", "Attention !");
  QUIT(db, "File -> " + cFile + " is missing !");
}

}  // namespace

bool NET_USE(dbf::Engine& db, const std::string& cFile, const std::string& cAliasName,
             int nTries, bool lShared) {
  // A folder, a pipe or a device of that name is there: the engine tells it as not a table.
  if (!rt::PathExists(cFile)) EndMissing(db, cFile);
  const int per_set = nTries < 1 ? 1 : nTries;
  int left = per_set;
  for (;;) {
    const rt::Status opened =
        db.Use(cFile, cAliasName, lShared ? dbf::Share::kShared : dbf::Share::kExclusive);
    if (opened) {
      // Told once, at the open: the index was rebuilt without a tag this program cannot keep
      // current, so that the table takes writes.
      if (opened.code() == rt::Code::kIndexTagDropped) tk::MSGALERT(opened.message(), kAlertTitle);
      return true;
    }
    // Only another program holding the table is worth another try. A damaged file, one the
    // user may not open or write, or one on a read-only file system never opens on a retry:
    // the engine's words say which file and what is wrong, and the program ends.
    if (opened.code() == rt::Code::kNotFound) EndMissing(db, cFile);
    if (opened.code() != rt::Code::kHeldElsewhere) {
      tk::MSGALERT(opened.message(), kAlertTitle);
      QUIT(db, opened.message());
    }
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
