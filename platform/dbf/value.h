#pragma once
// The values the table engine hands to its callers: a field's value, a field's description and
// the outcome of an operation (rt::Status).
#include <concepts>
#include <string>
#include <utility>

#include "platform/runtime/num.h"
#include "platform/runtime/status.h"

namespace dbf {

// A field value as the language sees it: text (UTF-8), a number with its decimals, a logical,
// or nil (what a field access that names no field gives).
class Value {
 public:
  enum class Kind { kNil, kText, kNum, kLogical };

  Value() = default;
  Value(std::string text) : kind_(Kind::kText), text_(std::move(text)) {}
  Value(const char* text) : kind_(Kind::kText), text_(text) {}
  Value(rt::Num num) : kind_(Kind::kNum), num_(num) {}
  // A whole number; a number with decimals is spelled as rt::Num (a double would lose them,
  // or be cut to an int, so it is not taken).
  Value(int whole) : kind_(Kind::kNum), num_(whole, 0) {}
  Value(double) = delete;
  // Only a real bool is a logical: a pointer or an integer never turns into one.
  template <class B>
    requires std::same_as<B, bool>
  Value(B logical) : kind_(Kind::kLogical), logical_(logical) {}

  Kind kind() const { return kind_; }
  bool IsNil() const { return kind_ == Kind::kNil; }
  // Each accessor gives the empty value of its kind when the value is of another kind.
  const std::string& text() const { return text_; }
  const rt::Num& num() const { return num_; }
  bool logical() const { return logical_; }

  friend bool operator==(const Value& a, const Value& b) {
    return a.kind_ == b.kind_ && a.text_ == b.text_ && a.num_ == b.num_ &&
           a.num_.decimals() == b.num_.decimals() && a.logical_ == b.logical_;
  }

 private:
  Kind kind_ = Kind::kNil;
  std::string text_;
  rt::Num num_;
  bool logical_ = false;
};

// One row of the structure list (DBSTRUCT): name, type letter, width, decimals.
struct FieldDef {
  std::string name;
  char type = 'C';  // 'C' character, 'N' numeric, 'L' logical (others are read only)
  int length = 0;
  int decimals = 0;
  friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

// The engine's outcomes are the run time's: a code and a line of text saying what went wrong.
using rt::Code;
using rt::Status;

}  // namespace dbf
