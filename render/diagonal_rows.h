#pragma once
// How a diagonal gradient's colours, one per diagonal, reach the rows of its area. For the
// painters' own files only.
#include <cstdint>

#include "platform/gdi/gdi.h"

namespace render::internal {

// Gives each pixel of `out` in the W x H area at its origin whose diagonal d (by direction) lies
// in dlo .. dhi the colours of colours[direction ? d - origin : origin - d]: along a row those
// are one run of the array. Byte 3 of each pixel keeps what it held; where it is known to hold
// 0 (zero_byte3), whole pixels are written, the same bytes without reading each pixel first.
void WriteDiagonals(const gdi::PixelView& out, bool zero_byte3, int64_t W, int64_t H,
                    bool direction, int64_t dlo, int64_t dhi, const uint32_t* colours,
                    int64_t origin);

}  // namespace render::internal
