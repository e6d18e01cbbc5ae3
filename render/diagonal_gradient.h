#pragma once
// The diagonal gradient painter: bands along the diagonals (pixels whose row and column add up
// to one number), each laid over what the device context showed before.
#include <optional>

#include "platform/gdi/gdi.h"
#include "render/band.h"

namespace render {

// Lays the bands along the diagonal indices 0 .. (nBottom - nTop) + (nRight - nLeft), each band
// its fraction of that span from where the last ended; lDiagDir true or nil starts at the
// top-left corner, false at the top-right.
void DGRADFILL(gdi::HDC hDC, double nTop, double nLeft, double nBottom, double nRight,
               const std::optional<Grad>& aGrad, std::optional<bool> lDiagDir = std::nullopt);

// One band over the diagonal indices nStart .. nEnd - 1 of aRect, from nClr1 toward nClr2.
// A nil direction means true. Nothing at all happens when nEnd <= nStart.
void DIAGONALGRADIENT(gdi::HDC hDC, const Values& aRect, double nClr1, double nClr2,
                      std::optional<bool> lDiagDir = std::nullopt, double nStart = 0,
                      double nEnd = 0);

// The worker behind DIAGONALGRADIENT.
void DiagonalLineFill(gdi::HDC hDC, const gdi::RECT& rect, gdi::COLORREF clr1,
                      gdi::COLORREF clr2, bool direction, int32_t nStart, int32_t nEnd);

}  // namespace render
