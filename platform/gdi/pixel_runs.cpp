#include "platform/gdi/pixel_runs.h"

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

TINTARA_PIXEL_LOOP void Fill16(uint16_t* out, size_t n, uint16_t value) {
  for (size_t i = 0; i < n; ++i) out[i] = value;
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
