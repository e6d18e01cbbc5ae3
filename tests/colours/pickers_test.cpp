#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gdi/gdi.h"
#include "colours/pickers.h"

namespace colours {
namespace {

namespace fs = std::filesystem;

class PickersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wb_pickers_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    sys_ = dir_.string() + "/";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A 4 x 3 picture whose pixel (x, y) is the colour x + 16 y + 1.
  gdi::HBITMAP Picture() {
    const gdi::HBITMAP bmp = gdi::CreateBitmap(4, 3, 1, 32, nullptr);
    const gdi::PixelView px = gdi::GetBitmapPixels(bmp);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) px.Row(y)[x] = gdi::PixelOf(static_cast<gdi::COLORREF>(x + 16 * y + 1));
    return bmp;
  }

  fs::path dir_;
  std::string sys_;
};

TEST_F(PickersTest, ChartPixelReadsTheFileAtControlCoordinates) {
  const gdi::HBITMAP bmp = Picture();
  ASSERT_EQ(gdi::SaveBmpFile(sys_ + "colors.BMP", bmp, 24).code(), rt::Code::kOk);  // any case
  EXPECT_EQ(ChartPixel(sys_, 0, 0), 1);
  EXPECT_EQ(ChartPixel(sys_, 2, 3), 3 + 32 + 1);
  EXPECT_EQ(ChartPixel(sys_, 3, 0), std::nullopt);  // below the picture
  EXPECT_EQ(ChartPixel(sys_, 0, 4), std::nullopt);  // right of it
  EXPECT_EQ(ChartPixel(sys_, -1, 0), std::nullopt);
  gdi::DeleteObject(bmp);
}

TEST_F(PickersTest, ChartPixelOfAMissingOrBrokenFileIsNoColour) {
  EXPECT_EQ(ChartPixel(sys_, 0, 0), std::nullopt);
  std::ofstream(sys_ + "Colors.bmp") << "not a picture";
  EXPECT_EQ(ChartPixel(sys_, 0, 0), std::nullopt);
}

TEST_F(PickersTest, SnapshotIsRenamedIntoPlaceAndPickedFromTheSameImage) {
  std::ofstream(sys_ + "RGB.bmp") << "an older snapshot";
  const gdi::HBITMAP bmp = Picture();
  ASSERT_TRUE(WriteSnapshot(sys_, bmp));
  // Only the snapshot is left in the folder: no temporary file stays behind.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) {
    ++files;
    EXPECT_EQ(e.path().filename(), "RGB.bmp");
  }
  EXPECT_EQ(files, 1);
  const rt::StatusOr<gdi::HBITMAP> back = gdi::LoadBmpFile(sys_ + "RGB.bmp");
  ASSERT_TRUE(back.value_or(0));
  EXPECT_EQ(SnapshotPixel(back.value_or(0), 1, 2), 2 + 16 + 1);
  EXPECT_EQ(SnapshotPixel(bmp, 1, 2), 2 + 16 + 1);
  EXPECT_EQ(SnapshotPixel(bmp, 3, 0), std::nullopt);
  EXPECT_EQ(SnapshotPixel(0, 0, 0), std::nullopt);
  gdi::DeleteObject(back.value_or(0));
  gdi::DeleteObject(bmp);
}

TEST_F(PickersTest, SnapshotIsNeverWrittenThroughALinkPlantedInTheFolder) {
  // Another user of the shared folder plants links where the snapshot is written: at the name
  // a temporary file took before (the process id told it) and at the snapshot's own.
  const fs::path victim = dir_ / "victim";
  const fs::path own = dir_ / "own";
  std::ofstream(victim) << "someone's file";
  std::ofstream(own) << "another file of someone's";
  fs::create_symlink(victim, dir_ / ("RGB.bmp.tmp" + std::to_string(::getpid())));
  fs::create_symlink(own, dir_ / "RGB.bmp");
  const gdi::HBITMAP bmp = Picture();
  ASSERT_TRUE(WriteSnapshot(sys_, bmp));
  std::ifstream v(victim), o(own);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(v), {}), "someone's file");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(o), {}), "another file of someone's");
  EXPECT_FALSE(fs::is_symlink(dir_ / "RGB.bmp")) << "the link itself is replaced";
  const rt::StatusOr<gdi::HBITMAP> back = gdi::LoadBmpFile(sys_ + "RGB.bmp");
  ASSERT_TRUE(back.value_or(0));
  EXPECT_EQ(SnapshotPixel(back.value_or(0), 1, 2), 2 + 16 + 1);
  gdi::DeleteObject(back.value_or(0));
  gdi::DeleteObject(bmp);
}

TEST_F(PickersTest, SnapshotIntoAMissingFolderFails) {
  const gdi::HBITMAP bmp = Picture();
  EXPECT_FALSE(WriteSnapshot(sys_ + "nowhere/", bmp));
  gdi::DeleteObject(bmp);
}

}  // namespace
}  // namespace colours
