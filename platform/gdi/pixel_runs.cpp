#include "platform/gdi/pixel_runs.h"

namespace gdi {

// One clone per vector width, picked when the program loads.
#define TINTARA_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))

TINTARA_PIXEL_LOOP void FillPixels(uint32_t* out, size_t n, uint32_t value) {
  for (size_t i = 0; i < n; ++i) out[i] = value;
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
