#include "render/circle_gradient.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "render/read_args.h"

namespace render {
namespace {

// The exact colour rule for a pixel at squared distance `sum` from the offset centre.
struct CircleColor {
  double radius;  // held as a double
  int32_t start[3], end[3];
  uint32_t start_pixel, end_pixel;

  uint32_t operator()(int64_t sum) const {
    const long double d = sqrtl(static_cast<long double>(static_cast<double>(sum)));
    const float u = static_cast<float>(d / radius * 100.0L);
    if (!(u > 0.0f)) return start_pixel;  // also NaN: the centre of a 1 x 1 rectangle
    if (u > 100.0f) return end_pixel;
    const long double t = static_cast<long double>(u) * static_cast<long double>(0.01);
    uint32_t pixel = 0;
    for (int c = 0; c < 3; ++c) {
      const long double v = t * static_cast<long double>(end[c] - start[c]) + start[c];
      const int32_t channel = static_cast<int32_t>(v);  // truncated toward zero
      pixel |= static_cast<uint32_t>(channel & 0xFF) << (8 * (2 - c));
    }
    return pixel;
  }
};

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

  CircleColor rule;
  rule.radius = static_cast<double>(
      sqrtl(static_cast<long double>(static_cast<double>(int64_t{cx} * cx + int64_t{cy} * cy))));
  for (int c = 0; c < 3; ++c) {
    rule.start[c] = (startColor >> (8 * c)) & 0xFF;
    rule.end[c] = (endColor >> (8 * c)) & 0xFF;
  }
  rule.start_pixel = gdi::PixelOf(startColor & 0xFFFFFF);
  rule.end_pixel = gdi::PixelOf(endColor & 0xFFFFFF);

  const gdi::HBITMAP bitmap = gdi::CreateBitmap(W, H, 1, 32, nullptr);
  if (!bitmap) return 0;
  const gdi::PixelView px = gdi::GetBitmapPixels(bitmap);

  // A pixel's colour depends only on its integer squared distance from the centre, so the
  // exact rule runs once per distance. Beyond 1.001 R^2 every pixel is past the radius
  // (u > 100.04), so the table stops there.
  const int64_t ox = int64_t{cx} + nOffserX, oy = int64_t{cy} + nOffserY;
  const double r2 = rule.radius * rule.radius;
  const int64_t limit = static_cast<int64_t>(r2 * 1.001) + 2;
  constexpr uint32_t kUnknown = 0xFFFFFFFF;  // no pixel of the rule has byte 3 set
  std::vector<uint32_t> table(static_cast<size_t>(limit) + 1, kUnknown);
  // Far beyond the radius a square could overflow 64 bits; any such pixel is past the radius.
  auto square = [](int64_t d) {
    constexpr int64_t kFar = 3'000'000'000;
    d = std::min<int64_t>(d < 0 ? -d : d, kFar);
    return d * d;
  };
  auto color_at = [&](int64_t sum) {
    if (sum > limit) return rule.end_pixel;
    uint32_t& slot = table[static_cast<size_t>(sum)];
    if (slot == kUnknown) slot = rule(sum);
    return slot;
  };

  for (int y = 0; y < H; ++y) {
    const int64_t dy = y - oy;
    // Rows at the same distance above and below the centre are equal: copy the one done.
    const int64_t mirror = oy - dy;
    if (dy > 0 && mirror >= 0 && mirror < y) {
      std::memcpy(px.Row(y), px.Row(static_cast<int>(mirror)), size_t(W) * 4);
      continue;
    }
    uint32_t* row = px.Row(y);
    const int64_t dy2 = square(dy);
    if (dy2 > limit) {
      std::fill_n(row, W, rule.end_pixel);
      continue;
    }
    // Left and right of the centre mirror each other too.
    const int64_t split = std::clamp<int64_t>(ox, 0, W);
    for (int64_t x = split; x < W; ++x) {
      const int64_t dx = x - ox;
      row[x] = color_at(square(dx) + dy2);
    }
    for (int64_t x = split - 1; x >= 0; --x) {
      const int64_t m = 2 * ox - x;
      row[x] = m < W ? row[m] : color_at(square(x - ox) + dy2);
    }
  }

  switch (kind) {
    case kCirclePatternBrush: {
      const gdi::HBRUSH brush = gdi::CreatePatternBrush(bitmap);
      gdi::DeleteObject(bitmap);
      return brush;
    }
    case kCircleBitmap:
      return bitmap;
    default:
      if (hDC != 0) {
        const gdi::HBRUSH brush = gdi::CreatePatternBrush(bitmap);
        gdi::FillRect(hDC, &rect, brush);
        gdi::DeleteObject(brush);
      }
      gdi::DeleteObject(bitmap);
      return 0;
  }
}

}  // namespace render
