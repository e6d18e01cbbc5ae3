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

bool Ends(const rt::Status& s) { return s.code() == rt::Code::kProgramEnd; }

void ErrorPackFile() { tk::MSGWAIT("Error PACK file", "Error !!!", kNoticeSeconds); }

std::string NotOpenedText(const std::string& cFile) {
  return "NOT possible to open File : \r\n" + cFile + "\r\n";
}

void NotOpened(const std::string& cFile, const std::string& other_mode) {
  tk::MSGALERT(NotOpenedText(cFile) + other_mode, kAttention);
}

std::string PackErrorText(const std::string& cFile) { return "Error during Pack of File : " + cFile; }

rt::Status CannotGoOn(dbf::Engine& db, const std::string& cFile) {
  const std::string text = NotOpenedText(cFile) + "The program ends !";
  tk::MSGALERT(text, kAttention);
  return QUIT(db, text);
}

// After a failed step the table is open again, shared under its alias with its order, as
// after a pack, so that the caller can go on using the alias. A pack the engine refused says
// why, on a line of its own. The step's result comes back, told.
rt::Status Failed(dbf::Engine& db, const std::string& cFile, const std::string& alias, int nTries,
                  int order, const rt::Status& failure) {
  tk::MSGALERT(WithCause(PackErrorText(cFile), failure), kAttention);
  // A close that could not write the pending record left the table open, as usable as before;
  // opening it again under the alias in use could only fail.
  const bool still_open = db.Select(alias) && db.Used() && (db.Shared() || !db.Close());
  if (!still_open) {
    if (rt::Status reopened = NET_USE(db, cFile, alias, nTries, true); !reopened)
      return Ends(reopened) ? reopened : CannotGoOn(db, cFile);
  }
  (void)db.SetOrder(order);
  return failure.Told();
}

}  // namespace

rt::Status NET_PACK(dbf::Engine& db, const std::string& cFile, int nTries) {
  const std::string alias = db.Alias();
  if (!tk::MSGYESNO("Pack File : " + dbf::UPPER(cFile), "DBF Pack !")) {
    tk::MSGALERT("Process canceled !", kAttention);
    return rt::Status::Canceled("Process canceled !").Told();
  }
  const int order = db.IndexOrd();
  db.ClearFilter();
  db.OrdListClear();

  // A close or the pack failed: the notice, then the alert and the table open again.
  const auto not_packed = [&](const rt::Status& failure) {
    ErrorPackFile();
    return Failed(db, cFile, alias, nTries, order, failure);
  };
  if (rt::Status closed = NET_CLOSE(db, nTries); !closed) return not_packed(closed);
  if (rt::Status opened = NET_USE(db, cFile, alias, kExclusiveTries, false); !opened) {
    if (Ends(opened)) return opened;
    NotOpened(cFile, "SHARED");
    return Failed(db, cFile, alias, nTries, order, opened);
  }
  rt::Status packed = rt::Status::Ok();
  tk::MSGRUN("Pack File :  " + dbf::UPPER(cFile), "Please wait.......", [&] { packed = db.Pack(); });
  // A pack the engine refused is not reported as done.
  if (!packed) return not_packed(packed);
  if (rt::Status closed = NET_CLOSE(db, nTries); !closed) return not_packed(closed);
  if (rt::Status reopened = NET_USE(db, cFile, alias, nTries, true); !reopened) {
    if (Ends(reopened)) return reopened;
    // The shared open that would make the table usable again is the one that failed.
    NotOpened(cFile, "EXCLUSIVE");
    tk::MSGALERT(PackErrorText(cFile), kAttention);
    return CannotGoOn(db, cFile);
  }
  (void)db.SetOrder(order);
  tk::MSGWAIT("File : " + cFile + "  Packed !", kAttention, kNoticeSeconds);
  return rt::Status::Ok();
}

}  // namespace tableaccess
