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

}  // namespace dbf
