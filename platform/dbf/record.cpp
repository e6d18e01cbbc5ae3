#include "platform/dbf/record.h"

#include <cstring>

#include "platform/dbf/codepage.h"
#include "platform/runtime/text.h"

namespace dbf {

Structure Structure::FromFields(std::vector<FieldDef> fields) {
  Structure s;
  s.fields = std::move(fields);
  int at = 1;
  for (const auto& f : s.fields) {
    s.offsets.push_back(at);
    at += f.length;
  }
  s.record_length = at;
  return s;
}

int Structure::Find(std::string_view name) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (rt::SameIgnoringCase(fields[i].name, name)) return int(i) + 1;
  return 0;
}

std::string_view Record::Raw(int n) const {
  if (!structure_ || n < 1 || n > FieldCount()) return {};
  size_t at = size_t(structure_->offsets[n - 1]);
  size_t len = size_t(structure_->fields[n - 1].length);
  if (at + len > bytes_.size()) return {};
  return std::string_view(bytes_).substr(at, len);
}

std::string_view Record::Raw(std::string_view name) const {
  return structure_ ? Raw(structure_->Find(name)) : std::string_view{};
}

Value Record::FieldGet(int n) const {
  if (!structure_ || n < 1 || n > FieldCount()) return {};
  const FieldDef& f = structure_->fields[n - 1];
  std::string_view raw = Raw(n);
  if (raw.size() != size_t(f.length)) return {};
  switch (f.type) {
    case 'N':
    case 'F': {
      // Text that is no number (asterisks another writer left) reads as 0.
      auto num = rt::Num::FromField(raw, f.decimals);
      return Value(num ? *num : rt::Num(0.0, f.decimals));
    }
    case 'L':
      return Value(LogicalTrue(raw[0]));
    case 'I':
      if (raw.size() == 4) {
        int32_t v;
        std::memcpy(&v, raw.data(), 4);  // little-endian, as the machine is
        return Value(rt::Num(double(v), 0));
      }
      [[fallthrough]];
    default:
      return Value(Cp1252ToUtf8(raw));
  }
}

Value Record::FieldGet(std::string_view name) const {
  return structure_ ? FieldGet(structure_->Find(name)) : Value();
}

}  // namespace dbf
