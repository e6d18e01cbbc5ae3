#include <algorithm>

#include "platform/runtime/num.h"
#include "render/diagonal_gradient.h"
#include "render/diagonal_rows.h"
#include "render/one_row.h"
#include "render/read_args.h"

namespace render {
namespace {

// Calls paint(band, start, end) for each band in the order DGRADFILL paints them, with the
// diagonal indices it passes.
template <typename Paint>
void LayBands(const Grad& grad, double span, Paint paint) {
  double end = 0;
  for (const Band& band : grad) {
    const double start = end;
    // The sum keeps its decimals, so adjoining bands meet without a gap.
    end = end + span * band.fraction;
    paint(band, start, end);
  }
}

// One past the last diagonal some band paints: bands paint 0 .. that - 1 and no other. Each
// band paints its start .. end - 1 as DIAGONALGRADIENT reads them, and starts where the last
// ended, the first at 0: so below the largest end, every index of 0 or more lies in some band,
// in the last band whose range rose past it.
int64_t PaintedEnd(const Grad& grad, double span) {
  int64_t most = 0;
  LayBands(grad, span, [&](const Band&, double, double end) {
    most = std::max<int64_t>(most, rt::ToInt32(end));
  });
  return most;
}

// Each diagonal has one colour, so every row of the area is a run of one row that holds each
// diagonal once: the bands are painted, in their order and through DIAGONALGRADIENT, into that
// row (diagonal d at column d, or mirrored as the direction has it), and each row of the target
// takes its run of it in one pass, where band by band each band was a pass. Only the diagonals
// some band painted are written. False when this does not apply (and nothing is painted).
bool PaintOneRowAndCopy(gdi::HDC hDC, const Values& aRect, const Grad& grad, bool direction,
                        double span) {
  const gdi::RECT rect = internal::ReadRect(aRect);
  const int64_t W = rect.right, H = rect.bottom;
  if (W < 1 || H < 1 || W * H > gdi::kMaxPixels || !internal::PaintsInPlace(hDC, rect))
    return false;
  bool zero_byte3 = false;
  const gdi::PixelView target = gdi::GetDCColourPixels(hDC, &zero_byte3);
  if (!target.bits) return false;
  const int64_t painted = std::min(PaintedEnd(grad, span), W + H - 1);
  if (painted <= 0) return false;
  // Its width is at most W * H, so it fits.
  internal::OneRow one(static_cast<int>(W + H - 1));
  if (!one.dc()) return false;
  LayBands(grad, span, [&](const Band& band, double start, double end) {
    DIAGONALGRADIENT(one.dc(), Values{0, 0, 1, static_cast<double>(W + H - 1)}, band.from,
                     band.to, direction, start, end);
  });
  // Column j of the row holds diagonal j, or H + W - 2 - j.
  const uint32_t* row = gdi::GetDCColourPixels(one.dc(), nullptr).Row(0);
  internal::WriteDiagonals(target, zero_byte3, W, H, direction, 0, painted - 1, row,
                           direction ? 0 : W + H - 2);
  return true;
}

}  // namespace

void DGRADFILL(gdi::HDC hDC, double nTop, double nLeft, double nBottom, double nRight,
               const std::optional<Grad>& aGrad, std::optional<bool> lDiagDir) {
  const bool direction = lDiagDir.value_or(true);
  if (!aGrad || aGrad->empty()) return;
  const double span = (nBottom - nTop) + (nRight - nLeft);
  const Values rect{nTop, nLeft, nBottom, nRight};
  if (PaintOneRowAndCopy(hDC, rect, *aGrad, direction, span)) return;
  LayBands(*aGrad, span, [&](const Band& band, double start, double end) {
    DIAGONALGRADIENT(hDC, rect, band.from, band.to, direction, start, end);
  });
}

}  // namespace render
