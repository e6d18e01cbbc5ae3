#pragma once
// The raster's inner loops over runs of pixels, built for the widest vector unit the machine
// has. For the raster's and the painters' own use.
#include <cstddef>
#include <cstdint>

namespace gdi {

// n copies of value from out on.
void FillPixels(uint32_t* out, size_t n, uint32_t value);

// out[i] := in[i], for runs that do not overlap.
void CopyPixels(uint32_t* out, const uint32_t* in, size_t n);

// Runs of one colour each from out on: run i is colours[i] and ends before ends[i], the first
// starting at 0 (ends never fall); nothing is written at or past ends[n - 1]. A run starts with
// a store of 8 pixels and the next run writes over what it wrote past its end, so a run of a
// pixel or two costs one store, and only a longer run takes a branch of its own.
void WriteRuns(uint32_t* out, const int32_t* ends, const uint32_t* colours, size_t n);

// out[i] := (out[i] & 0xFF000000) | colors[i]: new colours, each pixel's fourth byte kept.
void CopyColorsKeepingByte3(uint32_t* out, const uint32_t* colors, size_t n);

// out[i] := in[i] | 0xFF000000: pixels copied for a screen that reads the fourth byte as alpha.
void CopyOpaque(uint32_t* out, const uint32_t* in, size_t n);

// out[i] := in[n - 1 - i].
void CopyReversed(uint32_t* out, const uint32_t* in, size_t n);

}  // namespace gdi
