#include "project/stored_fields.h"

#include "platform/dbf/engine.h"
#include "platform/runtime/text.h"

namespace project {
namespace {

// Reads one field into a member of the matching kind. A field the table lacks reads as nil,
// which gives the blank value of each kind.
struct FieldReader {
  const dbf::Engine& db;

  void operator()(const std::string& name, int& member) const {
    member = rt::ToInt32(db.FieldGet(name).num().value());
  }
  void operator()(const std::string& name, rt::Num& member) const {
    const int pos = db.FieldPos(name);
    // The structure in place: a copy of the field list for every number would be thrown away.
    const int decimals =
        pos > 0 ? db.Current().structure()->fields[pos - 1].decimals : member.decimals();
    member = rt::Num(db.FieldGet(pos).num().value(), decimals);
  }
  void operator()(const std::string& name, bool& member) const {
    member = db.FieldGet(name).logical();
  }
  void operator()(const std::string& name, std::string& member) const {
    member = db.FieldGet(name).text();
  }
};

}  // namespace

void ReadStoredFields(const dbf::Engine& db, WorkState& state) {
  ForEachStoredField(state, FieldReader{db});
}

void ReadPageDesigns(const dbf::Engine& db, PageDesigns& pages) {
  ForEachPagesField(pages, FieldReader{db});
}

bool ReadStoredField(const dbf::Engine& db, WorkState& state, const std::string& name) {
  const FieldReader reader{db};
  bool found = false;
  ForEachStoredField(state, [&](const std::string& field, auto& member) {
    if (!found && rt::SameIgnoringCase(field, name)) {
      reader(field, member);
      found = true;
    }
  });
  return found;
}

}  // namespace project
