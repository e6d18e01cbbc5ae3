#include "tableaccess/wait_clock.h"

#include <algorithm>

#include "platform/runtime/clock.h"

namespace tableaccess {
namespace {

// Short enough that a wait ends within a twentieth of a second of its time.
constexpr double kSleepStep = 0.05;

class RealClock : public WaitClock {
 public:
  double Now() override { return rt::MonotonicSeconds(); }
  void Sleep(double seconds) override { rt::SleepSeconds(seconds); }
};

RealClock real_clock;
WaitClock* current = &real_clock;

}  // namespace

WaitClock& CurrentWaitClock() { return *current; }

WaitClock* SetWaitClock(WaitClock* clock) {
  WaitClock* previous = current;
  current = clock ? clock : &real_clock;
  return previous == &real_clock ? nullptr : previous;
}

void WaitUntil(double end) {
  WaitClock& clock = CurrentWaitClock();
  for (double left = end - clock.Now(); left > 0; left = end - clock.Now())
    clock.Sleep(std::min(left, kSleepStep));
}

void StepClock::Sleep(double seconds) {
  if (!(seconds > 0)) return;
  now_ += seconds;
  slept_ += seconds;
  ++sleeps_;
}

}  // namespace tableaccess
