#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/runtime/program.h"
#include "tests/tableaccess/child_process.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tintara-files-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::create_directory(dir_ / "SYSTEM");
    Touch(dir_ / "SYSTEM" / "paint.bmp");
    Touch(dir_ / "SYSTEM" / "Logo.bmp");
    Touch(dir_ / "SYSTEM" / "LOGO.BMP");
  }
  void TearDown() override { fs::remove_all(dir_); }
  static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
  fs::path dir_;
};

TEST_F(FilesTest, ResolvesEachComponentIgnoringCase) {
  const std::string base = dir_.string();
  EXPECT_EQ(ResolvePath(base + "/system/Paint.Bmp"), dir_ / "SYSTEM" / "paint.bmp");
  EXPECT_EQ(ResolvePath(base + "\\SYSTEM\\PAINT.BMP"), dir_ / "SYSTEM" / "paint.bmp");
  // An exact match wins over another spelling of the same name.
  EXPECT_EQ(ResolvePath(base + "/SYSTEM/Logo.bmp"), dir_ / "SYSTEM" / "Logo.bmp");
  EXPECT_EQ(ResolvePath(base + "/SYSTEM/LOGO.BMP"), dir_ / "SYSTEM" / "LOGO.BMP");
  // A new file keeps its spelling under the folder found.
  EXPECT_EQ(ResolvePath(base + "/System/RGB.bmp"), dir_ / "SYSTEM" / "RGB.bmp");
}

TEST_F(FilesTest, FileAndFerase) {
  const std::string spelled = dir_.string() + "\\System\\PAINT.Bmp";
  EXPECT_TRUE(FILE(spelled));
  EXPECT_FALSE(FILE(dir_.string() + "/SYSTEM/missing.bmp"));
  EXPECT_FALSE(FILE(dir_.string() + "/SYSTEM"));  // a folder is not a file
  // ... but it is there: what is no file is told as what it is, never as missing.
  EXPECT_TRUE(PathExists(dir_.string() + "/system"));
  EXPECT_TRUE(PathExists(spelled));
  EXPECT_FALSE(PathExists(dir_.string() + "/SYSTEM/missing.bmp"));
  EXPECT_EQ(FERASE(spelled), 0);
  EXPECT_FALSE(FILE(spelled));
  EXPECT_EQ(FERASE(spelled), -1);
}

TEST_F(FilesTest, FolderRefusalSaysWhatStandsInTheWayAndForWhom) {
  const std::string base = dir_.string() + "/";
  chmod(dir_.c_str(), 0755);  // mkdtemp's folder is its owner's alone
  fs::create_directory(dir_ / "closed");
  fs::create_directory(dir_ / "closed" / "inner");
  fs::create_directory(dir_ / "readonly");
  fs::create_directory(dir_ / "mounted");
  chmod((dir_ / "closed").c_str(), 0);
  chmod((dir_ / "readonly").c_str(), 0555);
  chmod((dir_ / "SYSTEM").c_str(), 0777);
  const std::string user = geteuid() == 0 ? "nobody" : UserName();
  struct Case {
    const char* name;
    std::string folder;
    FolderUse use;
    std::string told;
  };
  const Case cases[] = {
      {"a folder to write in", base + "SYSTEM/", FolderUse::kCreateIn, ""},
      {"spelled in another case", base + "system/", FolderUse::kCreateIn, ""},
      {"missing", base + "gone/", FolderUse::kLookInto, "The folder " + base + "gone/ does not exist."},
      {"a file", base + "SYSTEM/Logo.bmp", FolderUse::kLookInto,
       "The folder " + base + "SYSTEM/Logo.bmp is not a folder."},
      {"no permission at all", base + "closed/", FolderUse::kLookInto,
       "The folder " + base + "closed/ cannot be read by user " + user + "."},
      {"inside a closed folder", base + "closed/inner/", FolderUse::kLookInto,
       "The folder " + base + "closed/inner/ cannot be reached by user " + user + "."},
      {"read and search only, looked into", base + "readonly/", FolderUse::kLookInto, ""},
      {"read and search only, written", base + "readonly/", FolderUse::kCreateIn,
       "The folder " + base + "readonly/ is not writable by user " + user + "."},
  };
  const std::string got = tableaccess_test::InChild([&] {
    if (std::string why = tableaccess_test::BecomeNobody(); !why.empty()) return why;
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.push_back(std::string(c.name) + ": " + FolderRefusal(c.folder, c.use));
    return tableaccess_test::Lines(lines);
  });
  chmod((dir_ / "closed").c_str(), 0755);
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(std::string(c.name) + ": " + c.told);
  EXPECT_EQ(got, tableaccess_test::Lines(expected));

  // Root too is kept from writing where the file system is read-only.
  const std::string mounted = base + "mounted/";
  const std::string on_mount = tableaccess_test::InChild([&] {
    if (std::string why = tableaccess_test::MountReadOnly(mounted.c_str()); !why.empty()) return "skip: " + why;
    return FolderRefusal(mounted, FolderUse::kLookInto) + "|" + FolderRefusal(mounted, FolderUse::kCreateIn);
  });
  if (on_mount.rfind("skip: ", 0) == 0) GTEST_SKIP() << on_mount;
  EXPECT_EQ(on_mount, "|The folder " + mounted + " is on a read-only file system.");
}

TEST(ProgramTest, FolderOfTheExecutableAndUser) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(folder + "runtime_tests"));
  EXPECT_FALSE(UserName().empty());
}

}  // namespace
}  // namespace rt
