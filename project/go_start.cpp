#include <string>

#include "platform/dbf/engine.h"
#include "platform/runtime/files.h"
#include "platform/toolkit/boxes.h"
#include "project/project.h"
#include "tableaccess/tableaccess.h"

namespace project {
namespace {

rt::Status EndWith(dbf::Engine& db, const std::string& text) {
  tk::MSGALERT(text, "Attention");
  return tableaccess::QUIT(db, text);
}

// The table is missing: the offer to create it; declined, the program ends.
rt::Status NewTable(dbf::Engine& db, const std::string& cAppPath) {
  tk::MSGALERT(MissingTableText(cAppPath), "Attention");
  if (!tk::MSGYESNO("Do You want create a new Files-dbf ? ", "FILES-DBF")) {
    const std::string closed = "Pixwell closed !!!";
    tk::MSGALERT(closed, "END");
    return tableaccess::QUIT(db, closed);
  }
  return NEW_DBF(db, cAppPath);
}

}  // namespace

std::string WithReason(const std::string& text, const std::string& reason) {
  return reason.empty() ? text : text + "\r\n" + reason;
}

std::string MissingTableText(const std::string& cAppPath) {
  return WithReason("PROJECT.DBF doesn't exist", rt::FolderRefusal(cAppPath, rt::FolderUse::kLookInto));
}

rt::Status OpenForTheStart(dbf::Engine& db, const std::string& file) {
  return tableaccess::NET_USE(db, file, kAlias, kTries, true, dbf::IndexCheck::kInIndexOn);
}

rt::Status SeekStartProject(dbf::Engine& db) {
  if (!db.Select(kAlias) || !db.Used()) return EndWith(db, "PROJECT.DBF can't be opened");
  // Built at every start, also right after NEW_DBF, so that every copy locks in the layout of
  // tables with an index, and a stale index file left from an earlier table is rebuilt.
  // The engine's words say why, on a line of their own (the index may not be written, the
  // disk is full, the table is too large to index).
  // The start project, the first record in tag order whose LSELECTED is true, is found in the
  // same reading of the table as the keys.
  // The open left its check of the index to this rebuild, which reads every record anyway; a
  // tag the engine cannot keep current is told here, once.
  const rt::Status indexed = db.IndexOn(kTagName, kTagKey, dbf::LogicalField{db.FieldPos("LSELECTED")});
  if (!indexed) return EndWith(db, WithReason("PROJECT.DBF can't be indexed", indexed.message()));
  (void)tableaccess::TellIndexed(indexed);
  return rt::Status::Ok();
}

rt::Status GO_START(dbf::Engine& db, const std::string& cAppPath) {
  const std::string file = ProjectFile(cAppPath);
  // A folder, a pipe or a device of that name is there, and told as not a table: never as
  // missing, with an offer to create it. A give-up shows in SeekStartProject, which finds no
  // "SET".
  const rt::Status opened = rt::PathExists(file) ? OpenForTheStart(db, file) : NewTable(db, cAppPath);
  if (opened.code() == rt::Code::kProgramEnd) return opened;
  return SeekStartProject(db);
}

}  // namespace project
