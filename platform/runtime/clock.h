#pragma once
// The run time's seconds clock and the waits built on a monotonic clock. Waits sleep; they
// never spin.

namespace rt {

// Seconds since local midnight, with fractions (SECONDS()).
double SECONDS();

// Seconds on a monotonic clock from an arbitrary start; never goes back.
double MonotonicSeconds();

// Sleeps for the given seconds (nothing for 0 or less).
void SleepSeconds(double seconds);

}  // namespace rt
