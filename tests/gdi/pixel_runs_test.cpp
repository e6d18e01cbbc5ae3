#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/pixel_runs.h"

namespace gdi {
namespace {

TEST(PixelRunsTest, RunsAreWrittenAsTheyEndAndNothingPastTheLast) {
  // Lengths of runs: empty ones, a pixel, a vector's worth and one more, long ones, a total
  // below a vector, runs ending in the last vector of the total.
  const std::vector<std::vector<int>> cases = {
      {},
      {1},
      {7},
      {8},
      {9},
      {3, 0, 2},
      {0, 0, 5},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      {16, 1, 17, 2, 40},
      {2, 0, 0, 1, 30, 1, 2, 3, 0, 9, 8, 7, 1},
      {100},
      {5, 95, 1},
      {1, 2, 3, 4, 5, 6, 7, 8, 9},
  };
  constexpr uint32_t kGuard = 0xDEADBEEF;
  for (const std::vector<int>& lengths : cases) {
    std::vector<int32_t> ends;
    std::vector<uint32_t> colours;
    int32_t at = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
      at += lengths[i];
      ends.push_back(at);
      colours.push_back(0x10000u * static_cast<uint32_t>(i + 1) +
                        static_cast<uint32_t>(lengths[i]));
    }
    std::vector<uint32_t> want(static_cast<size_t>(at) + 24, kGuard), got = want;
    for (size_t i = 0, x = 0; i < lengths.size(); ++i)
      for (int n = 0; n < lengths[i]; ++n) want[x++] = colours[i];
    WriteRuns(got.data(), ends.data(), colours.data(), ends.size());
    EXPECT_EQ(got, want) << "runs: " << ::testing::PrintToString(lengths);
  }
}

}  // namespace
}  // namespace gdi
