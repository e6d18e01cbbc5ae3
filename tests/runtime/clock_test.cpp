#include <gtest/gtest.h>

#include "platform/runtime/clock.h"

namespace rt {
namespace {

TEST(ClockTest, SecondsLieWithinADayAndWaitsSleep) {
  const double s = SECONDS();
  EXPECT_GE(s, 0.0);
  EXPECT_LT(s, 86400.0);
  const double t0 = MonotonicSeconds();
  SleepSeconds(0.02);
  EXPECT_GE(MonotonicSeconds() - t0, 0.02);
  SleepSeconds(-1);  // nothing to wait for
}

}  // namespace
}  // namespace rt
