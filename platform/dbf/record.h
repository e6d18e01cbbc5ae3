#pragma once
// One record of a table as its bytes lie in the file, read through the table's structure.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/value.h"

namespace dbf {

// The fields of a table and where each lies in a record (byte 0 is the deletion flag).
struct Structure {
  std::vector<FieldDef> fields;
  std::vector<int> offsets;
  int record_length = 1;

  // Builds the offsets; record_length is 1 + the widths.
  static Structure FromFields(std::vector<FieldDef> fields);
  // 1-based number of the field, matched ignoring ASCII case; 0 when there is none.
  int Find(std::string_view name) const;
};

class Record {
 public:
  Record() = default;
  Record(std::shared_ptr<const Structure> structure, std::string bytes, uint32_t recno)
      : structure_(std::move(structure)), bytes_(std::move(bytes)), recno_(recno) {}

  uint32_t RecNo() const { return recno_; }
  bool Deleted() const { return !bytes_.empty() && bytes_[0] == '*'; }
  int FieldCount() const { return structure_ ? int(structure_->fields.size()) : 0; }

  // Nil when the field does not exist. Texts come back in UTF-8 at the field's full width.
  Value FieldGet(int n) const;
  Value FieldGet(std::string_view name) const;
  // The field's bytes as stored (Windows-1252); empty when the field does not exist.
  std::string_view Raw(int n) const;
  std::string_view Raw(std::string_view name) const;

  // The whole record as stored, deletion flag first.
  const std::string& bytes() const { return bytes_; }
  const std::shared_ptr<const Structure>& structure() const { return structure_; }

 private:
  friend class Engine;
  friend struct WorkArea;
  std::shared_ptr<const Structure> structure_;
  std::string bytes_;
  uint32_t recno_ = 0;
};

// True for the letters a logical field holds when it is true: T, t, Y or y.
inline bool LogicalTrue(char c) { return c == 'T' || c == 't' || c == 'Y' || c == 'y'; }

// The filter of the records whose logical field `field` (1-based) is true. As a predicate it
// reads the record; a walk over every record reads the flag in the record's bytes instead.
struct LogicalField {
  int field = 0;

  bool operator()(const Record& r) const { return r.FieldGet(field).logical(); }
  // Where a record's bytes (deletion flag first) hold the field's letter; nullopt when the
  // structure has no such logical field, which then holds true in no record.
  std::optional<size_t> ByteIn(const Structure& s) const {
    if (field < 1 || field > int(s.fields.size()) || s.fields[size_t(field) - 1].type != 'L') return std::nullopt;
    return size_t(s.offsets[size_t(field) - 1]);
  }
};

}  // namespace dbf
