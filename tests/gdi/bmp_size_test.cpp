// Pictures whose header claims a huge size: refused from the header and the file's length,
// before any pixel is allocated, and an allocation that fails is the picture's error.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/gdi/gdi.h"
#include "tests/gdi/bmp_layout.h"

namespace gdi {
namespace {

using testing::BmpLayout;
using testing::Build;
using testing::ClaimsRle8;

// The 58-byte file: a 24-bit header and one row's worth of four bytes.
BmpLayout Claims24(int32_t w, int32_t h) {
  BmpLayout s;
  s.width = w;
  s.height = h;
  s.pixels = {1, 2, 3, 0};
  return s;
}

struct SizeCase {
  const char* name;
  BmpLayout layout;
  rt::Code want;
};

// Bytes of address space in use now.
uint64_t AddressSpace() {
  uint64_t pages = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

// Runs the cases where no more than `spare` bytes can be allocated; prints each wrong result
// and exits with their number.
[[noreturn]] void ReadUnderLimit(const std::vector<SizeCase>& cases, uint64_t spare) {
  std::vector<std::vector<uint8_t>> files;
  for (const SizeCase& c : cases) files.push_back(Build(c.layout));
  const rlimit limit{AddressSpace() + spare, RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(100);
  int wrong = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const rt::StatusOr<HBITMAP> r = ReadBmp(files[i]);
    if (r.status().code() != cases[i].want || r.value_or(0) != 0) {
      std::fprintf(stderr, "%s: error %d\n", cases[i].name, static_cast<int>(r.status().code()));
      ++wrong;
    }
  }
  _exit(wrong);
}

TEST(BmpSizeDeathTest, HugeClaimsAreRefusedBeforeAnyPixelIsAllocated) {
  // 32 MiB to spare: every bitmap below needs more, so only a check before the allocation
  // gives the expected error.
  const std::vector<SizeCase> cases = {
      {"24-bit 16384 x 16384 in 58 bytes", Claims24(16384, 16384), rt::Code::kTooLarge},
      {"24-bit top-down 16384 x 16384", Claims24(16384, -16384), rt::Code::kTooLarge},
      {"RLE8 16384 x 16384 in 1 KB", ClaimsRle8(16384, 16384), rt::Code::kTooLarge},
      {"one pixel past the limit", Claims24((1 << 25) + 1, 1), rt::Code::kTooLarge},
      {"24-bit 4096 x 4096 in 58 bytes", Claims24(4096, 4096), rt::Code::kTruncated},
      {"at the limit in 58 bytes", Claims24(1 << 25, 1), rt::Code::kTruncated},
      {"RLE8 4096 x 4096 without the memory", ClaimsRle8(4096, 4096), rt::Code::kNoMemory},
  };
  EXPECT_EXIT(ReadUnderLimit(cases, 32u << 20), ::testing::ExitedWithCode(0), "");
}

TEST(BmpSizeTest, AnRlePictureInRangeIsReadWhateverItsFileLength) {
  rt::StatusOr<HBITMAP> r = ReadBmp(Build(ClaimsRle8(2048, 2048)));
  ASSERT_EQ(r.status().code(), rt::Code::kOk);
  const PixelView v = GetBitmapPixels(r.value_or(0));
  EXPECT_EQ(v.width, 2048);
  EXPECT_EQ(v.Row(2047)[0] & 0xFFFFFF, 0xFF0000u);  // the first run, on the bottom row
  EXPECT_EQ(v.Row(0)[0] & 0xFFFFFF, 0u);             // never reached: black
  DeleteObject(r.value_or(0));
}

TEST(BmpSizeTest, AFileLongerThanAnyPictureIsNotReadIn) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tintara-long-" + std::to_string(getpid()) + ".bmp");
  {
    std::ofstream out(path, std::ios::binary);
    const std::vector<uint8_t> head = Build(Claims24(4096, 4096));
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  }
  // Sparse: no disk is used for the length.
  std::filesystem::resize_file(path, (uint64_t{4} << 30) + 1);
  EXPECT_EQ(LoadBmpFile(path.string()).status().code(), rt::Code::kTooLarge);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace gdi
