// What the structure browse shows of a field and what it accepts as a field's new value.
#include "platform/dbf/codepage.h"
#include "platform/runtime/num.h"
#include "platform/runtime/text.h"
#include "project/dialog/project_dialog.h"

namespace project_dialog {
namespace {

FieldInput Refuse(const dbf::FieldDef& field, const std::string& why) {
  return {std::nullopt, "Field : " + field.name + "\r\n" + why + "\r\nnot changed !!!"};
}

}  // namespace

std::string FieldText(const dbf::Value& value) {
  switch (value.kind()) {
    case dbf::Value::Kind::kText: return value.text();
    case dbf::Value::Kind::kNum: return value.num().Text();
    case dbf::Value::Kind::kLogical: return value.logical() ? "T" : "F";
    default: return {};
  }
}

FieldInput ParseFieldInput(const dbf::FieldDef& field, const std::string& text) {
  switch (field.type) {
    case 'C': {
      // Trailing blanks are the field's own padding.
      const std::string kept = rt::RTRIM(text);
      const std::optional<std::string> stored = dbf::Utf8ToCp1252(kept);
      if (!stored) return Refuse(field, "a character the table cannot hold");
      if (stored->size() > static_cast<std::size_t>(field.length))
        return Refuse(field, "longer than " + std::to_string(field.length) + " characters");
      return {dbf::Value(kept), {}};
    }
    case 'N': {
      const std::optional<rt::Num> n = rt::Num::Parse(text);
      if (!n) return Refuse(field, "not a number");
      if (n->decimals() > field.decimals)
        return Refuse(field, "more than " + std::to_string(field.decimals) + " decimals");
      const rt::Num stored(n->value(), field.decimals);
      if (!stored.ToField(field.length, field.decimals))
        return Refuse(field, "wider than " + std::to_string(field.length) + " characters");
      return {dbf::Value(stored), {}};
    }
    case 'L': {
      const std::string t = rt::UPPER(rt::ALLTRIM(text));
      if (t == "T" || t == ".T.") return {dbf::Value(true), {}};
      if (t == "F" || t == ".F.") return {dbf::Value(false), {}};
      return Refuse(field, "not T or F");
    }
    default: return Refuse(field, "a field of a type that cannot be edited");
  }
}

}  // namespace project_dialog
