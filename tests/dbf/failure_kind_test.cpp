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
using rt::Code;
using rt::Status;

TEST(FailureKind, RefusedOpens) {
  struct Case {
    int error;
    bool readable;  // a read-only open of the file works
    Code status;
  };
  const Case cases[] = {
      {EACCES, false, Code::kAccessDenied}, {EPERM, false, Code::kAccessDenied},
      {EACCES, true, Code::kReadOnly},      {EPERM, true, Code::kReadOnly},
      {EROFS, true, Code::kReadOnly},       {ENOENT, false, Code::kNotFound},
      {ENOTDIR, false, Code::kNotFound},    {EIO, false, Code::kIoError},
      {EMFILE, false, Code::kIoError},      {EISDIR, false, Code::kIoError},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dbf::OpenFailure(c.error, c.readable), c.status) << c.error << " " << c.readable;
}

TEST(FailureKind, FailedWrites) {
  // A full disk is told as one, never as a lock to try again.
  struct Case {
    int error;
    Code status;
  };
  const Case cases[] = {{ENOSPC, Code::kDiskFull},   {EDQUOT, Code::kDiskFull},
                        {EROFS, Code::kReadOnly},    {EACCES, Code::kAccessDenied},
                        {EPERM, Code::kAccessDenied}, {EIO, Code::kIoError},
                        {EFBIG, Code::kIoError}};
  for (const Case& c : cases) {
    EXPECT_EQ(dbf::WriteFailure(c.error), c.status) << c.error;
    errno = c.error;
    const rt::Status r = dbf::IoError("appending to T.DBF");
    EXPECT_EQ(r.code(), c.status) << c.error;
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
  rt::Status held = e.Use(path, "SET", dbf::Share::kShared);
  EXPECT_EQ(held.code(), Code::kHeldElsewhere);
  EXPECT_TRUE(e.NETERR());
  holder.CloseAll();

  dbf_test::WriteFile(path, std::string(10, 'x'));
  rt::Status damaged = e.Use(path, "SET", dbf::Share::kShared);
  EXPECT_EQ(damaged.code(), Code::kDamaged);
  EXPECT_EQ(damaged.message(), path + " is damaged: shorter than a table header");
  EXPECT_FALSE(e.NETERR());
}

}  // namespace
