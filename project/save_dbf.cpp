#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/codepage.h"
#include "platform/dbf/engine.h"
#include "project/project.h"
#include "tableaccess/tableaccess.h"

namespace project {
namespace {

// Turns each stored value into what its field will hold, or says why it cannot be stored.
// Numbers are rounded half away from zero to the field's decimals and must fit its width.
struct FieldCheck {
  const std::vector<dbf::FieldDef>& structure;
  const dbf::Engine& db;
  std::vector<std::pair<int, dbf::Value>>& writes;
  std::string& refusal;

  const dbf::FieldDef* Field(const std::string& name, char type) const {
    const int pos = db.FieldPos(name);
    if (pos <= 0) {
      Refuse(name + ": no such field");
      return nullptr;
    }
    const dbf::FieldDef& def = structure[pos - 1];
    if (def.type != type) {
      Refuse(name + ": the field is not of type " + type);
      return nullptr;
    }
    return &def;
  }
  void Refuse(const std::string& why) const {
    if (refusal.empty()) refusal = why;
  }
  void Number(const std::string& name, const rt::Num& value) const {
    const dbf::FieldDef* def = Field(name, 'N');
    if (!def) return;
    const rt::Num rounded = value.Round(def->decimals);
    if (!rounded.ToField(def->length, def->decimals)) {
      Refuse(name + ": " + rounded.Text() + " is wider than " + std::to_string(def->length));
      return;
    }
    writes.emplace_back(db.FieldPos(name), rounded);
  }

  void operator()(const std::string& name, const int& member) const { Number(name, rt::Num(member)); }
  void operator()(const std::string& name, const rt::Num& member) const { Number(name, member); }
  void operator()(const std::string& name, const bool& member) const {
    if (Field(name, 'L')) writes.emplace_back(db.FieldPos(name), member);
  }
  // A text is cut to its field's width, as the table has always stored it.
  void operator()(const std::string& name, const std::string& member) const {
    const dbf::FieldDef* def = Field(name, 'C');
    if (!def) return;
    std::optional<std::string> bytes = dbf::Utf8ToCp1252(member);
    if (!bytes) {
      Refuse(name + ": a character the table cannot hold");
      return;
    }
    if (bytes->size() > std::size_t(def->length)) bytes->resize(std::size_t(def->length));
    writes.emplace_back(db.FieldPos(name), dbf::Cp1252ToUtf8(*bytes));
  }
};

}  // namespace

rt::Status SAVE_DBF(dbf::Engine& db, const WorkState& state) {
  if (!db.Select(kAlias) || !db.Used()) return rt::Status::NoTable("SET is not open");
  // Past the last record there is no record to store into.
  if (db.Eof()) return rt::Status::NoRecord();

  const std::vector<dbf::FieldDef> structure = db.DbStruct();
  std::vector<std::pair<int, dbf::Value>> writes;
  std::string refusal;
  ForEachStoredField(state, FieldCheck{structure, db, writes, refusal});
  if (!refusal.empty()) return rt::Status::BadArgument(refusal);

  if (rt::Status locked = tableaccess::NET_RLOCK(db, kTries, kWaitSeconds); !locked) return locked;
  rt::Status result = rt::Status::Ok();
  for (const auto& [pos, value] : writes) {
    // Checked above; a refusal here means the engine and the checks disagree.
    if (rt::Status put = db.FieldPut(pos, value); !put && result) result = put;
  }
  // Written while the lock is held, so that a failed write is not taken for a save.
  if (rt::Status written = db.Commit(); !written && result) result = written;
  tableaccess::NET_ULOCK(db);
  return result;
}

}  // namespace project
