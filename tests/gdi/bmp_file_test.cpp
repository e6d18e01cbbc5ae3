// What the reader says of a picture path that holds no picture file: it tells a missing file
// from a folder, a pipe or a device, and never blocks on a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/gdi/gdi.h"
#include "tests/gdi/canvas.h"

namespace gdi {
namespace {

namespace fs = std::filesystem;

class BmpFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tintara-bmpfile-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    testing::Canvas c(2, 2);
    ASSERT_EQ(SaveBmpFile(Path("good.bmp"), c.bitmap(), 24).code(), rt::Code::kOk);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // LoadBmpFile on another thread; a read that blocks on a pipe is let go by opening the pipe's
  // other end, and counts as a failure.
  rt::StatusOr<HBITMAP> LoadWithoutBlocking(const std::string& path, const std::string& fifo = "") {
    auto read = std::async(std::launch::async, [path] { return LoadBmpFile(path); });
    if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      ADD_FAILURE() << path << ": the read blocks";
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    return read.get();
  }

  fs::path dir_;
};

TEST_F(BmpFileTest, EachKindOfPathIsToldForWhatItIs) {
  fs::create_directory(dir_ / "folder.bmp");
  ASSERT_EQ(::mkfifo(Path("pipe.bmp").c_str(), 0644), 0);
  fs::create_symlink(dir_ / "good.bmp", dir_ / "link.bmp");
  fs::create_symlink(dir_ / "pipe.bmp", dir_ / "pipelink.bmp");
  struct Case {
    const char* path;
    rt::Code error;
  };
  const Case cases[] = {
      {"good.bmp", rt::Code::kOk},
      {"link.bmp", rt::Code::kOk},  // a picture reached through a link is read
      {"none.bmp", rt::Code::kNotFound},
      {"none/inner.bmp", rt::Code::kNotFound},
      {"good.bmp/inner.bmp", rt::Code::kNotFound},  // a file where a folder should be
      {"folder.bmp", rt::Code::kNotAFile},
      {"pipe.bmp", rt::Code::kNotAFile},
      {"pipelink.bmp", rt::Code::kNotAFile},
      {"/dev/zero", rt::Code::kNotAFile},
  };
  for (const Case& c : cases) {
    const std::string path = c.path[0] == '/' ? c.path : Path(c.path);
    const rt::StatusOr<HBITMAP> r = LoadWithoutBlocking(path, Path("pipe.bmp"));
    EXPECT_EQ(r.status().code(), c.error) << c.path;
    EXPECT_EQ(r.value_or(0) != 0, c.error == rt::Code::kOk) << c.path;
    DeleteObject(r.value_or(0));
  }
}

TEST_F(BmpFileTest, AFileThatMayNotBeReadIsNotAllowed) {
  fs::permissions(Path("good.bmp"), fs::perms::none);
  // Read by a child that is not root (root reads every file), which answers with the error.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(100);
    ::_exit(static_cast<int>(LoadBmpFile(Path("good.bmp")).status().code()));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(rt::Code::kAccessDenied));
}

}  // namespace
}  // namespace gdi
