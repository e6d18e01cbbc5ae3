#include "platform/dbf/key_expression.h"

#include "platform/dbf/engine.h"

namespace dbf {
namespace {

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

}  // namespace

std::optional<KeyExpression> KeyExpression::Compile(std::string_view text, const Structure& s) {
  std::string_view t = Trim(text);
  KeyExpression k;
  std::string head = UPPER(t.substr(0, 6));
  if (head == "UPPER(" && !t.empty() && t.back() == ')') {
    k.upper = true;
    t = Trim(t.substr(6, t.size() - 7));
  }
  k.field = s.Find(t);
  if (k.field == 0 || s.fields[size_t(k.field) - 1].type != 'C') return std::nullopt;
  k.offset = s.offsets[size_t(k.field) - 1];
  k.length = s.fields[size_t(k.field) - 1].length;
  return k;
}

std::string KeyExpression::Key(std::string_view record) const {
  std::string key(record.substr(size_t(offset), size_t(length)));
  key.resize(size_t(length), ' ');
  return upper ? UPPER(key) : key;
}

}  // namespace dbf
