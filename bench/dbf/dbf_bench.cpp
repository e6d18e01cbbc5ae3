// The table engine's heavy operations, each beside the same work on plain memory in the same
// run: an index rebuild beside sorting the same keys, an ordered skip over every record beside
// reading the same bytes, a pack beside closing up the same records in memory, and an open,
// which compares every key of the index with its record, beside reading the table's bytes.
// The rows named "Beside" run the work and its plain counterparts in turn, round by round, and
// print the ratio of the medians: the rebuild (over the tag it replaces, as every start does it,
// and of a new tag) beside std::sort of (char[50], record number) structs, the pack beside one
// read and one write of the file (and beside the same with the pack's own flushes to disk).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/interleaved.h"
#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "platform/runtime/new_file.h"

namespace {

namespace fs = std::filesystem;

const std::vector<dbf::FieldDef> kFields = {
    {"CPROJECT", 'C', 50, 0}, {"LSELECTED", 'L', 1, 0}, {"NRESRGB", 'N', 8, 0},
    {"NGRADPOS", 'N', 3, 1},  {"CTEXTRGB", 'C', 25, 0}};
constexpr size_t kRecordLength = 1 + 50 + 1 + 8 + 3 + 25;

std::string ProjectName(int64_t i) { return "Project " + std::to_string((i * 7919) % 1000003); }

// One folder per size holding the table, built once per run; every tenth record is deleted.
class Tables {
 public:
  ~Tables() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  std::string Table(int64_t records) {
    if (root_.empty()) {
      std::string tmpl = (fs::temp_directory_path() / "tintara-dbf-bench-XXXXXX").string();
      root_ = mkdtemp(tmpl.data());
    }
    std::string path = (root_ / ("T" + std::to_string(records) + ".DBF")).string();
    if (made_.count(records)) return path;
    dbf::Engine e;
    (void)e.Create(path, kFields);
    (void)e.Use(path, "T", dbf::Share::kExclusive);
    for (int64_t i = 0; i < records; ++i) {
      (void)e.Append();
      (void)e.FieldPut("CPROJECT", ProjectName(i));
      (void)e.FieldPut("NRESRGB", rt::Num(double(i), 0));
      if (i % 10 == 9) (void)e.Delete();
    }
    (void)e.IndexOn("PROJECT", "UPPER(CPROJECT)");
    (void)e.Close();
    made_.insert(records);
    return path;
  }

 private:
  fs::path root_;
  std::set<int64_t> made_;
};

Tables& tables() {
  static Tables t;
  return t;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The record bytes of the table file, without the header.
std::string Records(const std::string& path, int64_t records) {
  std::string file = ReadFile(path);
  return file.substr(file.size() - 1 - size_t(records) * kRecordLength, size_t(records) * kRecordLength);
}

void BM_IndexRebuild(benchmark::State& state) {
  std::string path = tables().Table(state.range(0));
  dbf::Engine e;
  (void)e.Use(path, "T", dbf::Share::kShared);
  for (auto _ : state) {
    rt::Status r = e.IndexOn("PROJECT", "UPPER(CPROJECT)");
    if (!r) state.SkipWithError(r.message().c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortSameKeysInMemory(benchmark::State& state) {
  std::string records = Records(tables().Table(state.range(0)), state.range(0));
  for (auto _ : state) {
    std::vector<std::pair<std::string, uint32_t>> keys;
    keys.reserve(size_t(state.range(0)));
    for (size_t i = 0; i * kRecordLength < records.size(); ++i)
      keys.emplace_back(dbf::UPPER(std::string_view(records).substr(i * kRecordLength + 1, 50)),
                        uint32_t(i + 1));
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OrderedSkip(benchmark::State& state) {
  std::string path = tables().Table(state.range(0));
  dbf::Engine e;
  (void)e.Use(path, "T", dbf::Share::kShared);
  (void)e.SetOrder(1);
  for (auto _ : state) {
    int64_t n = 0;
    for (auto r = e.GoTop(); !e.Eof(); r = e.Skip(1)) ++n;
    if (n != state.range(0)) state.SkipWithError("lost records");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadSameBytesInMemory(benchmark::State& state) {
  std::string records = Records(tables().Table(state.range(0)), state.range(0));
  size_t n = records.size() / kRecordLength;
  // The index order, computed once: only the reading is measured.
  std::vector<uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return records.compare(a * kRecordLength + 1, 50, records, b * kRecordLength + 1, 50) < 0;
  });
  std::string current(kRecordLength, ' ');
  for (auto _ : state) {
    for (uint32_t i : order) {
      std::memcpy(current.data(), records.data() + i * kRecordLength, kRecordLength);
      benchmark::DoNotOptimize(current.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Pack(benchmark::State& state) {
  std::string source = tables().Table(state.range(0));
  std::string work = source.substr(0, source.size() - 4) + "P.DBF";
  std::string work_index = work.substr(0, work.size() - 4) + ".CDX";
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(source, work, fs::copy_options::overwrite_existing);
    fs::copy_file(source.substr(0, source.size() - 4) + ".CDX", work_index,
                  fs::copy_options::overwrite_existing);
    dbf::Engine e;
    (void)e.Use(work, "T", dbf::Share::kExclusive);
    state.ResumeTiming();
    rt::Status r = e.Pack();
    if (!r) state.SkipWithError(r.message().c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CloseUpSameRecordsInMemory(benchmark::State& state) {
  std::string source = Records(tables().Table(state.range(0)), state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::string records = source;
    state.ResumeTiming();
    size_t kept = 0;
    for (size_t i = 0; i * kRecordLength < records.size(); ++i) {
      const char* r = records.data() + i * kRecordLength;
      if (*r == '*') continue;
      if (kept != i) std::memmove(records.data() + kept * kRecordLength, r, kRecordLength);
      ++kept;
    }
    records.resize(kept * kRecordLength);
    benchmark::DoNotOptimize(records.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The table's bytes as a plain reader gets them: the whole file in pieces of 1 MiB.
void ReadTableBytes(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::vector<char> buf(1 << 20);
  while (read(fd, buf.data(), buf.size()) > 0) benchmark::DoNotOptimize(buf.data());
  close(fd);
}

// Each iteration opens the table shared (its index checked key by key against the records)
// and closes it, reads the table's bytes, and reads and parses the index as every open does.
// x_read is the open's time over the reading's; check_x_read leaves the index's own reading
// out, which is what the key check adds to an open.
void BM_OpenCheckBesideReadingTheBytes(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::string path = tables().Table(state.range(0));
  std::string index = path.substr(0, path.size() - 4) + ".CDX";
  double open_seconds = 0, read_seconds = 0, index_seconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    {
      dbf::Engine e;
      rt::Status r = e.Use(path, "T", dbf::Share::kShared);
      if (r.code() != rt::Code::kOk) state.SkipWithError(("open: " + r.message()).c_str());
    }
    auto t1 = Clock::now();
    ReadTableBytes(path);
    auto t2 = Clock::now();
    dbf::IndexImage image;
    if (!dbf::ParseIndex(ReadFile(index), &image)) state.SkipWithError("index unreadable");
    auto t3 = Clock::now();
    open_seconds += std::chrono::duration<double>(t1 - t0).count();
    read_seconds += std::chrono::duration<double>(t2 - t1).count();
    index_seconds += std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  double n = double(state.iterations());
  state.counters["read_ms"] = read_seconds / n * 1e3;
  state.counters["x_read"] = read_seconds > 0 ? open_seconds / read_seconds : 0;
  state.counters["check_x_read"] =
      read_seconds > 0 ? (open_seconds - index_seconds) / read_seconds : 0;
}

// The plain sort: the same keys as fixed-size structs, record numbers breaking ties.
struct PlainKey {
  char key[50];
  uint32_t recno;
  bool operator<(const PlainKey& o) const {
    const int c = std::memcmp(key, o.key, sizeof key);
    return c != 0 ? c < 0 : recno < o.recno;
  }
};

// The plain counterpart of a rebuild of the table at `path`: std::sort of its keys as structs
// (copied from the table's order first, outside the time).
bench::Plain PlainSortOf(const std::string& path, int64_t records) {
  const std::string bytes = Records(path, records);
  auto unsorted = std::make_shared<std::vector<PlainKey>>(bytes.size() / kRecordLength);
  for (size_t i = 0; i < unsorted->size(); ++i) {
    const std::string key = dbf::UPPER(std::string_view(bytes).substr(i * kRecordLength + 1, 50));
    std::memcpy((*unsorted)[i].key, key.data(), 50);
    (*unsorted)[i].recno = uint32_t(i + 1);
  }
  return {"sort", [unsorted] {
            std::vector<PlainKey> keys = *unsorted;
            return bench::Timed([&] {
              std::sort(keys.begin(), keys.end());
              benchmark::DoNotOptimize(keys.data());
            });
          }};
}

void BM_IndexRebuildBesideSort(benchmark::State& state) {
  const std::string path = tables().Table(state.range(0));
  dbf::Engine e;
  (void)e.Use(path, "T", dbf::Share::kShared);
  bench::Interleaved(state, 21,
                     [&] {
                       return bench::Timed([&] {
                         if (!e.IndexOn("PROJECT", "UPPER(CPROJECT)")) state.SkipWithError("rebuild");
                       });
                     },
                     {PlainSortOf(path, state.range(0))});
}

// The same rebuild where no tag is there to take over: the index file is new, the keys sorted.
void BM_IndexRebuildNewTagBesideSort(benchmark::State& state) {
  const std::string source = tables().Table(state.range(0));
  const std::string path = source.substr(0, source.size() - 4) + "N.DBF";
  const std::string index = path.substr(0, path.size() - 4) + ".CDX";
  fs::copy_file(source, path, fs::copy_options::overwrite_existing);
  bench::Interleaved(state, 21,
                     [&] {
                       std::error_code ec;
                       fs::remove(index, ec);
                       dbf::Engine e;
                       (void)e.Use(path, "T", dbf::Share::kShared);
                       return bench::Timed([&] {
                         if (!e.IndexOn("PROJECT", "UPPER(CPROJECT)")) state.SkipWithError("rebuild");
                       });
                     },
                     {PlainSortOf(path, state.range(0))});
  std::error_code ec;
  fs::remove(path, ec);
  fs::remove(index, ec);
}

// Reads the table's bytes in pieces of 1 MiB and writes `written` of them to a new file beside
// `target`; with `flushed` also the same flushes as a pack: the new file and a new index file of
// `index_bytes` flushed to disk, both renamed into place and the folder flushed.
double ReadAndWrite(const std::string& table, size_t written, const std::string& target,
                    size_t index_bytes, const std::string& index_target, bool flushed) {
  std::vector<char> buf(1 << 20);
  return bench::Timed([&] {
    const int in = open(table.c_str(), O_RDONLY | O_CLOEXEC);
    std::optional<rt::NewFile> out = rt::NewFile::Beside(target);
    size_t at = 0;
    for (ssize_t n; (n = read(in, buf.data(), buf.size())) > 0;) {
      const size_t take = std::min(size_t(n), written - std::min(written, at));
      if (take && pwrite(out->fd(), buf.data(), take, off_t(at)) != ssize_t(take)) abort();
      at += size_t(n);
    }
    close(in);
    if (!flushed) return;
    std::optional<rt::NewFile> index = rt::NewFile::Beside(index_target);
    const std::string bytes(index_bytes, ' ');
    if (pwrite(index->fd(), bytes.data(), bytes.size(), 0) != ssize_t(bytes.size())) abort();
    if (!out->PutInPlace(false) || !index->PutInPlace()) abort();
  });
}

void BM_PackBesideReadWrite(benchmark::State& state) {
  const std::string source = tables().Table(state.range(0));
  const std::string source_index = source.substr(0, source.size() - 4) + ".CDX";
  const std::string work = source.substr(0, source.size() - 4) + "Q.DBF";
  const std::string work_index = work.substr(0, work.size() - 4) + ".CDX";
  const std::string plain = source.substr(0, source.size() - 4) + "R.DBF";
  const std::string plain_index = plain.substr(0, plain.size() - 4) + ".CDX";
  size_t packed = 0, packed_index = 0;
  auto pack = [&] {
    fs::copy_file(source, work, fs::copy_options::overwrite_existing);
    fs::copy_file(source_index, work_index, fs::copy_options::overwrite_existing);
    dbf::Engine e;
    (void)e.Use(work, "T", dbf::Share::kExclusive);
    const double seconds = bench::Timed([&] {
      if (!e.Pack()) state.SkipWithError("pack");
    });
    (void)e.Close();
    packed = fs::file_size(work);
    packed_index = fs::file_size(work_index);
    return seconds;
  };
  (void)pack();  // the packed sizes, for the plain writes
  bench::Interleaved(
      state, 11, pack,
      {{"rw", [&] { return ReadAndWrite(source, packed, plain, 0, plain_index, false); }},
       {"rw_sync", [&] { return ReadAndWrite(source, packed, plain, packed_index, plain_index, true); }}});
  std::error_code ec;
  for (const std::string& f : {work, work_index, plain, plain_index}) fs::remove(f, ec);
}

BENCHMARK(BM_IndexRebuildBesideSort)->Arg(100000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRebuildNewTagBesideSort)->Arg(100000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackBesideReadWrite)->Arg(100000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRebuild)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortSameKeysInMemory)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderedSkip)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSameBytesInMemory)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pack)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseUpSameRecordsInMemory)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCheckBesideReadingTheBytes)->Arg(1000)->Arg(100000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
