#include "render/diagonal_gradient.h"

namespace render {

void DGRADFILL(gdi::HDC hDC, double nTop, double nLeft, double nBottom, double nRight,
               const std::optional<Grad>& aGrad, std::optional<bool> lDiagDir) {
  const bool direction = lDiagDir.value_or(true);
  if (!aGrad || aGrad->empty()) return;
  const double span = (nBottom - nTop) + (nRight - nLeft);
  double end = 0;
  for (const Band& band : *aGrad) {
    const double start = end;
    // The sum keeps its decimals, so adjoining bands meet without a gap.
    end = end + span * band.fraction;
    DIAGONALGRADIENT(hDC, Values{nTop, nLeft, nBottom, nRight}, band.from, band.to, direction,
                     start, end);
  }
}

}  // namespace render
