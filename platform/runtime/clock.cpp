#include "platform/runtime/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace rt {

double SECONDS() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  time_t now = ts.tv_sec;
  tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
}

double MonotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) {
  if (!(seconds > 0.0)) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace rt
