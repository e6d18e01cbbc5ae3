#include "render/gradient_fill.h"

#include <algorithm>

namespace render {

void GRADIENTFILL(gdi::HDC hDC, double nTop, double nLeft, double nBottom, double nRight,
                  const std::optional<Grad>& aGrad, std::optional<bool> lDirect) {
  if (!aGrad || aGrad->empty()) return;
  const bool vertical = lDirect.value_or(true);
  const size_t n = aGrad->size();
  if (vertical) {
    const double extent = nBottom - nTop + 1;
    for (size_t i = 0; i < n; ++i) {
      const Band& band = (*aGrad)[i];
      double last = i + 1 == n ? nBottom : std::min(nBottom, nTop + extent * band.fraction - 1);
      GRADIENT(hDC, Values{nTop, nLeft, last, nRight}, band.from, band.to, true);
      nTop = last + 1;
      if (nTop > nBottom) break;
    }
  } else {
    const double extent = nRight - nLeft + 1;
    for (size_t i = 0; i < n; ++i) {
      const Band& band = (*aGrad)[i];
      double last = i + 1 == n ? nRight : std::min(nRight, nLeft + extent * band.fraction - 1);
      GRADIENT(hDC, Values{nTop, nLeft, nBottom, last}, band.from, band.to, false);
      nLeft = last + 1;
      if (nLeft > nRight) break;
    }
  }
}

}  // namespace render
