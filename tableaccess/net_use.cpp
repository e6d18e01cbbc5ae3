#include <string>

#include "platform/dbf/engine.h"
#include "platform/runtime/files.h"
#include "platform/runtime/program.h"
#include "platform/toolkit/boxes.h"
#include "tableaccess/retry.h"
#include "tableaccess/tableaccess.h"

namespace tableaccess {
namespace {

// Shown in the question's title when the system knows no login name.
constexpr const char* kUnknownUser = "unknown";

std::string NetworkUser() {
  std::string user = rt::UserName();
  return user.empty() ? kUnknownUser : user;
}

rt::Status EndMissing(dbf::Engine& db, const std::string& cFile) {
  const std::string text = "File -> " + cFile + " is missing !";
  tk::NMSGBOX(text, kAttention);
  return QUIT(db, text);
}

}  // namespace

rt::Status TellIndexed(rt::Status indexed) {
  if (indexed.code() != rt::Code::kIndexTagDropped) return indexed;
  // The index was rebuilt without a tag this program cannot keep current, so that the table
  // takes writes.
  tk::MSGALERT(indexed.message(), kAttention);
  return indexed.Told();
}

rt::Status NET_USE(dbf::Engine& db, const std::string& cFile, const std::string& cAliasName,
                   int nTries, bool lShared, dbf::IndexCheck check) {
  // A folder, a pipe or a device of that name is there: the engine tells it as not a file.
  if (!rt::PathExists(cFile)) return EndMissing(db, cFile);
  const std::string mode = lShared ? "SHARED" : "EXCLUSIVE";
  const rt::Status opened = Retry(
      {.tries = nTries, .wait = kImplicitWaitSeconds, .ask = Ask::kAtTheFirst},
      [&] {
        return db.Use(cFile, cAliasName, lShared ? dbf::Share::kShared : dbf::Share::kExclusive,
                      dbf::Access::kReadWrite, check);
      },
      [&] {
        return tk::MSGYESNO("Open " + mode + "  of " + dbf::UPPER(cFile) + " not possible !" +
                                " try again ?",
                            "Network-error -> " + NetworkUser() + " !");
      });
  if (opened) return TellIndexed(opened);
  // The user gave up while another program holds the table; the question has said so.
  if (opened.code() == rt::Code::kHeldElsewhere) return opened.Told();
  // A damaged file, one the user may not open or write, or one on a read-only file system never
  // opens on a retry: the engine's words say which file and what is wrong, and the program ends.
  if (opened.code() == rt::Code::kNotFound) return EndMissing(db, cFile);
  tk::MSGALERT(opened.message(), kAttention);
  return QUIT(db, opened.message());
}

}  // namespace tableaccess
