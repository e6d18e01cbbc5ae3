#pragma once
// Whole reads and writes at an offset, the size of an open file, and the error they give.
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/dbf/value.h"

namespace dbf {

// False when the file ends before `length` bytes or the system fails.
bool ReadAll(int fd, char* out, size_t length, uint64_t at);
bool WriteAll(int fd, const char* data, size_t length, uint64_t at);
uint64_t FileSize(int fd);
// What a failed read or write's errno means: kDiskFull (no room, or the quota is used up),
// kReadOnly (a read-only file system), kAccessDenied (not allowed), else kIoError.
Code WriteFailure(int error);
// The failure naming what failed (with its file) and the system's reason (errno), of the kind
// WriteFailure gives, so that a full disk is told as one and never retried as a held lock.
Status IoError(const std::string& what);
// kNotAFile: `path` names a folder, a pipe, a device or a socket (its st_mode), not a table file.
Status NotATable(const std::string& path, unsigned mode);

// kTooLarge unless `bytes` of memory fit this machine (its physical memory); `what` names the
// work and its file, for the user.
Status CheckMemory(uint64_t bytes, const std::string& what);
// Runs `work` (which returns a Status); an allocation that fails comes back as kTooLarge naming
// `what`, so that no file's size ends the program without a word.
template <class Work>
Status NoMemoryAsResult(const std::string& what, Work work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return Status::TooLarge(what + ": not enough memory");
  } catch (const std::length_error&) {
    return Status::TooLarge(what + ": not enough memory");
  }
}

// How the engine names a file that cannot serve, in words a user can act on.
constexpr const char* kDamagedText = " is damaged: ";  // then the reason
constexpr const char* kReadOnlyText = " is read-only";
constexpr const char* kAccessDeniedText = ": access denied";
constexpr const char* kMissingText = " does not exist";
constexpr const char* kNotATableText = " is not a table: it is ";  // then what it is

// kDamaged: the file's name, kDamagedText and the reason.
Status Damaged(const std::string& path, const std::string& reason);
// What a read-write open refused with `error` means. `readable`: a read-only open of the file
// works. kNotFound, kReadOnly (a read-only file or file system), kAccessDenied, else kIoError.
Code OpenFailure(int error, bool readable);
// The result of a read-write open of `path` that failed with errno `error`; asks the system
// whether the file could be read, to tell a read-only file from one denied altogether.
Status OpenError(const std::string& path, int error);
// Opens the file `path` names, read-write or read-only, into *fd. What is there but is no file
// (a folder, a pipe, a device) is kNotAFile and never opened, so a pipe cannot block the
// program and a device is not touched. Without `follow_links` a link is refused (kAccessDenied).
Status OpenRegularFile(const std::string& path, bool read_only, int* fd, bool follow_links = true);

}  // namespace dbf
