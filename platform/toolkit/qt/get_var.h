#pragma once
// The get/set block of an edit field: how it reads its variable and writes it back. Numbers
// travel as rt::Num (so a field keeps the decimals the variable carries), texts as strings.
#include <functional>
#include <string>
#include <variant>

#include "platform/runtime/num.h"

namespace tk {

class GetVar {
 public:
  using Value = std::variant<rt::Num, std::string>;

  GetVar(std::function<Value()> get, std::function<void(const Value&)> set)
      : get_(std::move(get)), set_(std::move(set)) {}

  // Bound straight to a variable that outlives the field.
  static GetVar Of(int& var);
  static GetVar Of(rt::Num& var);
  static GetVar Of(std::string& var);

  Value Get() const { return get_(); }
  void Set(const Value& v) const { set_(v); }
  bool IsNumber() const { return std::holds_alternative<rt::Num>(Get()); }

 private:
  std::function<Value()> get_;
  std::function<void(const Value&)> set_;
};

// The text a field shows for a value under a picture: "9" places of a number (with an
// optional "."), "X" places of a text; no picture: the number's own text, the text as it is.
// Numbers show without their padding blanks; one that does not fit shows as asterisks.
std::string PictureText(const GetVar::Value& value, const std::string& cPicture);

// Whether a field under the picture accepts the typed text (while it is being typed).
bool PictureAccepts(const std::string& cPicture, bool number, const std::string& text);

// The value typed text gives a number field: blanks and nothing read as 0.
rt::Num ParseNumber(const std::string& text, int decimals);

}  // namespace tk
