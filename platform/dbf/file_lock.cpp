#include "platform/dbf/file_lock.h"

#include <fcntl.h>

#include <cerrno>

namespace dbf {
namespace {

int Apply(int fd, int command, short type, int64_t offset, int64_t length) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = offset;
  fl.l_len = length;
  fl.l_pid = 0;  // OFD locks require 0
  int rc;
  do {
    rc = fcntl(fd, command, &fl);
  } while (rc == -1 && errno == EINTR && command == F_OFD_SETLKW);
  return rc;
}

}  // namespace

LockAttempt LockFailure(int error) {
  return error == EACCES || error == EAGAIN ? LockAttempt::kConflict : LockAttempt::kFailed;
}

LockAttempt TryLockOnce(int fd, int64_t offset, int64_t length, LockKind kind) {
  if (Apply(fd, F_OFD_SETLK, kind == LockKind::kShared ? F_RDLCK : F_WRLCK, offset, length) == 0)
    return LockAttempt::kGranted;
  return LockFailure(errno);
}

bool TryLock(int fd, int64_t offset, int64_t length, LockKind kind) {
  return TryLockOnce(fd, offset, length, kind) == LockAttempt::kGranted;
}

bool WaitLock(int fd, int64_t offset, int64_t length, LockKind kind) {
  return Apply(fd, F_OFD_SETLKW, kind == LockKind::kShared ? F_RDLCK : F_WRLCK, offset, length) == 0;
}

void ReleaseLock(int fd, int64_t offset, int64_t length) {
  Apply(fd, F_OFD_SETLK, F_UNLCK, offset, length);
}

}  // namespace dbf
