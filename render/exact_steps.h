#pragma once
// The circle and diagonal painters compute in extended precision (a 64-bit significand), round
// some values to single precision and truncate channels toward zero. Double precision gives the
// same result wherever no rounding or truncation boundary lies within its error, which is
// nearly everywhere; these helpers say when, so the painters run the extended steps only there.
// For the painters' own files only.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace render::internal {

// The float nearest to a value that `approx` (a double) stands for within a relative 2^-45;
// nullopt when a float rounding boundary lies that close, or approx is not a positive number.
inline std::optional<float> CertainFloat(double approx) {
  if (!(approx > 0) || !std::isfinite(approx)) return std::nullopt;
  const float f = static_cast<float>(approx);
  if (!std::isfinite(f) || f == 0.0f) return std::nullopt;
  const uint32_t bits = std::bit_cast<uint32_t>(f);
  const double below = std::bit_cast<float>(bits - 1), above = std::bit_cast<float>(bits + 1);
  const double mid_below = (below + f) / 2, mid_above = (f + above) / 2;  // exact in double
  const double margin = approx * 0x1p-45;
  if (approx - mid_below > margin && mid_above - approx > margin) return f;
  return std::nullopt;
}

// Whether trunc of a value within 1e-9 of `approx` (a channel, well below 2^20) may differ
// from t, approx truncated: an integer other than 0 lies that close. The integers nearest to
// approx are t and t + 1 (t - 1 below zero), and the part after the point is exact. No library
// call and no branch: this runs for every colour a painter works out.
inline bool DoubtfulTrunc(double approx, int32_t t) {
  constexpr double kMargin = 1e-9;
  const double frac = approx - t;
  return ((t != 0) & (frac <= kMargin) & (frac >= -kMargin)) | (frac >= 1 - kMargin) |
         (frac <= -1 + kMargin);
}

// x := p * 0.01 * (from - to) + to in extended precision, truncated; 0.01 is the double nearest
// to it.
inline int32_t ExtendedBlend(float p, int32_t from, int32_t to) {
  const long double x = static_cast<long double>(p) * static_cast<long double>(0.01) *
                            static_cast<long double>(from - to) +
                        to;
  return static_cast<int32_t>(x);
}

// x := p * 0.01 * (from - to) + to as the painters compute it, p a float: in double where that
// is certain, else in extended precision.
inline int32_t BlendChannel(float p, int32_t from, int32_t to) {
  if (from == to) return to;  // p * 0.01 * 0 + to is to exactly, in any precision
  const double v = static_cast<double>(p) * 0.01 * static_cast<double>(from - to) + to;
  const int32_t t = static_cast<int32_t>(v);
  return DoubtfulTrunc(v, t) ? ExtendedBlend(p, from, to) : t;
}

// The three channels of a colour at once, with one test of doubt for all of them.
inline void BlendChannels(float p, const int32_t from[3], const int32_t to[3], int32_t out[3]) {
  bool doubt = false;
  for (int c = 0; c < 3; ++c) {
    const double v = static_cast<double>(p) * 0.01 * static_cast<double>(from[c] - to[c]) + to[c];
    out[c] = static_cast<int32_t>(v);
    doubt |= (from[c] != to[c]) & DoubtfulTrunc(v, out[c]);
  }
  if (doubt) {
    for (int c = 0; c < 3; ++c) out[c] = BlendChannel(p, from[c], to[c]);
  }
}

}  // namespace render::internal
