#pragma once
// The circle gradient painter: the start colour at a centre, blending toward the end colour at
// the radius from the rectangle's corner to its middle, the end colour beyond.
#include <cstdint>
#include <optional>

#include "platform/gdi/gdi.h"
#include "render/band.h"

namespace render {

// Result kinds of CIRCLEGRADIENT.
constexpr int kCirclePatternBrush = 1;
constexpr int kCircleBitmap = 2;
constexpr int kCircleFill = 3;

// Returns the brush (kind 1) or bitmap (kind 2) the caller then owns, or 0 after filling aRect
// on hDC (any other kind). A nil offset or kind reads as 0; a width or height below 1 paints
// nothing and gives 0.
uint32_t CIRCLEGRADIENT(gdi::HDC hDC, const Values& aRect, double startColor, double endColor,
                        std::optional<double> nOffserX = 0.0,
                        std::optional<double> nOffserY = 0.0,
                        std::optional<double> lBrush = double{kCircleFill});

// The worker behind CIRCLEGRADIENT.
uint32_t CirclePixelFill(gdi::HDC hDC, const gdi::RECT& rect, gdi::COLORREF startColor,
                         gdi::COLORREF endColor, int32_t nOffserX, int32_t nOffserY,
                         int32_t kind);

// A circle centre's offset in pixels from a per-cent value over an extent: E / 100 * p for
// p > 0, -1 + E / 100 * p for p < 0, 0 for 0. The decimals stay; the painter truncates.
double PercentOffset(double percent, double extent);

}  // namespace render
