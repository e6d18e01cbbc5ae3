#pragma once
// The program icon FAVORITE as PNG data, one image a size; the build draws and writes it.
#include <cstddef>

namespace res {

struct FavoriteIconImage {
  int size;  // pixels, square
  const unsigned char* png;
  std::size_t length;
};

extern const FavoriteIconImage kFavoriteIconImages[];
extern const int kFavoriteIconImageCount;

}  // namespace res
