#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/files.h"
#include "platform/runtime/program.h"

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

TEST(ProgramTest, FolderOfTheExecutableAndUser) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(folder + "runtime_tests"));
  EXPECT_FALSE(UserName().empty());
}

}  // namespace
}  // namespace rt
