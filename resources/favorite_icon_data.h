#pragma once
// The program icon FAVORITE, one image a size, as the pixels its PNG image decodes to (words
// 0xAARRGGBB, rows from the top): a program shows it without decoding at every start. The
// build draws and writes it.
#include <cstdint>

namespace res {

struct FavoriteIconImage {
  int size;  // pixels, square
  const std::uint32_t* argb;  // size * size
};

extern const FavoriteIconImage kFavoriteIconImages[];
extern const int kFavoriteIconImageCount;

}  // namespace res
