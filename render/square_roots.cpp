#include "render/square_roots.h"

#include <cmath>

namespace render::internal {
namespace {

// Below 2^24 m is exact as a float and its root is rounded correctly: truncated, that is the
// floor of the root, or its ceiling where it rounds up to a whole number. One step up from
// there where m is no square gives the ceiling.
inline int32_t CeilSqrt(int32_t m) {
  const int32_t r = static_cast<int32_t>(std::sqrt(static_cast<float>(m)));
  return r + static_cast<int32_t>(r * r < m);
}

}  // namespace

int64_t FloorSqrt(int64_t n) {
  int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

// One clone per vector width, picked when the program loads.
__attribute__((target_clones("avx2", "default"))) void CeilSqrts(const int32_t* m, int32_t minus,
                                                                 int32_t less, int32_t* out,
                                                                 size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = CeilSqrt(m[i] - minus) - less;
}

void CeilSqrts(const int64_t* m, int64_t minus, int64_t less, int32_t* out, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const int64_t v = m[i] - minus;
    out[i] = static_cast<int32_t>((v > 0 ? FloorSqrt(v - 1) + 1 : 0) - less);
  }
}

}  // namespace render::internal
