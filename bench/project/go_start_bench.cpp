// GO_START, each start of either program, on project tables of 100,000 and 1,000,000 records,
// beside one plain read of the same table file in the same run. The start mark is on the last
// project in tag order, so the walk to it goes through the whole order.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/interleaved.h"
#include "bench/project_table.h"
#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "project/project.h"

namespace {

namespace fs = std::filesystem;

std::string NameOf(int64_t i) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPRSTUVWXYZ";
  return kLetters[(i * 7) % 25] + std::string("roject ") + std::to_string((i * 7919) % 1000003);
}

// A program folder holding a project table of n records, built once per run.
class Folder {
 public:
  explicit Folder(int64_t n) {
    std::string tmpl = (fs::temp_directory_path() / "tintara-start-bench-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    app_ = dir_.string() + "/";
    file_ = project::ProjectFile(app_);
    int64_t last = 0;  // the record last in tag order carries the mark
    std::string last_name;
    for (int64_t i = 0; i < n; ++i) {
      std::string name = NameOf(i);
      if (name >= last_name) last_name = name, last = i;
    }
    (void)bench::WriteProjectTable(file_, n, NameOf, [last](int64_t i) { return i == last; });
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const std::string& app() const { return app_; }
  const std::string& file() const { return file_; }

 private:
  fs::path dir_;
  std::string app_, file_;
};

Folder& FolderOf(int64_t n) {
  static std::map<int64_t, std::unique_ptr<Folder>> folders;
  auto& f = folders[n];
  if (!f) f = std::make_unique<Folder>(n);
  return *f;
}

// The table's bytes as a plain reader gets them: the whole file in pieces of 1 MiB.
double ReadTheFile(const std::string& path) {
  std::vector<char> buf(1 << 20);
  return bench::Timed([&] {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (read(fd, buf.data(), buf.size()) > 0) benchmark::DoNotOptimize(buf.data());
    close(fd);
  });
}

void BM_GoStart(benchmark::State& state) {
  Folder& folder = FolderOf(state.range(0));
  tk::ScopedScriptedBoxes boxes;
  bool found = true;
  auto start = [&] {
    dbf::Engine db;
    bool started = false;
    const double seconds = bench::Timed([&] { started = project::GO_START(db, folder.app()).ok(); });
    found = found && started && !db.Eof() && db.FieldGet("LSELECTED").logical();
    return seconds;
  };
  (void)start();  // the first start makes the index file
  bench::Interleaved(state, int(state.range(1)), start,
                     {{"read", [&] { return ReadTheFile(folder.file()); }}});
  if (!found) state.SkipWithError("the start project was not found");
}

BENCHMARK(BM_GoStart)->Args({100000, 11})->Args({1000000, 5})->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
