#pragma once
// Index key expressions the engine computes itself: a character field, or UPPER of one.
// The tag keeps the expression's text; the key is computed here, in the table's code page.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dbf/record.h"

namespace dbf {

struct KeyExpression {
  int field = 0;  // 1-based
  int offset = 0;
  int length = 0;
  bool upper = false;

  bool operator==(const KeyExpression&) const = default;

  // nullopt when the text is not of a form the engine computes for this structure.
  static std::optional<KeyExpression> Compile(std::string_view text, const Structure& structure);
  // The key of a record's bytes (deletion flag first).
  std::string Key(std::string_view record) const;
  // The key into `length` bytes at `out`, without building a string.
  void KeyInto(std::string_view record, char* out) const;
  // EntryHash of the record's key, read where it lies in the record.
  uint64_t KeyHash(std::string_view record, uint32_t recno) const;

  // True when every name the expression reads (not a function, an alias, a literal or a
  // .constant.) is a field of the structure: a tag over other names was made for another
  // table. An empty expression belongs to none.
  static bool ReadsOnlyFieldsOf(std::string_view text, const Structure& structure);
};

}  // namespace dbf
