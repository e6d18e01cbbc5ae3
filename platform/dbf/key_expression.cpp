#include "platform/dbf/key_expression.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "platform/dbf/entry_hash.h"
#include "platform/runtime/text.h"

namespace dbf {

std::optional<KeyExpression> KeyExpression::Compile(std::string_view text, const Structure& s) {
  std::string_view t = rt::TrimBlanks(text);
  KeyExpression k;
  std::string head = UPPER(t.substr(0, 6));
  if (head == "UPPER(" && !t.empty() && t.back() == ')') {
    k.upper = true;
    t = rt::TrimBlanks(t.substr(6, t.size() - 7));
  }
  k.field = s.Find(t);
  if (k.field == 0 || s.fields[size_t(k.field) - 1].type != 'C') return std::nullopt;
  k.offset = s.offsets[size_t(k.field) - 1];
  k.length = s.fields[size_t(k.field) - 1].length;
  return k;
}

std::string KeyExpression::Key(std::string_view record) const {
  std::string key(size_t(length), ' ');
  KeyInto(record, key.data());
  return key;
}

namespace {

// The run time's UPPER of eight bytes: ASCII letters only. A byte is a small letter when it lies
// in 'a'..'z' without its high bit (sums of the low seven bits never carry).
uint64_t UpperWord(uint64_t w) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  const uint64_t low = w & (kOnes * 0x7F);
  const uint64_t from_a = low + kOnes * (0x80 - 'a');
  const uint64_t past_z = low + kOnes * (0x7F - 'z');
  const uint64_t small = from_a & ~past_z & ~w & (kOnes * 0x80);
  return w ^ (small >> 2);  // 0x80 >> 2 is the bit between the small and the capital letter
}

// A key's words as they lie in the record's field, under UPPER when the key is.
struct FieldWords {
  const char* field;
  bool upper;
  uint64_t Word(size_t at) const {
    const uint64_t w = entry_hash::Load64(field + at);
    return upper ? UpperWord(w) : w;
  }
  uint64_t Part(size_t at, size_t n) const {
    const uint64_t w = entry_hash::LoadShort(field + at, n);
    return upper ? UpperWord(w) : w;
  }
};

}  // namespace

void KeyExpression::KeyInto(std::string_view record, char* out) const {
  std::string_view field = record.substr(std::min(record.size(), size_t(offset)), size_t(length));
  // Every start reads every record's key: whole words straight from the record when it holds
  // the field, as it always does but for a record cut short.
  int i = 0;
  if (field.size() == size_t(length)) {
    const FieldWords words{field.data(), upper};
    for (; i + 8 <= length; i += 8) {
      const uint64_t w = words.Word(size_t(i));
      std::memcpy(out + i, &w, 8);
    }
    for (int j = i; j < length; ++j) out[j] = field[size_t(j)];
  } else {
    std::memcpy(out, field.data(), field.size());
    std::memset(out + field.size(), ' ', size_t(length) - field.size());
    for (; upper && i + 8 <= length; i += 8) {
      const uint64_t w = UpperWord(entry_hash::Load64(out + i));
      std::memcpy(out + i, &w, 8);
    }
  }
  if (!upper) return;
  for (; i < length; ++i)
    if (out[i] >= 'a' && out[i] <= 'z') out[i] = char(out[i] - 'a' + 'A');
}

uint64_t KeyExpression::KeyHash(std::string_view record, uint32_t recno) const {
  if (record.size() >= size_t(offset) + size_t(length))
    return entry_hash::Of(FieldWords{record.data() + offset, upper}, size_t(length), recno);
  return EntryHash(Key(record), recno);  // a record cut short
}

bool KeyExpression::ReadsOnlyFieldsOf(std::string_view text, const Structure& s) {
  auto is_start = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  auto is_part = [&](char c) { return is_start(c) || (c >= '0' && c <= '9'); };
  auto next_non_blank = [&](size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
  };
  if (rt::TrimBlanks(text).empty()) return false;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '"' || c == '\'' || c == '[') {
      size_t end = text.find(c == '[' ? ']' : c, i + 1);
      if (end == std::string_view::npos) return false;
      i = end + 1;
      continue;
    }
    if (c >= '0' && c <= '9') {
      while (i < text.size() && (is_part(text[i]) || text[i] == '.')) ++i;
      continue;
    }
    if (!is_start(c)) {
      ++i;
      continue;
    }
    size_t begin = i;
    while (i < text.size() && is_part(text[i])) ++i;
    std::string_view name = text.substr(begin, i - begin);
    size_t after = next_non_blank(i);
    bool dotted = begin > 0 && text[begin - 1] == '.' && i < text.size() && text[i] == '.';
    bool call = after < text.size() && text[after] == '(';
    bool alias = text.substr(after, 2) == "->";
    if (dotted || call || alias) continue;
    if (s.Find(name) == 0) return false;
  }
  return true;
}

}  // namespace dbf
