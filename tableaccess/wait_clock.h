#pragma once
// The clock the waits between tries run on. The default is the real one: a monotonic clock
// and short sleeps, so a wait neither spins nor ends early or late across midnight. Tests
// install a StepClock, whose sleeps only move its time forward.
namespace tableaccess {

class WaitClock {
 public:
  virtual ~WaitClock() = default;
  // Seconds from an arbitrary start; never goes back.
  virtual double Now() = 0;
  virtual void Sleep(double seconds) = 0;
};

// The clock in force; never null (the real one unless a test installed another).
WaitClock& CurrentWaitClock();
// Installs a clock (not owned) and returns the previous one; nullptr restores the real clock.
WaitClock* SetWaitClock(WaitClock* clock);

// Sleeps in short steps until the clock shows at least `end` (a time of Now()).
void WaitUntil(double end);

// A clock for tests: Sleep advances Now at once and records each step.
class StepClock : public WaitClock {
 public:
  double Now() override { return now_; }
  void Sleep(double seconds) override;
  // The seconds slept in all, and the number of sleeps, since the last Clear.
  double Slept() const { return slept_; }
  int Sleeps() const { return sleeps_; }
  void Clear() { slept_ = 0; sleeps_ = 0; }

 private:
  double now_ = 1000.0;
  double slept_ = 0;
  int sleeps_ = 0;
};

// Installs a StepClock for the lifetime of a scope (tests).
class ScopedStepClock : public StepClock {
 public:
  ScopedStepClock() : previous_(SetWaitClock(this)) {}
  ~ScopedStepClock() override { SetWaitClock(previous_); }
  ScopedStepClock(const ScopedStepClock&) = delete;
  ScopedStepClock& operator=(const ScopedStepClock&) = delete;

 private:
  WaitClock* previous_;
};

}  // namespace tableaccess
