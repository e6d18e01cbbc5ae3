#pragma once
// Runs a bench program's benchmarks in interleaved rounds and prints, after the table, each
// figure's median time over its counterpart's median from the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A figure and the plain counterpart it is read against.
struct Ratio {
  std::string work;
  std::string counterpart;
  std::string label;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With rounds, the median of them; a single round stands for itself.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string& args = run.run_name.args;
      times_[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& r : ratios_) {
      const auto work = times_.find(r.work), plain = times_.find(r.counterpart);
      if (work == times_.end() || plain == times_.end() || plain->second <= 0) continue;
      std::printf("%-58s %6.2fx\n", r.label.c_str(), work->second / plain->second);
    }
  }

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> times_;
};

// Unless the command line says otherwise, 11 interleaved rounds and only their summaries:
// machines shared with builds drift, and a median of rounds taken turn about is steady.
inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
  std::vector<char*> args(argv, argv + argc);
  std::string rounds = "--benchmark_repetitions=11";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string summaries = "--benchmark_report_aggregates_only=true";
  bool given = false;
  for (int i = 1; i < argc; ++i) given |= std::string(argv[i]).starts_with("--benchmark_repetitions");
  if (!given) {
    args.push_back(rounds.data());
    args.push_back(interleave.data());
    args.push_back(summaries.data());
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
