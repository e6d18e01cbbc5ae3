#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gdi/pixel_runs.h"
#include "render/gradient_fill.h"
#include "render/read_args.h"

namespace render {
namespace {

// The ramp of one band in 8.8 fixed point: step k's channel is (from * 256 + k * step) / 256,
// never negative, so the division is the shift.
struct Ramp {
  int32_t from[3], step[3];

  Ramp(gdi::COLORREF clr1, gdi::COLORREF clr2, uint16_t n) {
    for (int c = 0; c < 3; ++c) {
      const int32_t a = (clr1 >> (8 * c)) & 0xFF, b = (clr2 >> (8 * c)) & 0xFF;
      step[c] = (b - a) * 256 / n;
      from[c] = a * 256;
    }
  }
  gdi::COLORREF Color(int32_t k) const {
    gdi::COLORREF color = 0;
    for (int c = 0; c < 3; ++c) color |= static_cast<gdi::COLORREF>((from[c] + k * step[c]) >> 8) << (8 * c);
    return color;
  }
  uint32_t Pixel(int32_t k) const { return gdi::PixelOf(Color(k)); }
};

// A brush per step, filling lines p to q; the next step paints q again. Filling q only where no
// next step paints it (the last step, a next brush that could not be made) gives the same
// pixels for half the writes.
void PerLine(gdi::HDC hDC, const gdi::RECT& rect, const Ramp& ramp, bool vertical, int32_t first,
             int32_t last, uint16_t n) {
  auto fill = [&](gdi::HBRUSH brush, int from_line, int to_line) {
    gdi::RECT r = vertical ? gdi::RECT{rect.left, from_line, rect.right, to_line + 1}
                           : gdi::RECT{from_line, rect.top, to_line + 1, rect.bottom};
    gdi::FillRect(hDC, &r, brush);
  };
  auto p_of = [&](uint16_t k) { return static_cast<uint16_t>(static_cast<uint16_t>(first) + k); };
  auto q_of = [&](uint16_t k) {
    return k + 1 == n ? static_cast<uint16_t>(last) : static_cast<uint16_t>(p_of(k) + 1);
  };
  gdi::HBRUSH brush = gdi::CreateSolidBrush(ramp.Color(0));
  for (uint16_t k = 0; k < n; ++k) {
    const uint16_t p = p_of(k), q = q_of(k);
    const bool paints = q >= p;  // a line past 65535 wraps to an empty fill
    if (brush && paints) fill(brush, p, p);
    gdi::HBRUSH next = k + 1 < n ? gdi::CreateSolidBrush(ramp.Color(k + 1)) : 0;
    const bool next_paints_q = next && q_of(k + 1) >= p_of(k + 1) && p_of(k + 1) == q;
    if (brush && paints && q > p && !next_paints_q) fill(brush, p + 1, q);
    if (brush) gdi::DeleteObject(brush);
    brush = next;
  }
}

// Line first + k ends with step k's colour, and the last line repeats step n - 1: every line of
// the band is written once, straight into the bitmap. A vertical band fills each line as one run;
// a horizontal band's columns are the same in every row, so its first row is worked out and
// copied to the others.
void InPlace(const gdi::PixelView& v, const gdi::RECT& rect, const Ramp& ramp, bool vertical,
             int32_t first, int32_t last, uint16_t n) {
  const int32_t lines = vertical ? v.height : v.width, across = vertical ? v.width : v.height;
  // A band from before line 0 to line 0 itself paints none of it: its last step's lines wrap
  // to 65535 .. 0, an empty fill.
  const int32_t lo = std::max(first, 0);
  const int32_t hi = first < 0 && last == 0 ? -1 : std::min(last, lines - 1);
  const int32_t from = std::max(vertical ? rect.left : rect.top, 0);
  const int32_t to = std::min(vertical ? rect.right : rect.bottom, across);
  if (lo > hi || from >= to) return;
  auto step_of = [&](int32_t line) { return std::min<int32_t>(line - first, n - 1); };
  if (vertical) {
    for (int32_t y = lo; y <= hi; ++y)
      gdi::FillPixels(v.Row(y) + from, static_cast<size_t>(to - from), ramp.Pixel(step_of(y)));
    return;
  }
  uint32_t* row = v.Row(from);
  for (int32_t x = lo; x <= hi; ++x) row[x] = ramp.Pixel(step_of(x));
  for (int32_t y = from + 1; y < to; ++y)
    std::memcpy(v.Row(y) + lo, row + lo, static_cast<size_t>(hi - lo + 1) * 4);
}

}  // namespace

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
  const Ramp ramp(clr1, clr2, n);

  // Where every step's lines are its own (the band within the 16-bit positions, or its wrapped
  // start beyond the bitmap), a brush per line paints what writing the lines directly does:
  // each brush is deleted before the next is made, so once one can be made, all can.
  const gdi::PixelView v = gdi::GetDCPixels(hDC);
  const int64_t lines = vertical ? v.height : v.width;
  const bool own_lines = int64_t{last} - first <= 0xFFFF && last <= 0xFFFF &&
                         (first >= 0 || int64_t{first} + 0x10000 >= lines);
  if (own_lines) {
    if (const gdi::HBRUSH probe = gdi::CreateSolidBrush(ramp.Color(0))) {
      gdi::DeleteObject(probe);
      if (v.bits) InPlace(v, rect, ramp, vertical, first, last, n);
      return;
    }
  }
  PerLine(hDC, rect, ramp, vertical, first, last, n);
}

}  // namespace render
