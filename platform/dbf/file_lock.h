#pragma once
// Open-file-description byte-range locks: they belong to the descriptor that took them, so two
// descriptors in one process exclude each other, and closing another descriptor of the same
// file releases nothing (classic POSIX locks would).
#include <cstdint>

namespace dbf {

enum class LockKind { kShared, kExclusive };

enum class LockAttempt { kGranted, kConflict, kFailed };

// One attempt: kConflict when another description holds a conflicting lock, kFailed when the
// system cannot lock at all (errno tells why).
LockAttempt TryLockOnce(int fd, int64_t offset, int64_t length, LockKind kind);
// What a refused attempt's errno means: a conflict reports EACCES or EAGAIN, which for a
// lock says "held by another", never "permission denied".
LockAttempt LockFailure(int error);
// One attempt; true when granted.
bool TryLock(int fd, int64_t offset, int64_t length, LockKind kind);
// Waits without limit; false only when the system refuses the lock altogether.
bool WaitLock(int fd, int64_t offset, int64_t length, LockKind kind);
void ReleaseLock(int fd, int64_t offset, int64_t length);

// Releases a waited lock when it goes out of scope. While it holds the lock it counts itself
// in *count (when given), for the code that asserts the lock it needs.
class ScopedLock {
 public:
  ScopedLock(int fd, int64_t offset, LockKind kind, int* count = nullptr)
      : fd_(fd), offset_(offset), held_(WaitLock(fd, offset, 1, kind)), count_(held_ ? count : nullptr) {
    if (count_) ++*count_;
  }
  ~ScopedLock() {
    if (count_) --*count_;
    if (held_) ReleaseLock(fd_, offset_, 1);
  }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  int64_t offset_;
  bool held_;
  int* count_;
};

}  // namespace dbf
