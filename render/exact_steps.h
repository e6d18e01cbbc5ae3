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

// trunc of a value within 1e-9 of `approx` (a channel, well below 2^20); nullopt when an integer
// other than 0 lies that close.
inline std::optional<int32_t> CertainTrunc(double approx) {
  constexpr double kMargin = 1e-9;
  // The integers nearest to approx are its truncation t and t + 1 (t - 1 below zero); the part
  // after the point is exact. No library call: this runs for every colour a painter works out.
  const int32_t t = static_cast<int32_t>(approx);
  const double frac = approx - t;
  const bool near_t = t != 0 && frac <= kMargin && frac >= -kMargin;
  const bool near_next = frac >= 1 - kMargin || frac <= -1 + kMargin;
  if (near_t || near_next) return std::nullopt;
  return t;
}

// x := p * 0.01 * (from - to) + to as the painters compute it, p a float: in double where that
// is certain, else in extended precision. 0.01 is the double nearest to it.
inline int32_t BlendChannel(float p, int32_t from, int32_t to) {
  if (from == to) return to;  // p * 0.01 * 0 + to is to exactly, in any precision
  const double v = static_cast<double>(p) * 0.01 * static_cast<double>(from - to) + to;
  if (auto t = CertainTrunc(v)) return *t;
  const long double x = static_cast<long double>(p) * static_cast<long double>(0.01) *
                            static_cast<long double>(from - to) +
                        to;
  return static_cast<int32_t>(x);
}

}  // namespace render::internal
