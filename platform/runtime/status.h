#pragma once
// The outcome of an operation at the edges (files, locks, parsing, the user's answers): a code
// the caller can tell apart, a line of text naming what went wrong, and a mark that the user has
// been told already. A value comes back beside its status as a StatusOr.
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace rt {

enum class Code : uint8_t {
  kOk,
  kIndexRebuilt,     // done; the index was damaged and has been rebuilt from the table
  kIndexTagDropped,  // done; the index was rebuilt without a tag the engine cannot keep current
                     // (the message names the tag and the file, for the user)
  kNotFound,         // no such file (nor a folder on its way)
  kNotAFile,         // the name is a folder, a pipe or a device, not a file
  kAccessDenied,     // the system refuses to open the file at all
  kReadOnly,         // the file, its file system or its open takes no writes
  kHeldElsewhere,    // another program (or work area) holds the file or the lock
  kDamaged,          // the file is not what its header or its format says
  kWrongFormat,      // no file of the format asked for: its signature is missing
  kTruncated,        // the file ends before what its header says it holds
  kUnsupported,      // a valid variant, key expression or field type this program cannot take
  kTooLarge,         // more than this machine's memory, or a table's record numbers, can take
  kNoMemory,         // memory for the result could not be had
  kDiskFull,         // the disk (or the user's quota) has no room for what was written
  kIoError,          // any other failure of the system to open, read, write or lock
  kBadArgument,      // the caller asked for something that cannot be (a value a field refuses)
  kNoTable,          // the current work area has no table open
  kAliasInUse,
  kNoField,
  kTypeMismatch,
  kTooWide,          // the value's text does not fit the field
  kNotLocked,        // a shared table's record changed without its lock
  kNotExclusive,     // the operation needs the table opened exclusively
  kNoRecord,         // the work area stands past its last record: nothing to store into
  kCanceled,         // the user declined the operation
  kProgramEnd,       // the program must end; its tables are closed and its windows ending
};

// The code's name in words, for logs and test output.
const char* CodeName(Code code);

class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  static Status Ok() { return {}; }
  static Status IndexRebuilt(std::string m) { return {Code::kIndexRebuilt, std::move(m)}; }
  static Status IndexTagDropped(std::string m) { return {Code::kIndexTagDropped, std::move(m)}; }
  static Status NotFound(std::string m) { return {Code::kNotFound, std::move(m)}; }
  static Status NotAFile(std::string m) { return {Code::kNotAFile, std::move(m)}; }
  static Status AccessDenied(std::string m) { return {Code::kAccessDenied, std::move(m)}; }
  static Status ReadOnly(std::string m) { return {Code::kReadOnly, std::move(m)}; }
  static Status HeldElsewhere(std::string m) { return {Code::kHeldElsewhere, std::move(m)}; }
  static Status Damaged(std::string m) { return {Code::kDamaged, std::move(m)}; }
  static Status WrongFormat(std::string m) { return {Code::kWrongFormat, std::move(m)}; }
  static Status Truncated(std::string m) { return {Code::kTruncated, std::move(m)}; }
  static Status Unsupported(std::string m) { return {Code::kUnsupported, std::move(m)}; }
  static Status TooLarge(std::string m) { return {Code::kTooLarge, std::move(m)}; }
  static Status NoMemory(std::string m) { return {Code::kNoMemory, std::move(m)}; }
  static Status DiskFull(std::string m) { return {Code::kDiskFull, std::move(m)}; }
  static Status IoError(std::string m) { return {Code::kIoError, std::move(m)}; }
  static Status BadArgument(std::string m) { return {Code::kBadArgument, std::move(m)}; }
  static Status NoTable(std::string m = {}) { return {Code::kNoTable, std::move(m)}; }
  static Status AliasInUse(std::string m) { return {Code::kAliasInUse, std::move(m)}; }
  static Status NoField(std::string m) { return {Code::kNoField, std::move(m)}; }
  static Status TypeMismatch(std::string m) { return {Code::kTypeMismatch, std::move(m)}; }
  static Status TooWide(std::string m) { return {Code::kTooWide, std::move(m)}; }
  static Status NotLocked(std::string m) { return {Code::kNotLocked, std::move(m)}; }
  static Status NotExclusive(std::string m) { return {Code::kNotExclusive, std::move(m)}; }
  static Status NoRecord(std::string m = {}) { return {Code::kNoRecord, std::move(m)}; }
  static Status Canceled(std::string m) { return {Code::kCanceled, std::move(m)}; }
  static Status ProgramEnd(std::string m) { return {Code::kProgramEnd, std::move(m)}; }

  // True when the operation was done (kIndexRebuilt and kIndexTagDropped included).
  bool ok() const {
    return code_ == Code::kOk || code_ == Code::kIndexRebuilt || code_ == Code::kIndexTagDropped;
  }
  explicit operator bool() const { return ok(); }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }

  // The user has seen this failure in a box already: the caller shows nothing more.
  bool told() const { return told_; }
  Status Told() const& {
    Status s = *this;
    s.told_ = true;
    return s;
  }
  Status Told() && {
    told_ = true;
    return std::move(*this);
  }
  // The same failure, its message led by `head` ("PROJECT.CDX: " + what the index writer said).
  Status Prefixed(const std::string& head) const {
    Status s = *this;
    s.message_ = head + message_;
    return s;
  }

 private:
  Code code_ = Code::kOk;
  std::string message_;
  bool told_ = false;
};

// A value, or the status that kept it from being made; the caller looks before taking it.
template <typename T>
class [[nodiscard]] StatusOr {
 public:
  StatusOr(T value) : value_(std::move(value)) {}
  // Invariant: a StatusOr without a value says why.
  StatusOr(Status status) : status_(std::move(status)) { assert(!status_.ok()); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Status& status() const { return status_; }
  const T& value() const& { return *Checked(); }
  T& value() & { return *Checked(); }
  T&& value() && { return std::move(*Checked()); }
  const T* operator->() const { return &value(); }
  // The value, or `fallback` when there is none (a bitmap handle 0 for a picture not read).
  T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }

 private:
  const std::optional<T>& Checked() const {
    assert(value_.has_value() && "look at ok() before taking the value");
    return value_;
  }
  std::optional<T>& Checked() {
    assert(value_.has_value() && "look at ok() before taking the value");
    return value_;
  }
  Status status_;
  std::optional<T> value_;
};

}  // namespace rt
