#include "platform/dbf/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dbf {

Result IoError(const std::string& what) {
  return {Status::kIoError, what + ": " + std::strerror(errno)};
}

bool ReadAll(int fd, char* out, size_t length, uint64_t at) {
  while (length > 0) {
    ssize_t n = pread(fd, out, length, off_t(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    length -= size_t(n);
    at += uint64_t(n);
  }
  return true;
}

bool WriteAll(int fd, const char* data, size_t length, uint64_t at) {
  while (length > 0) {
    ssize_t n = pwrite(fd, data, length, off_t(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    length -= size_t(n);
    at += uint64_t(n);
  }
  return true;
}

uint64_t FileSize(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 ? uint64_t(st.st_size) : 0;
}

}  // namespace dbf
