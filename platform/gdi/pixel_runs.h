#pragma once
// The raster's inner loops over runs of pixels, built for the widest vector unit the machine
// has. For the raster's and the painters' own use.
#include <cstddef>
#include <cstdint>

namespace gdi {

// n copies of value from out on.
void FillPixels(uint32_t* out, size_t n, uint32_t value);

// n copies of a 16-bit value (the painters' tables of colour numbers).
void Fill16(uint16_t* out, size_t n, uint16_t value);

// out[i] := (out[i] & 0xFF000000) | colors[i]: new colours, each pixel's fourth byte kept.
void CopyColorsKeepingByte3(uint32_t* out, const uint32_t* colors, size_t n);

// out[i] := in[i] | 0xFF000000: pixels copied for a screen that reads the fourth byte as alpha.
void CopyOpaque(uint32_t* out, const uint32_t* in, size_t n);

// out[i] := in[n - 1 - i].
void CopyReversed(uint32_t* out, const uint32_t* in, size_t n);

}  // namespace gdi
