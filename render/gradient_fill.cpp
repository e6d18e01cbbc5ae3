#include "render/gradient_fill.h"

#include <algorithm>

namespace render {

void GRADIENTFILL(gdi::HDC hDC, double nTop, double nLeft, double nBottom, double nRight,
                  const std::optional<Grad>& aGrad, std::optional<bool> lDirect) {
  if (!aGrad || aGrad->empty()) return;
  const bool vertical = lDirect.value_or(true);
  // The bound that moves from band to band (top, or left) and the one it runs to.
  double& first = vertical ? nTop : nLeft;
  const double last = vertical ? nBottom : nRight;
  const double extent = last - first + 1;
  const size_t n = aGrad->size();
  for (size_t i = 0; i < n; ++i) {
    const Band& band = (*aGrad)[i];
    const double end = i + 1 == n ? last : std::min(last, first + extent * band.fraction - 1);
    const Values rect =
        vertical ? Values{nTop, nLeft, end, nRight} : Values{nTop, nLeft, nBottom, end};
    GRADIENT(hDC, rect, band.from, band.to, vertical);
    first = end + 1;
    if (first > last) break;
  }
}

}  // namespace render
