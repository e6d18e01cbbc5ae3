#include "platform/dbf/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dbf {

Code WriteFailure(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Code::kDiskFull;
    case EROFS: return Code::kReadOnly;
    case EACCES:
    case EPERM: return Code::kAccessDenied;
    default: return Code::kIoError;
  }
}

Status IoError(const std::string& what) {
  const int error = errno;
  return {WriteFailure(error), what + ": " + std::strerror(error)};
}

Status NotATable(const std::string& path, unsigned mode) {
  const char* kind = S_ISDIR(mode)    ? "a folder"
                     : S_ISFIFO(mode) ? "a pipe"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "not a file";
  return Status::NotAFile(path + kNotATableText + kind);
}

Status CheckMemory(uint64_t bytes, const std::string& what) {
  const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page <= 0) return Status::Ok();
  const uint64_t memory = uint64_t(pages) * uint64_t(page);
  if (bytes <= memory) return Status::Ok();
  return Status::TooLarge(what + ": needs " + std::to_string(bytes >> 20) +
                          " MB of memory, this machine has " + std::to_string(memory >> 20) + " MB");
}

Status Damaged(const std::string& path, const std::string& reason) {
  return Status::Damaged(path + kDamagedText + reason);
}

Code OpenFailure(int error, bool readable) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return Code::kNotFound;
    case EROFS: return Code::kReadOnly;
    case EACCES:
    case EPERM: return readable ? Code::kReadOnly : Code::kAccessDenied;
    default: return Code::kIoError;
  }
}

Status OpenError(const std::string& path, int error) {
  bool readable = false;
  if (error == EACCES || error == EPERM || error == EROFS) {
    int probe = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    readable = probe >= 0;
    if (readable) close(probe);
  }
  switch (OpenFailure(error, readable)) {
    case Code::kNotFound: return Status::NotFound(path + kMissingText);
    case Code::kReadOnly: return Status::ReadOnly(path + kReadOnlyText);
    case Code::kAccessDenied: return Status::AccessDenied(path + kAccessDeniedText);
    default: errno = error; return IoError("opening " + path);
  }
}

Status OpenRegularFile(const std::string& path, bool read_only, int* fd, bool follow_links) {
  struct stat named {};
  if ((follow_links ? stat(path.c_str(), &named) : lstat(path.c_str(), &named)) != 0)
    return OpenError(path, errno);
  if (S_ISLNK(named.st_mode))
    return Status::AccessDenied(path + " is a link: no file is written through it");
  if (!S_ISREG(named.st_mode)) return NotATable(path, named.st_mode);
  // Not blocking and not taking a terminal: harmless should the name change to a pipe or a
  // device between the look and the open; the look at what was opened tells.
  const int flags = (read_only ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY |
                    (follow_links ? 0 : O_NOFOLLOW);
  const int opened = open(path.c_str(), flags);
  if (opened < 0) return OpenError(path, errno);
  struct stat st {};
  if (fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
    const unsigned mode = st.st_mode;
    close(opened);
    return NotATable(path, mode);
  }
  fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  *fd = opened;
  return Status::Ok();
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
