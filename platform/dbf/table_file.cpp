#include "platform/dbf/table_file.h"

#include <cstring>
#include <ctime>
#include <set>

#include "platform/dbf/codepage.h"
#include "platform/runtime/text.h"

namespace dbf {
namespace {

uint32_t Le32(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint32_t Le16(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}
void PutLe32(char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = char(v >> (8 * i));
}
void PutLe16(char* p, uint32_t v) {
  p[0] = char(v);
  p[1] = char(v >> 8);
}

bool ValidNameChar(char c, bool first) {
  if (c >= 'A' && c <= 'Z') return true;
  if (first) return false;
  return (c >= '0' && c <= '9') || c == '_';
}

// Width and decimals that a field of this type may have.
bool ValidWidth(char type, int length, int decimals) {
  switch (type) {
    case 'C': return length >= 1 && length <= kMaxCharacterLength && decimals == 0;
    case 'N': return length >= 1 && length <= kMaxNumericLength && decimals >= 0 &&
                     (decimals == 0 || decimals <= length - 2);
    case 'L': return length == 1 && decimals == 0;
    default: return false;
  }
}

}  // namespace

Status CheckFields(std::vector<FieldDef>& fields) {
  if (fields.empty()) return Status::BadArgument("a table needs at least one field");
  std::set<std::string> seen;
  long total = 1;
  for (auto& f : fields) {
    f.name = rt::UPPER(f.name);
    bool name_ok = !f.name.empty() && f.name.size() < size_t(kFieldNameLength);
    for (size_t i = 0; name_ok && i < f.name.size(); ++i) name_ok = ValidNameChar(f.name[i], i == 0);
    if (!name_ok) return Status::BadArgument("bad field name \"" + f.name + "\"");
    if (!seen.insert(f.name).second) return Status::BadArgument("field " + f.name + " twice");
    if (f.type >= 'a' && f.type <= 'z') f.type = char(f.type - 'a' + 'A');
    if (!ValidWidth(f.type, f.length, f.decimals))
      return Status::BadArgument("bad type or width for field " + f.name);
    total += f.length;
  }
  if (total > 0xFFFF) return Status::BadArgument("record longer than 65535 bytes");
  if (kHeaderPrefixLength + long(fields.size()) * kDescriptorLength + 2 > 0xFFFF)
    return Status::BadArgument("too many fields");
  return Status::Ok();
}

void PutHeaderDate(char* p) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  p[0] = char(local.tm_year);  // years since 1900, as the byte holds them
  p[1] = char(local.tm_mon + 1);
  p[2] = char(local.tm_mday);
}

std::string BuildHeader(const Structure& s, uint32_t record_count, uint8_t flags) {
  size_t length = kHeaderPrefixLength + s.fields.size() * kDescriptorLength + 2;
  std::string h(length, '\0');
  h[0] = char(kVersionNoMemo);
  PutHeaderDate(&h[1]);
  PutLe32(&h[kCountOffset], record_count);
  PutLe16(&h[8], uint32_t(length));
  PutLe16(&h[10], uint32_t(s.record_length));
  h[kFlagsOffset] = char(flags);
  for (size_t i = 0; i < s.fields.size(); ++i) {
    char* d = &h[kHeaderPrefixLength + i * kDescriptorLength];
    const FieldDef& f = s.fields[i];
    std::memcpy(d, f.name.data(), f.name.size());
    d[11] = f.type;
    d[16] = char(f.length);
    d[17] = char(f.decimals);
  }
  h[length - 2] = char(kHeaderEnd);
  return h;
}

uint32_t RecordsInSize(uint64_t file_size, uint32_t header_length, uint32_t record_length) {
  if (file_size <= header_length || record_length == 0) return 0;
  uint64_t n = (file_size - header_length) / record_length;
  return n > 0xFFFFFFFFull ? 0xFFFFFFFFu : uint32_t(n);
}

Status ParseHeader(std::string_view b, uint64_t file_size, TableHeader* out) {
  auto damaged = [](std::string why) { return Status::Damaged(std::move(why)); };
  if (file_size < uint64_t(kHeaderPrefixLength) || b.size() < size_t(kHeaderPrefixLength))
    return damaged("shorter than a table header");
  TableHeader h;
  h.version = uint8_t(b[0]);
  h.record_count = Le32(b, kCountOffset);
  h.header_length = Le16(b, 8);
  h.record_length = Le16(b, 10);
  h.flags = uint8_t(b[kFlagsOffset]);
  if (h.header_length < uint32_t(kHeaderPrefixLength + kDescriptorLength + 1) ||
      h.header_length > file_size || h.header_length > b.size())
    return damaged("header length does not fit the file");
  std::vector<FieldDef> fields;
  size_t at = kHeaderPrefixLength;
  constexpr const char* kPastHeader = "field descriptors run past the header";
  for (;; at += kDescriptorLength) {
    if (at >= h.header_length) return damaged(kPastHeader);
    if (uint8_t(b[at]) == kHeaderEnd) break;
    if (at + kDescriptorLength > h.header_length) return damaged(kPastHeader);
    std::string_view d = b.substr(at, kDescriptorLength);
    FieldDef f;
    size_t name_end = d.substr(0, kFieldNameLength).find('\0');
    if (name_end == std::string_view::npos) name_end = kFieldNameLength;
    f.name.assign(d.substr(0, name_end));
    f.type = d[11];
    f.length = uint8_t(d[16]);
    f.decimals = uint8_t(d[17]);
    bool name_ok = !f.name.empty();
    for (char c : f.name) name_ok = name_ok && uint8_t(c) > 0x20 && uint8_t(c) < 0x7F;
    if (!name_ok) return damaged("bad field name in descriptor " + std::to_string(fields.size() + 1));
    bool type_ok = f.type >= 'A' && f.type <= 'Z' && f.length >= 1;
    if (type_ok && (f.type == 'C' || f.type == 'N' || f.type == 'L'))
      type_ok = ValidWidth(f.type, f.length, f.decimals);
    if (!type_ok) return damaged("bad type or width for field " + f.name);
    fields.push_back(std::move(f));
  }
  if (fields.empty()) return damaged("no field descriptors");
  Structure s = Structure::FromFields(std::move(fields));
  if (uint32_t(s.record_length) != h.record_length)
    return damaged("record length does not match the fields");
  if (h.record_count > RecordsInSize(file_size, h.header_length, h.record_length))
    return damaged("record count larger than the file holds");
  h.structure = std::make_shared<const Structure>(std::move(s));
  *out = std::move(h);
  return Status::Ok();
}

std::string BlankRecord(const Structure& s) { return std::string(size_t(s.record_length), ' '); }

Status EncodeField(const FieldDef& f, const Value& v, char* out) {
  switch (f.type) {
    case 'C': {
      if (v.kind() != Value::Kind::kText) return Status::TypeMismatch(f.name + " takes a text");
      auto bytes = Utf8ToCp1252(v.text());
      if (!bytes)
        return Status::BadArgument(f.name + ": text is not representable in Windows-1252");
      if (bytes->size() > size_t(f.length))
        return Status::TooWide(f.name + ": text longer than " + std::to_string(f.length));
      std::memcpy(out, bytes->data(), bytes->size());
      std::memset(out + bytes->size(), ' ', size_t(f.length) - bytes->size());
      return Status::Ok();
    }
    case 'N': {
      if (v.kind() != Value::Kind::kNum) return Status::TypeMismatch(f.name + " takes a number");
      auto text = v.num().ToField(f.length, f.decimals);
      if (!text || text->size() != size_t(f.length))
        return Status::TooWide(f.name + ": " + v.num().Text() + " does not fit width " +
                               std::to_string(f.length));
      std::memcpy(out, text->data(), text->size());
      return Status::Ok();
    }
    case 'L':
      if (v.kind() != Value::Kind::kLogical) return Status::TypeMismatch(f.name + " takes a logical");
      out[0] = v.logical() ? 'T' : 'F';
      return Status::Ok();
    default:
      return Status::Unsupported(f.name + ": fields of type " + std::string(1, f.type) +
                                 " are read only");
  }
}

}  // namespace dbf
