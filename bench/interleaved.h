#pragma once
// One figure as a ratio: the work and its plain counterparts run in turn, round after round in
// the same run, so that whatever the machine does meanwhile falls on both; the medians of the
// rounds are compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Seconds that f() takes.
template <class F>
double Timed(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A plain counterpart: its name in the counters and the seconds one run of it takes.
struct Plain {
  std::string name;
  std::function<double()> seconds;
};

// Runs `work` (which returns the seconds its measured part took) and each plain counterpart
// once a round, for `rounds` rounds, then reports the median of the work as the iteration's
// time and, per counterpart, its median ("<name>_ms") and the work's ratio to it
// ("x_<name>"). Register with ->Iterations(1)->UseManualTime().
inline void Interleaved(benchmark::State& state, int rounds, const std::function<double()>& work,
                        const std::vector<Plain>& plains) {
  std::vector<double> spent;
  std::vector<std::vector<double>> plain_spent(plains.size());
  for (auto _ : state) {
    for (int i = 0; i < rounds; ++i) {
      spent.push_back(work());
      for (size_t p = 0; p < plains.size(); ++p) plain_spent[p].push_back(plains[p].seconds());
    }
    state.SetIterationTime(Median(spent));
  }
  const double median = Median(spent);
  state.counters["ms"] = median * 1e3;
  for (size_t p = 0; p < plains.size(); ++p) {
    const double plain = Median(plain_spent[p]);
    state.counters[plains[p].name + "_ms"] = plain * 1e3;
    state.counters["x_" + plains[p].name] = plain > 0 ? median / plain : 0;
  }
}

}  // namespace bench
