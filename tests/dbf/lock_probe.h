#pragma once
// Looks at the byte-range locks on a file from a descriptor of its own.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace dbf_test {

class LockProbe {
 public:
  explicit LockProbe(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_CLOEXEC)) {}
  ~LockProbe() {
    if (fd_ >= 0) close(fd_);
  }
  LockProbe(const LockProbe&) = delete;
  LockProbe& operator=(const LockProbe&) = delete;

  // F_UNLCK when nobody else locks the byte, else F_RDLCK or F_WRLCK.
  short Holder(int64_t offset, int64_t length = 1) const {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = length;
    if (fcntl(fd_, F_OFD_GETLK, &fl) != 0) return -1;
    return fl.l_type;
  }
  bool Lock(int64_t offset, short type = F_WRLCK) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    return fcntl(fd_, F_OFD_SETLK, &fl) == 0;
  }
  void Unlock(int64_t offset) { Lock(offset, F_UNLCK); }
  // The file's bytes as they are now.
  std::string Read(int64_t offset, size_t length) const {
    std::string bytes(length, '\0');
    const ssize_t n = pread(fd_, bytes.data(), length, offset);
    bytes.resize(n > 0 ? size_t(n) : 0);
    return bytes;
  }

 private:
  int fd_;
};

}  // namespace dbf_test
