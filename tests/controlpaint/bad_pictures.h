#pragma once
// A picture of the picture folder that is there but holds no picture, of each kind a user may
// meet, with the words its alert says in place of a missing file's "does not exist".
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/gdi/bmp_layout.h"

namespace controlpaint_test {

struct BadPicture {
  const char* kind;
  std::function<void(const std::filesystem::path&)> make;
  const char* words;
};

// For gtest: the kind names the case.
inline void PrintTo(const BadPicture& bad, std::ostream* os) { *os << bad.kind; }
inline std::string TestName(const BadPicture& bad) {
  std::string name;
  for (const char* c = bad.kind; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<BadPicture> BadPictures() {
  gdi::testing::BmpLayout cut;  // 100 x 100 of 24 bits with one pixel's bytes
  cut.width = 100;
  cut.height = 100;
  cut.pixels = {1, 2, 3, 0};
  gdi::testing::BmpLayout jpeg;  // a BMP header over JPEG data, a variant the reader leaves out
  jpeg.width = 2;
  jpeg.height = 2;
  jpeg.compression = 4;
  jpeg.pixels = {0xFF, 0xD8, 0xFF, 0xD9};
  return {
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "is not a file"},
      // Opened so that it blocked, a pipe would hang the program in its paint.
      {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is not a file"},
      {"text", [](const std::filesystem::path& p) { std::ofstream(p) << "no picture here"; }, "is damaged"},
      {"cut short", [cut](const std::filesystem::path& p) { WriteBytes(p, gdi::testing::Build(cut)); }, "is damaged"},
      {"a huge claim",
       [](const std::filesystem::path& p) { WriteBytes(p, gdi::testing::Build(gdi::testing::ClaimsRle8(16384, 16384))); },
       "is too large"},
      {"another format", [jpeg](const std::filesystem::path& p) { WriteBytes(p, gdi::testing::Build(jpeg)); },
       "is in a picture format that can't be read"},
  };
}

}  // namespace controlpaint_test
