#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/square_roots.h"

namespace render::internal {
namespace {

TEST(SquareRootsTest, WholeRootsAroundEverySquare) {
  // Around squares both ways of rounding matter: r * r - 1, r * r and r * r + 1, for roots of
  // the single-precision range, its edge and far past it.
  const int64_t roots[] = {2, 3, 100, 497, 2895, 4095, 4096, 4097, 65535, 65536,
                           1'000'003, 2'147'483'647};
  for (const int64_t r : roots) {
    for (int64_t d = -1; d <= 1; ++d) {
      const int64_t n = r * r + d;
      if (n < 0) continue;
      const int64_t floor = d < 0 ? r - 1 : r, ceil = d > 0 ? r + 1 : r;
      EXPECT_EQ(FloorSqrt(n), floor) << n;
      int32_t out = -7;
      const int64_t shift = 1'000'000'000'000;  // m - minus is n
      CeilSqrts(std::vector<int64_t>{n + shift}.data(), shift, 3, &out, 1);
      if (ceil - 3 <= INT32_MAX) {
        EXPECT_EQ(out, ceil - 3) << n;
      }
      if (n < (int64_t{1} << 24)) {
        const int32_t m = static_cast<int32_t>(n) + 5;
        CeilSqrts(&m, 5, 0, &out, 1);
        EXPECT_EQ(out, ceil) << n << " in single precision";
      }
    }
  }
  // Many at once, checked by the definition: every value below 2^16, and the last ones below 2^24.
  std::vector<int32_t> m;
  for (int32_t v = 0; v < 65536; ++v) m.push_back(v);
  for (int32_t v = (1 << 24) - 5000; v < (1 << 24); ++v) m.push_back(v);
  std::vector<int32_t> out(m.size());
  CeilSqrts(m.data(), 0, 0, out.data(), m.size());
  for (size_t i = 0; i < m.size(); ++i) {
    const int64_t k = out[i];
    ASSERT_TRUE(k * k >= m[i] && (k == 0 || (k - 1) * (k - 1) < m[i])) << m[i] << " gave " << k;
  }
}

}  // namespace
}  // namespace render::internal
