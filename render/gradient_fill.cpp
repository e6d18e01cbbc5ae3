#include "render/gradient_fill.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/pixel_runs.h"
#include "render/one_row.h"
#include "render/read_args.h"

namespace render {
namespace {

// Calls paint(rect, from, to) for each band in the order GRADIENTFILL paints them.
template <typename Paint>
void LayBands(double nTop, double nLeft, double nBottom, double nRight, const Grad& grad,
              bool vertical, Paint paint) {
  // The bound that moves from band to band (top, or left) and the one it runs to.
  double& first = vertical ? nTop : nLeft;
  const double last = vertical ? nBottom : nRight;
  const double extent = last - first + 1;
  const size_t n = grad.size();
  for (size_t i = 0; i < n; ++i) {
    const Band& band = grad[i];
    const double end = i + 1 == n ? last : std::min(last, first + extent * band.fraction - 1);
    paint(vertical ? Values{nTop, nLeft, end, nRight} : Values{nTop, nLeft, nBottom, end},
          band.from, band.to);
    first = end + 1;
    if (first > last) break;
  }
}

// Every row a horizontal gradient covers is the same row: the bands are painted, in their order
// and through GRADIENT, into one row of the target's width, which is then copied into each row
// of the target in one pass. Only the columns some band painted are copied; the others keep
// what each row held. False when this does not apply (and nothing is painted).
template <typename Lay>
bool PaintOneRowAndCopy(gdi::HDC hDC, double nTop, double nBottom, Lay lay) {
  const gdi::PixelView target = gdi::GetDCPixels(hDC);
  if (!target.bits) return false;
  const int top = std::max(rt::ToInt32(nTop), 0);
  const int bottom = std::min(rt::ToInt32(nBottom), target.height);
  if (bottom - top < 2) return false;  // one row or none: nothing to copy
  internal::OneRow one(target.width);
  if (!one.dc()) return false;
  // A line's fill writes 0 into the fourth byte, so a column still holding this mark after the
  // bands is one no band painted.
  constexpr uint32_t kUnpainted = 0xFF000000u;
  gdi::FillPixels(gdi::GetDCPixels(one.dc()).Row(0), static_cast<size_t>(target.width),
                  kUnpainted);
  lay([&](const Values& rect, double from, double to) {
    GRADIENT(one.dc(), Values{0, rect[1], 1, rect[3]}, from, to, false);
  });
  const uint32_t* row = gdi::GetDCPixels(one.dc()).Row(0);
  struct Span {
    int from, to;
  };
  std::vector<Span> spans;
  for (int x = 0; x < target.width; ++x) {
    if (row[x] >> 24) continue;  // still marked
    if (spans.empty() || spans.back().to != x) spans.push_back({x, x});
    spans.back().to = x + 1;
  }
  for (int y = top; y < bottom; ++y)
    for (const Span& s : spans)
      gdi::CopyPixels(target.Row(y) + s.from, row + s.from, static_cast<size_t>(s.to - s.from));
  return true;
}

}  // namespace

void GRADIENTFILL(gdi::HDC hDC, double nTop, double nLeft, double nBottom, double nRight,
                  const std::optional<Grad>& aGrad, std::optional<bool> lDirect) {
  if (!aGrad || aGrad->empty()) return;
  const bool vertical = lDirect.value_or(true);
  const auto lay = [&](auto paint) {
    LayBands(nTop, nLeft, nBottom, nRight, *aGrad, vertical, paint);
  };
  if (!vertical && PaintOneRowAndCopy(hDC, nTop, nBottom, lay)) return;
  lay([&](const Values& rect, double from, double to) {
    GRADIENT(hDC, rect, from, to, vertical);
  });
}

}  // namespace render
