#include "platform/gdi/pixel_runs.h"

#include <cstring>

namespace gdi {

// One clone per vector width, picked when the program loads.
#define TINTARA_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
// Runs of a row's length are store-bound: four vector stores a turn keep the store unit busy
// where one a turn leaves it waiting on the loop. The loop stays a loop, not a library call
// (which may take the string instructions, slower here for rows of a few kilobytes).
#define TINTARA_UNROLLED _Pragma("GCC unroll 4")
#define TINTARA_NOT_A_CALL __attribute__((optimize("no-tree-loop-distribute-patterns")))

TINTARA_PIXEL_LOOP TINTARA_NOT_A_CALL void FillPixels(uint32_t* out, size_t n, uint32_t value) {
  TINTARA_UNROLLED
  for (size_t i = 0; i < n; ++i) out[i] = value;
}

TINTARA_PIXEL_LOOP TINTARA_NOT_A_CALL void CopyPixels(uint32_t* __restrict out,
                                                      const uint32_t* __restrict in, size_t n) {
  TINTARA_UNROLLED
  for (size_t i = 0; i < n; ++i) out[i] = in[i];
}

namespace {

// Eight pixels in one store: one vector of the AVX2 clone, two of the default one.
using Eight = uint32_t __attribute__((vector_size(32)));

using Four = uint32_t __attribute__((vector_size(16)));

inline void Store8(uint32_t* at, Eight pixels) { std::memcpy(at, &pixels, sizeof pixels); }
inline void Store4(uint32_t* at, Four pixels) { std::memcpy(at, &pixels, sizeof pixels); }

}  // namespace

TINTARA_PIXEL_LOOP void WriteRuns(uint32_t* out, const int32_t* ends, const uint32_t* colours,
                                  size_t n) {
  constexpr int32_t kVector = 8;
  const int32_t total = n ? ends[n - 1] : 0;
  int32_t at = 0;
  size_t i = 0;
  // While a run starts a vector or more before the end, its first stores stay inside.
  for (; i < n && at + kVector <= total; ++i) {
    const uint32_t c = colours[i];
    const int32_t end = ends[i];
    if (end - at <= 4) {
      // Most runs of a wide ramp: a half store straddles a cache line half as often.
      Store4(out + at, Four{} + c);
    } else if (end - at <= kVector) {
      Store4(out + at, Four{} + c);
      Store4(out + end - 4, Four{} + c);
    } else {
      // Whole vectors, the last one ending where the run ends.
      const Eight colour = Eight{} + c;
      for (int32_t p = at; p + kVector < end; p += kVector) Store8(out + p, colour);
      Store8(out + end - kVector, colour);
    }
    at = end;
  }
  for (; i < n; ++i)
    for (; at < ends[i]; ++at) out[at] = colours[i];
}

TINTARA_PIXEL_LOOP void CopyColorsKeepingByte3(uint32_t* out, const uint32_t* colors,
                                               size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = (out[i] & 0xFF000000u) | colors[i];
}

TINTARA_PIXEL_LOOP void CopyOpaque(uint32_t* __restrict out, const uint32_t* __restrict in,
                                   size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = in[i] | 0xFF000000u;
}

TINTARA_PIXEL_LOOP void CopyReversed(uint32_t* __restrict out, const uint32_t* __restrict in,
                                     size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = in[n - 1 - i];
}

}  // namespace gdi
