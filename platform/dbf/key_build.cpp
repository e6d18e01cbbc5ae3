// The keys of a tag, from the records in the file, and whether this machine can hold them.
#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/dbf/file_io.h"
#include "platform/dbf/work_area.h"

namespace dbf {

Status WorkArea::KeysFit(uint64_t count, const std::vector<int>& key_lengths) const {
  uint64_t per_record = 0, widest = 0;
  for (int length : key_lengths) {
    per_record += uint64_t(length) + sizeof(uint32_t);
    widest = std::max<uint64_t>(widest, KeyList::SortBytesPerEntry(length));
  }
  return CheckMemory(count * (per_record + widest),
                     path + " holds " + std::to_string(count) +
                         " records, more than this machine can index");
}

void LeastMarked::See(uint32_t r, std::string_view bytes) {
  if (at >= bytes.size() || !LogicalTrue(bytes[at])) return;
  std::string k(size_t(key->length), ' ');
  key->KeyInto(bytes, k.data());
  if (!recno || k < least) recno = r, least = std::move(k);
}

void LeastMarked::Merge(LeastMarked&& later) {
  // On equal keys the lower record number stands first, and these records come before.
  if (later.recno && (!recno || later.least < least)) recno = later.recno, least = std::move(later.least);
}

namespace {

// Records a thread reads at least: fewer are read sooner than a thread starts.
constexpr uint32_t kRecordsPerThread = 1u << 15;
constexpr unsigned kMostThreads = 4;

// How many threads read `count` records: one unless the machine has cores to spare.
unsigned ReadersFor(uint32_t count) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<unsigned>(count / kRecordsPerThread, 1, std::min(cores, kMostThreads));
}

}  // namespace

bool WorkArea::ReadKeys(uint32_t count, std::span<KeyPass> passes, const RecordVisit* look,
                        LeastMarked* marked) {
  for (KeyPass& p : passes)
    if (p.keys) p.keys->Reserve(p.keys->size() + count);
  auto read = [&](uint32_t first, uint32_t last, std::span<KeyPass> into, LeastMarked* mark) {
    return ForEachRecordIn(first, last, [&](uint32_t recno, std::string_view bytes) {
      for (KeyPass& p : into) {
        if (p.keys) p.key->KeyInto(bytes, p.keys->Append(recno));
        else p.sum += p.key->KeyHash(bytes, recno);
      }
      if (mark) mark->See(recno, bytes);
      if (look) (*look)(recno, bytes);
    });
  };
  const bool gathers = std::any_of(passes.begin(), passes.end(), [](const KeyPass& p) { return p.keys; });
  const unsigned readers = look || gathers ? 1 : ReadersFor(count);
  if (readers == 1) return read(1, count, passes, marked);

  // Each range sums into passes of its own, added up in the order of the ranges.
  struct Range {
    uint32_t first = 0, last = 0;
    std::vector<KeyPass> passes;
    LeastMarked marked;
    bool read = false, no_memory = false;
  };
  std::vector<Range> ranges(readers);
  for (unsigned i = 0; i < readers; ++i) {
    Range& r = ranges[i];
    r.first = uint32_t(uint64_t(count) * i / readers) + 1;
    r.last = uint32_t(uint64_t(count) * (i + 1) / readers);
    for (const KeyPass& p : passes) r.passes.push_back({p.key});
    if (marked) r.marked.key = marked->key, r.marked.at = marked->at;
  }
  auto run = [&](Range& r) noexcept {
    try {
      r.read = read(r.first, r.last, r.passes, marked ? &r.marked : nullptr);
    } catch (const std::bad_alloc&) {
      r.no_memory = true;  // a piece's buffer: told by the caller's thread, below
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(ranges.size() - 1);
  try {
    for (size_t i = 1; i < ranges.size(); ++i) helpers.emplace_back(run, std::ref(ranges[i]));
  } catch (const std::system_error&) {
    // No thread to spare: the ranges not given to one are read here.
  }
  run(ranges[0]);
  for (size_t i = helpers.size() + 1; i < ranges.size(); ++i) run(ranges[i]);
  for (std::thread& t : helpers) t.join();
  if (std::any_of(ranges.begin(), ranges.end(), [](const Range& r) { return r.no_memory; }))
    throw std::bad_alloc();
  bool all = true;
  for (Range& r : ranges) {
    all = all && r.read;
    for (size_t i = 0; i < passes.size(); ++i) passes[i].sum += r.passes[i].sum;
    if (marked) marked->Merge(std::move(r.marked));
  }
  return all;
}

Status WorkArea::RemakeKeys(IndexTag& t, const KeyExpression& k, bool descending,
                            std::span<KeyPass> also, const RecordVisit* look, LeastMarked* marked,
                            bool* kept) {
  const uint32_t count = Count();
  std::optional<uint64_t> held;
  if (t.keys.key_length() == k.length && t.keys.descending() == descending) held = IndexedSum(t, count);
  // The keys are summed when there is a sum to compare with, else gathered at once.
  KeyList keys(k.length, descending);
  std::vector<KeyPass> passes{{&k, held ? nullptr : &keys}};
  passes.insert(passes.end(), also.begin(), also.end());
  if (!ReadKeys(count, passes, look, marked)) return IoError("reading " + path);
  for (size_t i = 0; i < also.size(); ++i) also[i].sum = passes[i + 1].sum;
  *kept = held && passes[0].sum == *held;
  if (*kept) return Status::Ok();
  if (held) {
    KeyPass gather{&k, &keys};
    if (!ReadKeys(count, {&gather, 1}, nullptr)) return IoError("reading " + path);
  }
  keys.Sort();
  t.keys = std::move(keys);
  t.keys_read = true;
  t.entry_sum.reset();
  return Status::Ok();
}

}  // namespace dbf
