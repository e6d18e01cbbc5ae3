#include <string>

#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/retry.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {
namespace {

// Tries of the exclusive open, whatever the caller asked for.
constexpr int kExclusiveTries = 3;
constexpr double kNoticeSeconds = 1;

void ErrorPackFile() { tk::MSGWAIT("Error PACK file", "Error !!!", kNoticeSeconds); }

void NotOpened(const std::string& cFile, const std::string& other_mode) {
  tk::MSGALERT("NOT possible to open File : \r\n" + cFile + "\r\n" + other_mode, "Attention !");
}

[[noreturn]] void CannotGoOn(dbf::Engine& db, const std::string& cFile) {
  const std::string text = "NOT possible to open File : \r\n" + cFile + "\r\n" + "The program ends !";
  tk::MSGALERT(text, "Attention !");
  QUIT(db, text);
}

// After a failed step the table is open again, shared under its alias with its order, as
// after a pack, so that the caller can go on using the alias. A pack the engine refused says
// why, on a line of its own.
bool Failed(dbf::Engine& db, const std::string& cFile, const std::string& alias, int nTries,
            int order, const rt::Status& refused = {}) {
  tk::MSGALERT(WithCause("Error during Pack of File : " + cFile, refused), "Attention !");
  // A close that could not write the pending record left the table open, as usable as before;
  // opening it again under the alias in use could only fail.
  const bool still_open = db.Select(alias) && db.Used() && (db.Shared() || !db.Close());
  if (!still_open && !NET_USE(db, cFile, alias, nTries, true)) CannotGoOn(db, cFile);
  (void)db.SetOrder(order);
  return false;
}

}  // namespace

bool NET_PACK(dbf::Engine& db, const std::string& cFile, int nTries) {
  const std::string alias = db.Alias();
  if (!tk::MSGYESNO("Pack File : " + dbf::UPPER(cFile), "DBF Pack !")) {
    tk::MSGALERT("Process canceled !", "Attention !");
    return false;
  }
  const int order = NET_ORDER(db);
  db.ClearFilter();
  db.OrdListClear();

  if (!NET_CLOSE(db, nTries)) {
    ErrorPackFile();
    return Failed(db, cFile, alias, nTries, order);
  }
  if (!NET_USE(db, cFile, alias, kExclusiveTries, false)) {
    NotOpened(cFile, "SHARED");
    return Failed(db, cFile, alias, nTries, order);
  }
  rt::Status packed;
  tk::MSGRUN("Pack File :  " + dbf::UPPER(cFile), "Please wait.......",
             [&] { packed = PACK1(db); });
  // A pack the engine refused is not reported as done.
  if (!packed.ok() || !NET_CLOSE(db, nTries)) {
    ErrorPackFile();
    return Failed(db, cFile, alias, nTries, order, packed);
  }
  if (!NET_USE(db, cFile, alias, nTries, true)) {
    // The shared open that would make the table usable again is the one that failed.
    NotOpened(cFile, "EXCLUSIVE");
    tk::MSGALERT("Error during Pack of File : " + cFile, "Attention !");
    CannotGoOn(db, cFile);
  }
  (void)db.SetOrder(order);
  tk::MSGWAIT("File : " + cFile + "  Packed !", "Attention !", kNoticeSeconds);
  return true;
}

rt::Status PACK1(dbf::Engine& db) { return db.Pack(); }

int NET_ORDER(dbf::Engine& db) { return db.IndexOrd(); }

}  // namespace tableaccess
