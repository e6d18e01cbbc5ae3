#pragma once
// Whole-number square roots of the painters' squared distances. For the painters' own files only.
#include <cstddef>
#include <cstdint>

namespace render::internal {

// The largest r with r * r <= n, for 0 <= n < 2^62.
int64_t FloorSqrt(int64_t n);

// out[i] := (the least r with r * r >= m[i] - minus) - less, many at once: in single precision
// (exact there, and eight to a vector) where every m[i] - minus lies in 0 .. 2^24 - 1, else for
// 0 .. 2^62. The results fit 32 bits.
void CeilSqrts(const int32_t* m, int32_t minus, int32_t less, int32_t* out, size_t n);
void CeilSqrts(const int64_t* m, int64_t minus, int64_t less, int32_t* out, size_t n);

}  // namespace render::internal
