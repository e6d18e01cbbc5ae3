#include <cstdint>

#include "render/gradient_fill.h"
#include "render/read_args.h"

namespace render {

void GRADIENT(gdi::HDC hDC, const Values& aRect, double nClr1, double nClr2, bool lDirect) {
  GradientBandFill(hDC, internal::ReadRect(aRect), internal::ReadColor(nClr1),
                   internal::ReadColor(nClr2), lDirect);
}

void GradientBandFill(gdi::HDC hDC, const gdi::RECT& rect, gdi::COLORREF clr1,
                      gdi::COLORREF clr2, bool vertical) {
  const int32_t first = vertical ? rect.top : rect.left;
  const int32_t last = vertical ? rect.bottom : rect.right;
  // Positions along the direction are 16-bit: the band must lie within 0 .. 65535.
  const uint16_t n = static_cast<uint16_t>(static_cast<uint16_t>(last) -
                                           static_cast<uint16_t>(first));
  if (last < first || n == 0) return;

  int32_t acc[3], step[3];
  for (int c = 0; c < 3; ++c) {
    int32_t from = (clr1 >> (8 * c)) & 0xFF, to = (clr2 >> (8 * c)) & 0xFF;
    step[c] = (to - from) * 256 / n;
    acc[c] = from * 256;
  }
  auto color = [&] {
    return static_cast<gdi::COLORREF>(acc[0] / 256) |
           (static_cast<gdi::COLORREF>(acc[1] / 256) << 8) |
           (static_cast<gdi::COLORREF>(acc[2] / 256) << 16);
  };
  auto fill = [&](gdi::HBRUSH brush, int from_line, int to_line) {
    gdi::RECT r = vertical ? gdi::RECT{rect.left, from_line, rect.right, to_line + 1}
                           : gdi::RECT{from_line, rect.top, to_line + 1, rect.bottom};
    gdi::FillRect(hDC, &r, brush);
  };

  // Step k fills lines p to q; the next step paints q again. Filling q only where no next step
  // paints it (the last step, a next brush that could not be made) gives the same pixels for
  // half the writes.
  auto p_of = [&](uint16_t k) { return static_cast<uint16_t>(static_cast<uint16_t>(first) + k); };
  auto q_of = [&](uint16_t k) {
    return k + 1 == n ? static_cast<uint16_t>(last) : static_cast<uint16_t>(p_of(k) + 1);
  };
  gdi::HBRUSH brush = gdi::CreateSolidBrush(color());
  for (uint16_t k = 0; k < n; ++k) {
    const uint16_t p = p_of(k), q = q_of(k);
    const bool paints = q >= p;  // a line past 65535 wraps to an empty fill
    if (brush && paints) fill(brush, p, p);
    for (int c = 0; c < 3; ++c) acc[c] += step[c];
    gdi::HBRUSH next = k + 1 < n ? gdi::CreateSolidBrush(color()) : 0;
    const bool next_paints_q = next && q_of(k + 1) >= p_of(k + 1) && p_of(k + 1) == q;
    if (brush && paints && q > p && !next_paints_q) fill(brush, p + 1, q);
    if (brush) gdi::DeleteObject(brush);
    brush = next;
  }
}

}  // namespace render
