// What a refused open or lock means. The system says EACCES both for a file the user may not
// open and for a byte range another program has locked; only the second is "held elsewhere".
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dbf/engine.h"
#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"
#include "temp_folder.h"

namespace {

using dbf::LockAttempt;
using dbf::Status;

TEST(FailureKind, RefusedOpens) {
  struct Case {
    int error;
    bool readable;  // a read-only open of the file works
    Status status;
  };
  const Case cases[] = {
      {EACCES, false, Status::kAccessDenied}, {EPERM, false, Status::kAccessDenied},
      {EACCES, true, Status::kReadOnly},      {EPERM, true, Status::kReadOnly},
      {EROFS, true, Status::kReadOnly},       {ENOENT, false, Status::kNotFound},
      {ENOTDIR, false, Status::kNotFound},    {EIO, false, Status::kIoError},
      {EMFILE, false, Status::kIoError},      {EISDIR, false, Status::kIoError},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dbf::OpenFailure(c.error, c.readable), c.status) << c.error << " " << c.readable;
}

TEST(FailureKind, FailedWrites) {
  // A full disk is told as one, never as a lock to try again.
  struct Case {
    int error;
    Status status;
  };
  const Case cases[] = {{ENOSPC, Status::kDiskFull},   {EDQUOT, Status::kDiskFull},
                        {EROFS, Status::kReadOnly},    {EACCES, Status::kAccessDenied},
                        {EPERM, Status::kAccessDenied}, {EIO, Status::kIoError},
                        {EFBIG, Status::kIoError}};
  for (const Case& c : cases) {
    EXPECT_EQ(dbf::WriteFailure(c.error), c.status) << c.error;
    errno = c.error;
    const dbf::Result r = dbf::IoError("appending to T.DBF");
    EXPECT_EQ(r.status(), c.status) << c.error;
    EXPECT_EQ(r.message(), std::string("appending to T.DBF: ") + std::strerror(c.error));
  }
}

TEST(FailureKind, RefusedLocks) {
  struct Case {
    int error;
    LockAttempt attempt;
  };
  const Case cases[] = {{EACCES, LockAttempt::kConflict}, {EAGAIN, LockAttempt::kConflict},
                        {ENOLCK, LockAttempt::kFailed},   {EBADF, LockAttempt::kFailed},
                        {EINVAL, LockAttempt::kFailed}};
  for (const Case& c : cases) EXPECT_EQ(dbf::LockFailure(c.error), c.attempt) << c.error;

  dbf_test::TempFolder dir;
  const std::string path = dir / "LOCKS.BIN";
  dbf_test::WriteFile(path, "x");
  int a = open(path.c_str(), O_RDWR), b = open(path.c_str(), O_RDWR);
  EXPECT_EQ(dbf::TryLockOnce(a, 100, 1, dbf::LockKind::kExclusive), LockAttempt::kGranted);
  EXPECT_EQ(dbf::TryLockOnce(b, 100, 1, dbf::LockKind::kShared), LockAttempt::kConflict);
  EXPECT_EQ(dbf::TryLockOnce(-1, 100, 1, dbf::LockKind::kShared), LockAttempt::kFailed);
  close(a);
  close(b);
}

TEST(FailureKind, OnlyATableHeldElsewhereSetsTheNetworkErrorFlag) {
  dbf_test::TempFolder dir;
  const std::string path = dir / "PROJECT.DBF";
  dbf::Engine holder, e;
  ASSERT_TRUE(holder.Create(path, {{"CPROJECT", 'C', 10, 0}}));
  ASSERT_TRUE(holder.Use(path, "SET", dbf::Share::kExclusive));
  dbf::Result held = e.Use(path, "SET", dbf::Share::kShared);
  EXPECT_EQ(held.status(), Status::kHeldElsewhere);
  EXPECT_TRUE(e.NETERR());
  holder.CloseAll();

  dbf_test::WriteFile(path, std::string(10, 'x'));
  dbf::Result damaged = e.Use(path, "SET", dbf::Share::kShared);
  EXPECT_EQ(damaged.status(), Status::kDamaged);
  EXPECT_EQ(damaged.message(), path + " is damaged: shorter than a table header");
  EXPECT_FALSE(e.NETERR());
}

}  // namespace
