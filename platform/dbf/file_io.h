#pragma once
// Whole reads and writes at an offset, the size of an open file, and the error they give.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dbf/value.h"

namespace dbf {

// False when the file ends before `length` bytes or the system fails.
bool ReadAll(int fd, char* out, size_t length, uint64_t at);
bool WriteAll(int fd, const char* data, size_t length, uint64_t at);
uint64_t FileSize(int fd);
// kIoError naming what failed and the system's reason (errno).
Result IoError(const std::string& what);

// How the engine names a file that cannot serve, in words a user can act on.
constexpr const char* kDamagedText = " is damaged: ";  // then the reason
constexpr const char* kReadOnlyText = " is read-only";
constexpr const char* kAccessDeniedText = ": access denied";
constexpr const char* kMissingText = " does not exist";

// kDamaged: the file's name, kDamagedText and the reason.
Result Damaged(const std::string& path, const std::string& reason);
// What a read-write open refused with `error` means. `readable`: a read-only open of the file
// works. kNotFound, kReadOnly (a read-only file or file system), kAccessDenied, else kIoError.
Status OpenFailure(int error, bool readable);
// The result of a read-write open of `path` that failed with errno `error`; asks the system
// whether the file could be read, to tell a read-only file from one denied altogether.
Result OpenError(const std::string& path, int error);

}  // namespace dbf
