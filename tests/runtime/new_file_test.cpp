// A new file of a shared folder: written beside its target under a name nobody can guess,
// never through a link, then renamed into place keeping who may use the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/runtime/new_file.h"
#include "tests/dbf/temp_folder.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

class NewFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(dir_ / "other"); }
  dbf_test::TempFolder folder_;
  const fs::path& dir_ = folder_.path();
};

TEST_F(NewFileTest, ReplacesTheTargetWholeAndLeavesNothingBeside) {
  const fs::path target = dir_ / "RGB.bmp";
  std::ofstream(target) << "the older file";
  chmod(target.c_str(), 0640);
  ASSERT_EQ(ReplaceFile(target, "the new content"), 0);
  EXPECT_EQ(Read(target), "the new content");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640)) << "as open to the others as it was";
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"RGB.bmp", "other"}));
  // A new target takes the folder's usual permissions.
  ASSERT_EQ(ReplaceFile(dir_ / "NEW.DBF", "x"), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(dir_ / "NEW.DBF").permissions(), fs::perms(0666 & ~mask));
}

TEST_F(NewFileTest, ALinkAtTheTargetIsReplacedNeverFollowed) {
  const fs::path victim = dir_ / "other" / "victim";
  const fs::path target = dir_ / "RGB.bmp";
  for (bool victim_exists : {true, false}) {
    SCOPED_TRACE(victim_exists ? "a link to a file" : "a link to nowhere");
    fs::remove(target);
    fs::remove(victim);
    if (victim_exists) std::ofstream(victim) << "someone's file";
    fs::create_symlink(victim, target);
    ASSERT_EQ(ReplaceFile(target, "snapshot"), 0);
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(Read(target), "snapshot");
    if (victim_exists) {
      EXPECT_EQ(Read(victim), "someone's file");
    } else {
      EXPECT_FALSE(fs::exists(victim));
    }
  }
}

TEST_F(NewFileTest, AFailedWriteLeavesTheTargetAsItWas) {
  const fs::path target = dir_ / "missing" / "RGB.bmp";
  EXPECT_EQ(ReplaceFile(target, "x"), ENOENT);
  std::ofstream(dir_ / "T.DBF") << "old";
  {
    std::optional<NewFile> file = NewFile::Beside(dir_ / "T.DBF");
    ASSERT_TRUE(file);
    ASSERT_EQ(write(file->fd(), "new", 3), 3);
    EXPECT_EQ(file->path().parent_path(), dir_);
    EXPECT_EQ(Names(dir_).size(), 3u);
    // Never put in place: the file goes again.
  }
  EXPECT_EQ(Read(dir_ / "T.DBF"), "old");
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"T.DBF", "other"}));
}

TEST_F(NewFileTest, EachNewFileHasANameOfItsOwnAndLeftoversGo) {
  const fs::path target = dir_ / "PROJECT.DBF";
  std::optional<NewFile> a = NewFile::Beside(target);
  {
    std::optional<NewFile> b = NewFile::Beside(target);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->path(), b->path());
  }
  // Files of a program killed before it put them in place; others of like names stay.
  const std::string left = a->path().filename().string();
  close(a->Release());
  std::ofstream(dir_ / "PROJECT.DBF.keep") << "x";
  std::ofstream(dir_ / "PROJECT.CDX") << "x";
  RemoveLeftovers(target);
  EXPECT_FALSE(fs::exists(dir_ / left));
  EXPECT_TRUE(fs::exists(dir_ / "PROJECT.DBF.keep"));
  EXPECT_TRUE(fs::exists(dir_ / "PROJECT.CDX"));
}

TEST_F(NewFileTest, CreateExclusiveNeverOpensWhatIsThere) {
  const fs::path path = dir_ / "PROJECT.CDX";
  fs::create_symlink(dir_ / "other" / "nowhere", path);
  EXPECT_LT(CreateExclusive(path), 0);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_FALSE(fs::exists(dir_ / "other" / "nowhere"));
  fs::remove(path);
  const int fd = CreateExclusive(path);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_LT(CreateExclusive(path), 0);
}

}  // namespace
}  // namespace rt
