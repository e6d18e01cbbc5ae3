#include <string>

#include "platform/dbf/engine.h"
#include "platform/runtime/text.h"
#include "project/project.h"

namespace project {

void SkipProject(dbf::Engine& db, int direction) {
  db.Select(kAlias);
  (void)db.Skip(direction);
}

void WrapAround(dbf::Engine& db) {
  if (db.Eof()) (void)db.GoTop();
  if (db.Bof()) (void)db.GoBottom();
}

std::string ProjectName(const dbf::Engine& db) { return rt::RTRIM(db.FieldGet("CPROJECT").text()); }

void NameProject(dbf::Engine& db, TitleSink& oWnd, std::string_view cHead, bool lWrap) {
  if (lWrap) WrapAround(db);
  oWnd.SetTitle(std::string(cHead) + ProjectName(db));
}

void LOAD_DBF(dbf::Engine& db, WorkState& state, TitleSink& oWnd, std::string_view cHead, bool lWrap) {
  NameProject(db, oWnd, cHead, lWrap);
  ReadStoredFields(db, state);
}

}  // namespace project
