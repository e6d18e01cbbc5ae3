// Ordered scans for the browse: one index look and block reads per scan, not a lock, a header
// read and a record read for every record the filter passes over. A key-prefix filter reads no
// record at all: the index holds its records as one range of the order. And the reads of the
// rows the browse shows, which move nothing.
#include <algorithm>
#include <optional>

#include "platform/dbf/engine.h"
#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/work_area.h"

namespace dbf {

Status Engine::OrderScan(std::vector<uint32_t>* recnos, const Filter& given, size_t limit) {
  recnos->clear();
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  // A damaged index is mended (under its own locks) before the scan takes the read lock.
  Status result = a.PrepareMove();
  if (!result) return result;
  const Filter& filter = given ? given : a.filter;
  return NoMemoryAsResult("reading " + a.path, [&]() -> Status {
    std::optional<ScopedLock> lock;
    if (a.Ordered()) {
      lock.emplace(a.index->fd, kIndexLockByte, LockKind::kShared, &a.held.index_shared);
      if (!lock->held()) return IoError("locking " + a.index->path);
      bool damaged = false;
      if (Status r = a.LoadIfChanged(&damaged); !r) return r;
    }
    const uint32_t count = a.Count();
    const KeyList* keys = a.OrderKeys();
    // A key prefix of this order admits one range of it, every record there; any other filter
    // is read from every record, front to back in blocks.
    const KeyPrefix* prefix = a.PrefixOfOrder(filter);
    std::vector<uint8_t> admitted;
    auto admit = [&filter](const Record& r) -> uint8_t { return filter(r); };
    if (filter && !prefix && !a.MarkEach(count, admit, &admitted)) return IoError("reading " + a.path);
    auto take = [&](uint32_t r) {
      if (r >= 1 && r <= count && (admitted.empty() || admitted[r])) recnos->push_back(r);
    };
    if (keys) {
      const auto [first, last] = a.OrderRange(filter);
      for (size_t i = first; i < last && recnos->size() < limit; ++i) take(keys->recno(i));
    } else {
      for (uint32_t r = 1; r <= count && recnos->size() < limit; ++r) take(r);
    }
    return result;
  });
}

Status Engine::ReadRecord(std::string_view alias, uint32_t recno, Record* out) const {
  for (const auto& area : areas_) {
    const WorkArea& a = *area;
    if (!a.used() || UPPER(a.alias) != UPPER(alias)) continue;
    if (!a.eof && a.rec.recno_ == recno) {
      *out = a.rec;
      return Status::Ok();
    }
    const std::string which = "record " + std::to_string(recno) + " of " + a.path;
    if (recno < 1 || recno > a.Count()) return Status::NoRecord("no " + which);
    std::string bytes;
    if (!a.ReadRecord(recno, &bytes)) return IoError("reading " + which);
    *out = Record(a.header.structure, std::move(bytes), recno);
    return Status::Ok();
  }
  return Status::NoTable("no table is open under the alias " + std::string(alias));
}

uint32_t Engine::OrdKeyCount() {
  std::vector<uint32_t> recnos;
  if (!OrderScan(&recnos)) return 0;
  return uint32_t(recnos.size());
}

uint32_t Engine::OrdKeyNo() {
  if (Eof()) return 0;
  const uint32_t current = RecNo();
  std::vector<uint32_t> recnos;
  if (!OrderScan(&recnos)) return 0;
  auto at = std::find(recnos.begin(), recnos.end(), current);
  return at == recnos.end() ? 0 : uint32_t(at - recnos.begin()) + 1;
}

std::function<std::string(const Record&)> Engine::OrderKey() const {
  const WorkArea& a = *area();
  if (!a.used() || !a.Ordered()) return nullptr;
  const auto& k = a.index->keys[size_t(a.order) - 1];
  if (!k) return nullptr;
  return [k = *k](const Record& r) { return k.Key(r.bytes()); };
}

Filter Engine::KeyPrefixFilter(std::string prefix) const {
  const WorkArea& a = *area();
  if (!a.used() || !a.Ordered()) return nullptr;
  const auto& k = a.index->keys[size_t(a.order) - 1];
  if (!k) return nullptr;
  return KeyPrefix{a.ControllingTag(), *k, std::move(prefix)};
}

}  // namespace dbf
