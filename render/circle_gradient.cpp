#include "render/circle_gradient.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "platform/gdi/pixel_runs.h"
#include "render/exact_steps.h"
#include "render/read_args.h"
#include "render/square_roots.h"

namespace render {
namespace {

// The colour of a pixel at squared distance `sum` from the offset centre.
struct CircleRule {
  double radius = 0;  // held as a double
  double per_cent = 0;  // 100 / radius: within CertainFloat's margin of the quotient's steps
  int32_t start[3] = {}, end[3] = {};
  uint32_t start_pixel = 0, end_pixel = 0;

  uint32_t Pixel(const int32_t channel[3]) const {
    return (static_cast<uint32_t>(channel[0] & 0xFF) << 16) |
           (static_cast<uint32_t>(channel[1] & 0xFF) << 8) |
           static_cast<uint32_t>(channel[2] & 0xFF);
  }

  // The steps as written: the root and the quotient in extended precision, u rounded once to a
  // float, the blend in extended precision, each channel truncated.
  uint32_t Extended(int64_t sum) const {
    const long double d = sqrtl(static_cast<long double>(static_cast<double>(sum)));
    const float u = static_cast<float>(d / radius * 100.0L);
    if (!(u > 0.0f)) return start_pixel;  // also NaN: the centre of a 1 x 1 rectangle
    if (u > 100.0f) return end_pixel;
    const long double t = static_cast<long double>(u) * static_cast<long double>(0.01);
    int32_t channel[3];
    for (int c = 0; c < 3; ++c)
      channel[c] = static_cast<int32_t>(t * static_cast<long double>(end[c] - start[c]) + start[c]);
    return Pixel(channel);
  }

  // The same result, in double precision wherever that is certain to give it.
  uint32_t operator()(int64_t sum) const {
    if (sum == 0) return start_pixel;
    if (!(radius > 0)) return end_pixel;  // d / 0 is infinite
    const auto u = internal::CertainFloat(std::sqrt(static_cast<double>(sum)) * per_cent);
    if (!u) return Extended(sum);
    if (*u > 100.0f) return end_pixel;
    // t * (end - start) + start with t = u * 0.01: the diagonal painter's blend, ends swapped.
    int32_t channel[3];
    internal::BlendChannels(*u, end, start, channel);
    return Pixel(channel);
  }

  // Roughly where the colour after `sum` (of colour `pixel`) next changes: the first squared
  // distance at which some channel reaches its next level, or the radius is passed.
  int64_t NextChangeGuess(int64_t sum, uint32_t pixel) const {
    double best = radius * radius;
    for (int c = 0; c < 3; ++c) {
      const int32_t level = (pixel >> (8 * (2 - c))) & 0xFF;
      double t = -1;
      const double span = end[c] - start[c];
      if (span > 0 && level < end[c]) t = (level + 1 - start[c]) / span;
      if (span < 0 && level > end[c]) t = (level - start[c]) / span;
      if (t >= 0) best = std::min(best, (t * radius) * (t * radius));
    }
    return std::max<int64_t>(sum + 1, static_cast<int64_t>(std::ceil(best)));
  }
};

// The colour of every squared distance: run i holds the distances from starts[i] on (starts[0]
// is 0) in palette[i], and the last run, of the end colour, goes on without end. Each channel is
// monotonic in the distance, so there are at most 3 x 255 + 2 runs, whatever the radius; their
// ends are found with a few exact evaluations each.
struct ColorRuns {
  std::vector<uint32_t> palette;
  std::vector<int64_t> starts;
};

// The first squared distance after s whose colour is not `color` (limit + 1 when none is up to
// the limit), found from `guess` by widening and halving.
int64_t RunEnd(const CircleRule& rule, int64_t s, uint32_t color, int64_t limit, int64_t guess) {
  auto same = [&](int64_t x) { return x <= limit && rule(x) == color; };
  // Bracket the run's end (lo has the colour, hi does not), starting at the guess.
  int64_t lo = s, hi = std::min(guess, limit + 1);
  if (same(hi)) {
    lo = hi;
    for (int64_t step = 1;; step *= 2) {
      hi = lo + step;
      if (!same(hi)) break;
      lo = hi;
    }
  } else {
    for (int64_t step = 1;; step *= 2) {
      const int64_t probe = hi - step;
      if (probe <= lo) break;
      if (same(probe)) {
        lo = probe;
        break;
      }
      hi = probe;
    }
  }
  while (hi - lo > 1) {
    const int64_t mid = lo + (hi - lo) / 2;
    (same(mid) ? lo : hi) = mid;
  }
  return std::min(hi, limit + 1);
}

// The runs up to `limit`, a squared distance past the radius.
ColorRuns MakeColorRuns(const CircleRule& rule, int64_t limit) {
  ColorRuns runs;
  int64_t s = 0;
  uint32_t color = rule(0);
  while (s <= limit) {
    // The guess is nearly always the run's end: the two distances either side of it are worked
    // out together (neither waits for the other), and the colour after it comes with them.
    const int64_t guess = std::min(rule.NextChangeGuess(s, color), limit + 1);
    const uint32_t before = rule(guess - 1), at = rule(std::min(guess, limit));
    int64_t end = guess;
    uint32_t next = at;
    if (before != color || (guess <= limit && at == color)) {
      end = RunEnd(rule, s, color, limit, guess);
      next = end <= limit ? rule(end) : 0;
    }
    runs.palette.push_back(color);
    runs.starts.push_back(s);
    s = end;
    color = next;
  }
  assert(runs.palette.back() == rule.end_pixel && "the limit lies past the radius");
  return runs;
}

// The colours along one side of a row: at whole distances k = k0 .. k1 - 1 from the centre
// column, at squared distance dy2 from the centre row. The squared distance k * k + dy2 rises
// with k, so the row holds the runs from the one k0 lies in to the one k1 - 1 lies in, each
// beginning at the least k whose square reaches its start: one root per run, and a run of a
// pixel costs a store. Int holds the runs' starts (int32_t: all below 2^24).
template <typename Int>
class RowRuns {
 public:
  explicit RowRuns(const ColorRuns& runs)
      : runs_(runs), starts_(runs.starts.begin(), runs.starts.end()), ends_(runs.starts.size()) {}

  void Write(int64_t dy2, int64_t k0, int64_t k1, uint32_t* out) {
    const std::vector<int64_t>& starts = runs_.starts;
    const auto run_of = [&](int64_t k, size_t from) {
      const auto after = std::upper_bound(starts.begin() + static_cast<ptrdiff_t>(from),
                                          starts.end(), k * k + dy2);
      return static_cast<size_t>(after - starts.begin()) - 1;
    };
    const size_t first = run_of(k0, 0), last = run_of(k1 - 1, first);
    const size_t n = last - first;
    internal::CeilSqrts(starts_.data() + first + 1, static_cast<Int>(dy2), static_cast<Int>(k0),
                        ends_.data(), n);
    ends_[n] = static_cast<int32_t>(k1 - k0);
    gdi::WriteRuns(out, ends_.data(), runs_.palette.data() + first, n + 1);
  }

 private:
  const ColorRuns& runs_;
  std::vector<Int> starts_;
  std::vector<int32_t> ends_;
};

// Paints the circle into `out` (W x H pixels of the area) from its runs.
template <typename Int>
void PaintRows(const gdi::PixelView& out, const CircleRule& rule, const ColorRuns& runs,
               int64_t limit, int64_t ox, int64_t oy) {
  const int W = out.width, H = out.height;
  RowRuns<Int> row_runs(runs);
  std::vector<uint32_t> far_left(static_cast<size_t>(W));
  constexpr int64_t kFarRow = 3'000'000'000;
  for (int y = 0; y < H; ++y) {
    const int64_t dy = y - oy;
    uint32_t* row = out.Row(y);
    // Rows at the same distance above and below the centre are equal: the one below is copied
    // from the one above as soon as that is done, while it is still in the cache.
    if (dy > 0 && oy - dy >= 0) continue;
    const int64_t below = oy - dy;
    const auto copy_below = [&] {
      if (dy < 0 && below < H)
        gdi::CopyPixels(out.Row(static_cast<int>(below)), row, static_cast<size_t>(W));
    };
    const int64_t dy2 = dy < -kFarRow || dy > kFarRow ? limit + 1 : dy * dy;
    if (dy2 > limit) {
      gdi::FillPixels(row, size_t(W), rule.end_pixel);
      copy_below();
      continue;
    }
    // Columns [r0, r1) right of the centre column (k = x - ox) and [l0, l1) left of it
    // (k = ox - x), as far as the runs reach; beyond, every pixel is past the radius.
    const int64_t reach = internal::FloorSqrt(limit - dy2);
    const int64_t r0 = std::clamp<int64_t>(ox, 0, W);
    const int64_t r1 = std::clamp(ox + reach + 1, r0, int64_t{W});
    const int64_t l1 = r0, l0 = std::clamp(ox - reach, int64_t{0}, l1);
    if (r1 > r0) row_runs.Write(dy2, r0 - ox, r1 - ox, row + r0);
    gdi::FillPixels(row + r1, static_cast<size_t>(W - r1), rule.end_pixel);
    // The left mirrors the right as far as the right goes; farther left, its own runs.
    const int64_t m0 = std::clamp(2 * ox - r1 + 1, l0, l1);
    if (l1 > m0) gdi::CopyReversed(row + m0, row + ox + 1, static_cast<size_t>(l1 - m0));
    if (m0 > l0) {
      row_runs.Write(dy2, ox - m0 + 1, ox - l0 + 1, far_left.data());
      gdi::CopyReversed(row + l0, far_left.data(), static_cast<size_t>(m0 - l0));
    }
    gdi::FillPixels(row, static_cast<size_t>(l0), rule.end_pixel);
    copy_below();
  }
}

void PaintCircle(const gdi::PixelView& out, const CircleRule& rule, int64_t ox, int64_t oy) {
  // Beyond 1.001 R^2 every pixel is past the radius (u > 100.04): the runs stop there.
  const int64_t limit = static_cast<int64_t>(rule.radius * rule.radius * 1.001) + 2;
  const ColorRuns runs = MakeColorRuns(rule, limit);
  if (limit < (int64_t{1} << 24)) {
    PaintRows<int32_t>(out, rule, runs, limit, ox, oy);
  } else {
    PaintRows<int64_t>(out, rule, runs, limit, ox, oy);
  }
}

}  // namespace

double PercentOffset(double percent, double extent) {
  if (percent > 0) return extent / 100 * percent;
  if (percent < 0) return -1 + extent / 100 * percent;
  return 0;
}

uint32_t CIRCLEGRADIENT(gdi::HDC hDC, const Values& aRect, double startColor, double endColor,
                        std::optional<double> nOffserX, std::optional<double> nOffserY,
                        std::optional<double> lBrush) {
  auto read = [](const std::optional<double>& v) { return v ? rt::ToInt32(*v) : 0; };
  return CirclePixelFill(hDC, internal::ReadRect(aRect), internal::ReadColor(startColor),
                         internal::ReadColor(endColor), read(nOffserX), read(nOffserY),
                         read(lBrush));
}

uint32_t CirclePixelFill(gdi::HDC hDC, const gdi::RECT& rect, gdi::COLORREF startColor,
                         gdi::COLORREF endColor, int32_t nOffserX, int32_t nOffserY,
                         int32_t kind) {
  const int64_t w64 = int64_t{rect.right} - rect.left, h64 = int64_t{rect.bottom} - rect.top;
  // No area: nothing to compute, and nothing to allocate.
  if (w64 < 1 || h64 < 1 || w64 * h64 > gdi::kMaxPixels) return 0;
  const int W = static_cast<int>(w64), H = static_cast<int>(h64);
  const int32_t cx = static_cast<int32_t>(W * 0.5), cy = static_cast<int32_t>(H * 0.5);

  CircleRule rule;
  rule.radius = static_cast<double>(
      sqrtl(static_cast<long double>(static_cast<double>(int64_t{cx} * cx + int64_t{cy} * cy))));
  rule.per_cent = rule.radius > 0 ? 100.0 / rule.radius : 0;
  for (int c = 0; c < 3; ++c) {
    rule.start[c] = (startColor >> (8 * c)) & 0xFF;
    rule.end[c] = (endColor >> (8 * c)) & 0xFF;
  }
  rule.start_pixel = gdi::PixelOf(startColor & 0xFFFFFF);
  rule.end_pixel = gdi::PixelOf(endColor & 0xFFFFFF);
  const int64_t ox = int64_t{cx} + nOffserX, oy = int64_t{cy} + nOffserY;

  const bool fill = kind != kCirclePatternBrush && kind != kCircleBitmap;
  if (fill && hDC == 0) return 0;  // nothing to fill: the pixels would be thrown away
  if (fill) {
    // Filling from a pattern laid at the origin over an area at the origin puts each pixel
    // where it was computed: paint in place when the surface holds the whole area.
    gdi::PixelView surface = gdi::GetDCPixels(hDC);
    if (internal::PaintsInPlace(hDC, rect) && surface.width >= W && surface.height >= H) {
      surface.width = W;
      surface.height = H;
      PaintCircle(surface, rule, ox, oy);
      return 0;
    }
  }

  // The painter writes every pixel of its buffer, which the bitmap is.
  const gdi::HBITMAP bitmap = gdi::CreateBitmapPainted(
      W, H, [&](const gdi::PixelView& pixels) { PaintCircle(pixels, rule, ox, oy); });
  if (!bitmap) return 0;
  switch (kind) {
    case kCirclePatternBrush:
      return gdi::CreatePatternBrushAndDelete(bitmap);
    case kCircleBitmap:
      return bitmap;
    default: {
      const gdi::HBRUSH brush = gdi::CreatePatternBrushAndDelete(bitmap);
      gdi::FillRect(hDC, &rect, brush);
      gdi::DeleteObject(brush);
      return 0;
    }
  }
}

}  // namespace render
