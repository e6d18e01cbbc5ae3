#pragma once
// The values the table engine hands to its callers: a field's value, a field's description and
// the outcome of an operation.
#include <concepts>
#include <string>
#include <utility>

#include "platform/runtime/num.h"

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

enum class Status {
  kOk,
  kIndexRebuilt,     // done; the index was damaged and has been rebuilt from the table
  kIndexTagDropped,  // done; the index was rebuilt without a tag the engine cannot keep current
                     // (the message names the tag and the file, for the user)
  kNotFound,         // no such file
  kHeldElsewhere,    // another program (or work area) holds the file or the lock
  kNoTable,          // the current work area has no table open
  kNoWorkArea,       // no work area under that alias
  kAliasInUse,
  kNoField,
  kTypeMismatch,
  kTooWide,          // the value's text does not fit the field
  kNotLocked,        // a shared table's record changed without its lock
  kNotExclusive,     // the operation needs the table opened exclusively
  kReadOnly,         // the table is open read only, or its file or file system takes no writes
  kAccessDenied,     // the system refuses to open the file at all
  kBadArgument,
  kUnsupported,      // a key expression or field type the engine cannot compute
  kDamaged,          // the table or index file is not what its header says
  kNotATable,        // the name is a folder, a pipe or a device, not a file
  kDiskFull,         // the disk (or the user's quota) has no room for what was written
  kTooLarge,         // more than this machine's memory, or a table's record numbers, can take
  kIoError,
};

// The outcome of an operation: a status and a line of text saying what went wrong.
class [[nodiscard]] Result {
 public:
  Result() = default;
  Result(Status status, std::string message = {}) : status_(status), message_(std::move(message)) {}
  static Result Ok() { return {}; }

  // True when the operation was done (kIndexRebuilt and kIndexTagDropped included).
  bool ok() const {
    return status_ == Status::kOk || status_ == Status::kIndexRebuilt ||
           status_ == Status::kIndexTagDropped;
  }
  explicit operator bool() const { return ok(); }
  Status status() const { return status_; }
  const std::string& message() const { return message_; }

 private:
  Status status_ = Status::kOk;
  std::string message_;
};

const char* StatusName(Status status);

}  // namespace dbf
