// The project dialog's browse on tables of 1,000 and 100,000 projects, driven headless: opening,
// a page down, a search keystroke that keeps about 1 % of the rows, and CLEAR_SEL; opening and a
// page down also at 1,000,000, where the browse still reads only the rows it shows. Each reports
// beside it ("x_memory") how many times longer it takes than reading the same records' bytes
// from memory in the same run. The keystroke at 1,000,000 projects runs beside that reading
// round by round, and prints the medians.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "bench/interleaved.h"
#include "bench/project_table.h"
#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "project/dialog/project_dialog.h"
#include "project/project.h"
#include "workbench/grad_proj.h"

namespace {

namespace fs = std::filesystem;

QApplication& App() {
  static int argc = 1;
  static char name[] = "project_dialog_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct Title : project::TitleSink {
  void SetTitle(const std::string&) override {}
};

// Every hundredth name starts with Q, the others with the other letters in turn.
std::string NameOf(int64_t i) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPRSTUVWXYZ";
  const char first = i % 100 == 0 ? 'Q' : kLetters[(i * 7) % 25];
  return first + std::string("roject ") + std::to_string((i * 7919) % 1000003);
}

// A program folder with a project table of n records, the table open as the workbench opens it.
class Bench {
 public:
  explicit Bench(int64_t n) : n_(n) {
    std::string tmpl = (fs::temp_directory_path() / "tintara-pd-bench-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    app_ = dir_.string() + "/";
    records_ = bench::WriteProjectTable(app_ + "PROJECT.DBF", n, NameOf, [n](int64_t i) { return i == n / 2; });
    state_.cAppPath = app_;
    state_.cSysPath = app_ + "SYSTEM/";
    (void)project::GO_START(db_, app_);
  }
  ~Bench() {
    dialog_.reset();
    db_.CloseAll();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  wb::GradProj& Open() {
    dialog_ = wb::BuildGradProj(program_);
    wb::RunGradProj(program_, *dialog_, false);
    return *dialog_;
  }
  void Close() {
    if (dialog_) dialog_->oDlg3->End();
    dialog_.reset();
  }
  dbf::Engine& db() { return db_; }
  const std::string& records() const { return records_; }
  int64_t n() const { return n_; }

 private:
  int64_t n_;
  fs::path dir_;
  std::string app_;
  std::string records_;  // the records' bytes, in memory
  tk::ScopedScriptedBoxes boxes_;
  dbf::Engine db_;
  project::WorkState state_;
  Title title_;
  tk::TFont font10_{"ARIAL", 0, -10};
  tk::TFont font12_{"ARIAL", 0, -12};
  wb::Program program_{db_, state_, title_, nullptr, &font10_, &font12_, nullptr};
  std::unique_ptr<wb::GradProj> dialog_;
};

Bench& Table(int64_t n) {
  App();
  static std::map<int64_t, std::unique_ptr<Bench>> benches;
  auto& b = benches[n];
  if (!b) b = std::make_unique<Bench>(n);
  return *b;
}

// Reads `count` records' bytes from memory from record `first` on, looking at each one's name.
size_t ReadInMemory(const std::string& records, size_t first, size_t count) {
  std::string current(project::kRecordLength, ' ');
  size_t q = 0;
  const size_t total = records.size() / project::kRecordLength;
  for (size_t i = first; i < std::min(total, first + count); ++i) {
    std::memcpy(current.data(), records.data() + i * project::kRecordLength, project::kRecordLength);
    q += current[1] == 'Q';
  }
  benchmark::DoNotOptimize(q);
  return q;
}

// Seconds the plain counterpart takes, averaged over enough repeats to be measured.
template <class F>
double PlainSeconds(F&& plain) {
  using Clock = std::chrono::steady_clock;
  int repeats = 0;
  const auto start = Clock::now();
  do {
    plain();
    ++repeats;
  } while (Clock::now() - start < std::chrono::milliseconds(50));
  return std::chrono::duration<double>(Clock::now() - start).count() / repeats;
}

void Report(benchmark::State& state, double seconds, double plain) {
  state.counters["x_memory"] = seconds / state.iterations() / plain;
}

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

void BM_Open(benchmark::State& state) {
  Bench& b = Table(state.range(0));
  double spent = 0;
  for (auto _ : state) {
    const auto t = Clock::now();
    wb::GradProj& g = b.Open();
    g.data.oData->PaintNow();
    spent += Since(t);
    state.PauseTiming();
    b.Close();
    state.ResumeTiming();
  }
  Report(state, spent, PlainSeconds([&] { ReadInMemory(b.records(), 0, size_t(b.n())); }));
}

void BM_PageDown(benchmark::State& state) {
  Bench& b = Table(state.range(0));
  wb::GradProj& g = b.Open();
  tk::TXBrowse* data = g.data.oData;
  QTest::keyClick(data, Qt::Key_Home);
  double spent = 0;
  for (auto _ : state) {
    if (data->KeyNo() + data->VisibleRows() > data->nLen()) {
      state.PauseTiming();
      QTest::keyClick(data, Qt::Key_Home);
      state.ResumeTiming();
    }
    const auto t = Clock::now();
    QTest::keyClick(data, Qt::Key_PageDown);
    data->PaintNow();
    spent += Since(t);
  }
  const size_t rows = size_t(data->VisibleRows());
  b.Close();
  Report(state, spent, PlainSeconds([&] { ReadInMemory(b.records(), size_t(b.n()) / 2, rows); }));
}

void BM_SearchKeystroke(benchmark::State& state) {
  Bench& b = Table(state.range(0));
  wb::GradProj& g = b.Open();
  tk::TXBrowse* data = g.data.oData;
  double spent = 0;
  int64_t kept = 0;
  for (auto _ : state) {
    state.PauseTiming();
    data->Seek("");
    state.ResumeTiming();
    const auto t = Clock::now();
    QTest::keyClick(data, 'q');
    data->PaintNow();
    spent += Since(t);
    kept = data->nLen();
  }
  state.counters["rows_kept"] = double(kept);
  b.db().Select("SET");
  b.db().ClearFilter();
  b.Close();
  Report(state, spent, PlainSeconds([&] { ReadInMemory(b.records(), 0, size_t(b.n())); }));
}

void BM_SearchKeystrokeBesideReading(benchmark::State& state) {
  Bench& b = Table(state.range(0));
  wb::GradProj& g = b.Open();
  tk::TXBrowse* data = g.data.oData;
  int64_t kept = 0;
  bench::Interleaved(state, 11,
                     [&] {
                       data->Seek("");
                       return bench::Timed([&] {
                         QTest::keyClick(data, 'q');
                         data->PaintNow();
                         kept = data->nLen();
                       });
                     },
                     {{"memory", [&] {
                         return bench::Timed([&] { ReadInMemory(b.records(), 0, size_t(b.n())); });
                       }}});
  state.counters["rows_kept"] = double(kept);
  b.db().Select("SET");
  b.db().ClearFilter();
  b.Close();
}

void BM_ClearSel(benchmark::State& state) {
  Bench& b = Table(state.range(0));
  wb::GradProj& g = b.Open();
  dbf::Engine& db = b.db();
  double spent = 0;
  uint32_t next = 1;
  for (auto _ : state) {
    state.PauseTiming();
    db.Select("SET");
    (void)db.Goto(next);
    next = next % uint32_t(b.n()) + 97;
    state.ResumeTiming();
    const auto t = Clock::now();
    project_dialog::CLEAR_SEL(db, *g.data.oData);
    spent += Since(t);
  }
  b.Close();
  Report(state, spent, PlainSeconds([&] { ReadInMemory(b.records(), 0, size_t(b.n())); }));
}

BENCHMARK(BM_Open)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDown)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystrokeBesideReading)->Arg(1000000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearSel)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
