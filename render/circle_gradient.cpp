#include "render/circle_gradient.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/pixel_runs.h"
#include "render/exact_steps.h"
#include "render/read_args.h"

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

// The colour of every squared distance 0 .. limit. Each channel is monotonic in the distance,
// so equal colours lie in runs; the run ends are found with a few exact evaluations each. The
// table holds 16-bit numbers of the runs' colours (at most 3 x 255 + 1 runs): half the memory
// of the colours themselves, which keeps it in the cache beside the pixels being written.
struct ColorTable {
  std::vector<uint32_t> palette;
  std::unique_ptr<uint16_t[]> run;  // every entry is written, so it is not cleared first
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

ColorTable MakeColorTable(const CircleRule& rule, int64_t limit) {
  ColorTable table;
  table.run.reset(new uint16_t[static_cast<size_t>(limit) + 1]);
  int64_t s = 0;
  uint32_t color = rule(0);
  while (s <= limit) {
    // The guess is nearly always the run's end: the two distances either side of it are worked
    // out together (neither waits for the other), and the colour after the end comes with them.
    const int64_t guess = std::min(rule.NextChangeGuess(s, color), limit + 1);
    const uint32_t before = rule(guess - 1), at = rule(std::min(guess, limit));
    int64_t end = guess;
    uint32_t next = at;
    if (before != color || (guess <= limit && at == color)) {
      end = RunEnd(rule, s, color, limit, guess);
      next = end <= limit ? rule(end) : 0;
    }
    assert(table.palette.size() < 0xFFFF);  // each run moves a channel one level at least
    gdi::Fill16(table.run.get() + s, static_cast<size_t>(end - s),
                static_cast<uint16_t>(table.palette.size()));
    table.palette.push_back(color);
    s = end;
    color = next;
  }
  return table;
}

// The largest r with r * r <= n, for 0 <= n < 2^52.
int64_t FloorSqrt(int64_t n) {
  int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

// Paints the circle into `out` (W x H pixels of the area).
void PaintCircle(const gdi::PixelView& out, const CircleRule& rule, int64_t ox, int64_t oy) {
  const int W = out.width, H = out.height;
  // Beyond 1.001 R^2 every pixel is past the radius (u > 100.04): the table stops there.
  const int64_t limit = static_cast<int64_t>(rule.radius * rule.radius * 1.001) + 2;
  // The table grows with the square of the radius, not with the area: a long thin strip would
  // need gigabytes of it for few pixels. There, each pixel is worked out by itself.
  constexpr int64_t kTableEntriesAlways = int64_t{1} << 22;
  if (limit > kTableEntriesAlways && limit > 4 * int64_t{W} * H) {
    for (int y = 0; y < H; ++y) {
      const int64_t dy = y - oy;
      uint32_t* row = out.Row(y);
      for (int x = 0; x < W; ++x) {
        // Past 2e9 pixels away a pixel is past any radius, and two squares still fit 64 bits.
        constexpr int64_t kFar = 2'000'000'000;
        const int64_t dx = x - ox;
        const bool far = dx < -kFar || dx > kFar || dy < -kFar || dy > kFar;
        const int64_t sum = far ? limit + 1 : dx * dx + dy * dy;
        row[x] = sum > limit ? rule.end_pixel : rule(sum);
      }
    }
    return;
  }
  const ColorTable table = MakeColorTable(rule, limit);
  const uint32_t* palette = table.palette.data();
  const uint16_t* runs = table.run.get();
  // Columns [from, to) of one row at squared row distance dy2 (at most the limit). Columns
  // farther from the centre than the table reaches are past the radius: one run of the end
  // colour. Along a row the squared distance grows by 2 dx + 1 per column.
  auto run = [&](uint32_t* row, int64_t from, int64_t to, int64_t dy2) {
    if (from >= to) return;
    const int64_t reach = FloorSqrt(limit - dy2);
    const int64_t lo = std::clamp(ox - reach, from, to), hi = std::clamp(ox + reach + 1, lo, to);
    gdi::FillPixels(row + from, static_cast<size_t>(lo - from), rule.end_pixel);
    gdi::FillPixels(row + hi, static_cast<size_t>(to - hi), rule.end_pixel);
    const int64_t dx = lo - ox;
    int64_t sum = dx * dx + dy2, step = 2 * dx + 1;
    for (int64_t x = lo; x < hi; ++x) {
      row[x] = palette[runs[sum]];
      sum += step;
      step += 2;
    }
  };
  constexpr int64_t kFarRow = 3'000'000'000;
  const int64_t split = std::clamp<int64_t>(ox, 0, W);
  for (int y = 0; y < H; ++y) {
    const int64_t dy = y - oy;
    uint32_t* row = out.Row(y);
    // Rows at the same distance above and below the centre are equal: the one below is copied
    // from the one above as soon as that is done, while it is still in the cache.
    if (dy > 0 && oy - dy >= 0) continue;
    const int64_t below = oy - dy;
    const auto copy_below = [&] {
      if (dy < 0 && below < H) std::memcpy(out.Row(static_cast<int>(below)), row, size_t(W) * 4);
    };
    const int64_t dy2 = dy < -kFarRow || dy > kFarRow ? limit + 1 : dy * dy;
    if (dy2 > limit) {
      gdi::FillPixels(row, size_t(W), rule.end_pixel);
      copy_below();
      continue;
    }
    run(row, split, W, dy2);
    // Left of the centre mirrors the right where the right reaches that far.
    if (split > 0 && split < W) {
      const int64_t a = std::max<int64_t>(0, 2 * ox - (W - 1));
      if (a < ox) gdi::CopyReversed(row + a, row + ox + 1, static_cast<size_t>(ox - a));
      run(row, 0, std::min(a, ox), dy2);
    } else {
      run(row, 0, split, dy2);
    }
    copy_below();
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
    gdi::POINT org;
    if (rect.left == 0 && rect.top == 0 && gdi::GetBrushOrgEx(hDC, &org) && org.x == 0 &&
        org.y == 0 && surface.width >= W && surface.height >= H) {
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
