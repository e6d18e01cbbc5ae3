#pragma once
// The linear gradient painter: bands of an aGrad array laid over a rectangle, line by line.
#include <optional>

#include "platform/gdi/gdi.h"
#include "render/band.h"

namespace render {

// Lays the bands over the rectangle, both bounds painted along the direction (true or nil:
// top to bottom; false: left to right); the values keep their decimals until GRADIENT reads
// them. Nil or an empty array paints nothing.
void GRADIENTFILL(gdi::HDC hDC, double nTop, double nLeft, double nBottom, double nRight,
                  const std::optional<Grad>& aGrad, std::optional<bool> lDirect = std::nullopt);

// One band over aRect {top, left, bottom, right}; the flag has no default of true.
void GRADIENT(gdi::HDC hDC, const Values& aRect, double nClr1, double nClr2,
              bool lDirect = false);

// The worker: one solid line (or column) per step of an 8.8 fixed-point ramp.
void GradientBandFill(gdi::HDC hDC, const gdi::RECT& rect, gdi::COLORREF clr1,
                      gdi::COLORREF clr2, bool vertical);

// The gradient as a pattern brush 1 pixel wide (vertical) or 1 pixel high (horizontal); nTop
// and nLeft are ignored. The caller deletes the brush.
gdi::HBRUSH GRADIENTBRUSH(gdi::HDC hDC, double nTop, double nLeft, double nWidth,
                          double nHeight, const std::optional<Grad>& aGrad,
                          std::optional<bool> lDirect = std::nullopt);

}  // namespace render
