#include "platform/dbf/key_expression.h"

#include "platform/dbf/engine.h"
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
  std::string key(record.substr(size_t(offset), size_t(length)));
  key.resize(size_t(length), ' ');
  return upper ? UPPER(key) : key;
}

}  // namespace dbf
