#include "render/diagonal_gradient.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/pixel_runs.h"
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

// Paints the band's diagonals into the pixels of `out` that lie in the area of width W and
// height H; byte 3 of every pixel keeps what it held.
void PaintBand(const gdi::PixelView& out, int64_t W, int64_t H, gdi::COLORREF clr1,
               gdi::COLORREF clr2, bool direction, int64_t start, int64_t end) {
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
  // One colour per diagonal, laid out so that every row reads a contiguous run of it.
  std::vector<uint32_t> table(static_cast<size_t>(dhi - dlo + 1));
  // 100 / steps: the product stays within CertainFloat's margin of the quotient's steps.
  const double per_cent = 100.0 / static_cast<double>(steps);
  for (int64_t d = dlo; d <= dhi; ++d) {
    const size_t at = static_cast<size_t>(direction ? d - dlo : dhi - d);
    table[at] = StepColor(d - start, steps, per_cent, from, to);
  }
  const int64_t rows = std::min<int64_t>(H, out.height), cols = std::min<int64_t>(W, out.width);
  for (int64_t r = 0; r < rows; ++r) {
    // Columns of this row whose diagonal lies in dlo .. dhi, and the table entry of the first.
    int64_t c0, c1, t0;
    if (direction) {
      c0 = dlo - r;
      c1 = dhi - r;
    } else {
      c0 = r + W - 1 - dhi;
      c1 = r + W - 1 - dlo;
    }
    const int64_t first = std::max<int64_t>(c0, 0), last = std::min<int64_t>(c1, cols - 1);
    if (first > last) continue;
    t0 = first - c0;
    gdi::CopyColorsKeepingByte3(out.Row(static_cast<int>(r)) + first, table.data() + t0,
                                static_cast<size_t>(last - first + 1));
  }
}

}  // namespace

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

  // Copying the area out, painting the copy and laying it back with a pattern brush changes
  // only the band's pixels when the area and the pattern both start at the origin (every
  // caller): then the band is painted in place, cut to the bitmap as the fill would be.
  gdi::POINT org;
  if (rect.left == 0 && rect.top == 0 && gdi::GetBrushOrgEx(hDC, &org) && org.x == 0 &&
      org.y == 0) {
    PaintBand(gdi::GetDCPixels(hDC), W, H, clr1, clr2, direction, nStart, nEnd);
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

  PaintBand(gdi::GetBitmapPixels(section), W, H, clr1, clr2, direction, nStart, nEnd);
  const gdi::HBRUSH brush = gdi::CreatePatternBrushAndDelete(section);
  gdi::FillRect(hDC, &rect, brush);
  gdi::DeleteObject(brush);
}

}  // namespace render
