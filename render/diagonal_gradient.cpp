#include "render/diagonal_gradient.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/pixel_runs.h"
#include "render/diagonal_rows.h"
#include "render/exact_steps.h"
#include "render/read_args.h"

namespace render {
namespace {

// The colour of step k of a band of `steps` diagonals, as a raster pixel word: pct rounded to
// a float from the extended quotient, each channel blended and truncated.
uint32_t StepColor(int64_t k, int64_t steps, double per_cent, const int32_t from[3],
                   const int32_t to[3]) {
  const auto quick = internal::CertainFloat(static_cast<double>(steps - k) * per_cent);
  const float pct = quick ? *quick
                          : static_cast<float>(static_cast<long double>(steps - k) /
                                               static_cast<long double>(steps) * 100.0L);
  int32_t channel[3];
  internal::BlendChannels(pct, from, to, channel);
  uint32_t pixel = 0;
  for (int c = 0; c < 3; ++c) pixel |= static_cast<uint32_t>(channel[c] & 0xFF) << (8 * (2 - c));
  return pixel;
}

// Steps k0 .. k0 + n - 1 of the band into out, four at a time: StepColor's double steps side
// by side, each rounding and truncation tested against the same margins; a step in doubt is
// worked out by StepColor.
__attribute__((target_clones("avx2", "default"))) void StepColors(
    int64_t k0, size_t n, int64_t steps, double per_cent, const int32_t from[3],
    const int32_t to[3], uint32_t* out) {
  using D4 = double __attribute__((vector_size(32)));
  using L4 = int64_t __attribute__((vector_size(32)));
  using F4 = float __attribute__((vector_size(16)));
  using I4 = int32_t __attribute__((vector_size(16)));
  constexpr double kMargin = 1e-9;  // DoubtfulTrunc's: below the distance to the extended value
  const D4 lane = {0, 1, 2, 3};
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    // steps - k, exact in double (steps is far below 2^53).
    const D4 left = static_cast<double>(steps - k0 - static_cast<int64_t>(i)) - lane;
    const D4 approx = left * per_cent;
    // CertainFloat: the float is sure when approx lies well inside its rounding interval
    // (approx is positive and finite, as steps - k >= 1).
    const F4 f = __builtin_convertvector(approx, F4);
    const I4 bits = reinterpret_cast<I4>(f);
    const D4 fd = __builtin_convertvector(f, D4);
    const D4 below = __builtin_convertvector(reinterpret_cast<F4>(bits - 1), D4);
    const D4 above = __builtin_convertvector(reinterpret_cast<F4>(bits + 1), D4);
    const D4 margin = approx * 0x1p-45;
    const L4 sure = (approx - (below + fd) / 2 > margin) & ((fd + above) / 2 - approx > margin);
    I4 doubt = ~__builtin_convertvector(sure, I4);
    // BlendChannels, channel by channel. A channel is sure where every value within the
    // margin of v truncates alike: then so does the extended one.
    I4 pixel = {};
    for (int c = 0; c < 3; ++c) {
      const I4 shift = I4{} + 8 * (2 - c);
      if (from[c] == to[c]) {
        pixel |= (I4{} + (to[c] & 0xFF)) << shift;
        continue;
      }
      const D4 v = fd * 0.01 * static_cast<double>(from[c] - to[c]) + to[c];
      const I4 t = __builtin_convertvector(v - kMargin, I4);
      doubt |= __builtin_convertvector(v + kMargin, I4) != t;
      pixel |= (t & 0xFF) << shift;
    }
    std::memcpy(out + i, &pixel, sizeof pixel);
    for (int j = 0; j < 4; ++j) {
      if (doubt[j])
        out[i + j] = StepColor(k0 + static_cast<int64_t>(i) + j, steps, per_cent, from, to);
    }
  }
  for (; i < n; ++i) out[i] = StepColor(k0 + static_cast<int64_t>(i), steps, per_cent, from, to);
}

// Paints the band's diagonals into the pixels of `out` that lie in the area of width W and
// height H, as WriteDiagonals does.
void PaintBand(const gdi::PixelView& out, bool zero_byte3, int64_t W, int64_t H,
               gdi::COLORREF clr1, gdi::COLORREF clr2, bool direction, int64_t start,
               int64_t end) {
  const int64_t steps = end - start;
  // Only steps whose diagonal exists write; the others still count in the ramp.
  const int64_t dlo = std::max<int64_t>(start, 0);
  const int64_t dhi = std::min<int64_t>(end - 1, W + H - 2);
  if (dlo > dhi) return;
  int32_t from[3], to[3];
  for (int c = 0; c < 3; ++c) {
    from[c] = (clr1 >> (8 * c)) & 0xFF;
    to[c] = (clr2 >> (8 * c)) & 0xFF;
  }
  // One colour per diagonal, laid out so that every row reads a run of it.
  std::vector<uint32_t> table(static_cast<size_t>(dhi - dlo + 1));
  // 100 / steps: the product stays within CertainFloat's margin of the quotient's steps.
  const double per_cent = 100.0 / static_cast<double>(steps);
  if ((clr1 & 0xFFFFFF) == (clr2 & 0xFFFFFF)) {
    // x1 = x2 makes every step x2 exactly, whatever its pct.
    gdi::FillPixels(table.data(), table.size(), StepColor(0, steps, per_cent, from, to));
  } else {
    StepColors(dlo - start, table.size(), steps, per_cent, from, to, table.data());
    if (!direction) std::reverse(table.begin(), table.end());
  }
  internal::WriteDiagonals(out, zero_byte3, W, H, direction, dlo, dhi, table.data(),
                           direction ? dlo : dhi);
}

}  // namespace

namespace internal {

void WriteDiagonals(const gdi::PixelView& out, bool zero_byte3, int64_t W, int64_t H,
                    bool direction, int64_t dlo, int64_t dhi, const uint32_t* colours,
                    int64_t origin) {
  const int64_t rows = std::min<int64_t>(H, out.height), cols = std::min<int64_t>(W, out.width);
  for (int64_t r = 0; r < rows; ++r) {
    // Columns c0 .. c1 of this row have their diagonal in dlo .. dhi.
    const int64_t c0 = direction ? dlo - r : r + W - 1 - dhi;
    const int64_t c1 = direction ? dhi - r : r + W - 1 - dlo;
    const int64_t first = std::max<int64_t>(c0, 0), last = std::min<int64_t>(c1, cols - 1);
    if (first > last) continue;
    const int64_t d = direction ? r + first : r + W - 1 - first;
    const uint32_t* from = colours + (direction ? d - origin : origin - d);
    uint32_t* const at = out.Row(static_cast<int>(r)) + first;
    const size_t n = static_cast<size_t>(last - first + 1);
    if (zero_byte3) {
      gdi::CopyPixels(at, from, n);
    } else {
      gdi::CopyColorsKeepingByte3(at, from, n);
    }
  }
}

}  // namespace internal

void DIAGONALGRADIENT(gdi::HDC hDC, const Values& aRect, double nClr1, double nClr2,
                      std::optional<bool> lDiagDir, double nStart, double nEnd) {
  const int32_t start = rt::ToInt32(nStart), end = rt::ToInt32(nEnd);
  if (end <= start) return;
  DiagonalLineFill(hDC, internal::ReadRect(aRect), internal::ReadColor(nClr1),
                   internal::ReadColor(nClr2), lDiagDir.value_or(true), start, end);
}

void DiagonalLineFill(gdi::HDC hDC, const gdi::RECT& rect, gdi::COLORREF clr1,
                      gdi::COLORREF clr2, bool direction, int32_t nStart, int32_t nEnd) {
  if (nEnd <= nStart) return;
  const int64_t W = int64_t{rect.right} - rect.left, H = int64_t{rect.bottom} - rect.top;
  if (W < 1 || H < 1 || W * H > gdi::kMaxPixels) return;

  if (internal::PaintsInPlace(hDC, rect)) {
    bool zero_byte3 = false;
    const gdi::PixelView out = gdi::GetDCColourPixels(hDC, &zero_byte3);
    PaintBand(out, zero_byte3, W, H, clr1, clr2, direction, nStart, nEnd);
    return;
  }

  // Elsewhere, the copy from the device context's origin and the pattern laid from the brush
  // origin, as the Windows calls give them. The band is painted into the copy section itself,
  // which then becomes the pattern: the same pixels as a separate buffer and bitmap would give.
  gdi::BITMAPINFOHEADER info;
  info.biWidth = static_cast<int32_t>(W);
  info.biHeight = -static_cast<int32_t>(H);
  const gdi::HDC mem = gdi::CreateCompatibleDC(hDC);
  void* bits = nullptr;
  const gdi::HBITMAP section = gdi::CreateDIBSection(hDC, &info, gdi::DIB_RGB_COLORS, &bits);
  const gdi::HGDIOBJ old = gdi::SelectObject(mem, section);
  gdi::BitBlt(mem, 0, 0, static_cast<int>(W), static_cast<int>(H), hDC, 0, 0, gdi::SRCCOPY);
  gdi::SelectObject(mem, old);
  gdi::DeleteDC(mem);
  if (!section) return;

  PaintBand(gdi::GetBitmapPixels(section), false, W, H, clr1, clr2, direction, nStart, nEnd);
  const gdi::HBRUSH brush = gdi::CreatePatternBrushAndDelete(section);
  gdi::FillRect(hDC, &rect, brush);
  gdi::DeleteObject(brush);
}

}  // namespace render
