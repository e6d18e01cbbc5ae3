#include "platform/dbf/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dbf {

Result IoError(const std::string& what) {
  return {Status::kIoError, what + ": " + std::strerror(errno)};
}

Result Damaged(const std::string& path, const std::string& reason) {
  return {Status::kDamaged, path + kDamagedText + reason};
}

Status OpenFailure(int error, bool readable) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return Status::kNotFound;
    case EROFS: return Status::kReadOnly;
    case EACCES:
    case EPERM: return readable ? Status::kReadOnly : Status::kAccessDenied;
    default: return Status::kIoError;
  }
}

Result OpenError(const std::string& path, int error) {
  bool readable = false;
  if (error == EACCES || error == EPERM || error == EROFS) {
    int probe = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    readable = probe >= 0;
    if (readable) close(probe);
  }
  switch (OpenFailure(error, readable)) {
    case Status::kNotFound: return {Status::kNotFound, path + kMissingText};
    case Status::kReadOnly: return {Status::kReadOnly, path + kReadOnlyText};
    case Status::kAccessDenied: return {Status::kAccessDenied, path + kAccessDeniedText};
    default: errno = error; return IoError("opening " + path);
  }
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
