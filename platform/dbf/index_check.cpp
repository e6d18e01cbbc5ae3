// The open's check of the index against the table: every computable tag holds each record
// once under the key it makes, compared as sums of entry hashes.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/work_area.h"

namespace dbf {

uint64_t WorkArea::EntryHash(std::string_view key, uint32_t recno) {
  constexpr uint64_t kMulA = 0xFF51AFD7ED558CCDull, kMulB = 0xC4CEB9FE1A85EC53ull;
  auto word = [&key](size_t at, size_t n) {
    uint64_t w = 0;
    std::memcpy(&w, key.data() + at, n);
    return w;
  };
  uint64_t a = 0x9E3779B97F4A7C15ull ^ recno, b = 0xC2B2AE3D27D4EB4Full ^ key.size();
  size_t i = 0;
  for (; i + 16 <= key.size(); i += 16) {
    a = (a ^ word(i, 8)) * kMulA;
    a ^= a >> 29;
    b = (b ^ word(i + 8, 8)) * kMulB;
    b ^= b >> 31;
  }
  if (i + 8 <= key.size()) {
    a = (a ^ word(i, 8)) * kMulA;
    a ^= a >> 29;
    i += 8;
  }
  if (i < key.size()) {
    b = (b ^ word(i, key.size() - i)) * kMulB;
    b ^= b >> 31;
  }
  uint64_t h = a ^ (b * kMulA + (b >> 32));
  h ^= h >> 33;
  h *= kMulB;
  return h ^ (h >> 33);
}

std::optional<uint64_t> WorkArea::EntrySum(const KeyList& keys, uint32_t count) {
  if (keys.size() != count) return std::nullopt;
  std::vector<bool> seen(size_t(count) + 1);
  uint64_t sum = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    const uint32_t r = keys.recno(i);
    if (r < 1 || r > count || seen[r]) return std::nullopt;
    seen[r] = true;
    sum += EntryHash(keys.key(i), r);
  }
  return sum;
}

Status WorkArea::TagsMatchRecords(uint32_t count, bool* match) {
  struct Check {
    const KeyExpression* key;
    uint64_t index_sum = 0, table_sum = 0;
  };
  std::vector<Check> checks;
  *match = false;
  for (size_t t = 0; t < index->image.tags.size(); ++t) {
    if (!index->keys[t]) continue;
    const std::optional<uint64_t> sum = EntrySum(index->image.tags[t].keys, count);
    if (!sum) return Status::Ok();
    checks.push_back({&*index->keys[t], *sum});
  }
  std::string key;
  if (!checks.empty() &&
      !ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
        for (Check& c : checks) {
          key.resize(size_t(c.key->length));
          c.key->KeyInto(bytes, key.data());
          c.table_sum += EntryHash(key, recno);
        }
      }))
    return IoError("reading " + path);
  *match = std::all_of(checks.begin(), checks.end(),
                       [](const Check& c) { return c.index_sum == c.table_sum; });
  return Status::Ok();
}

Status WorkArea::CheckIndexAgainstTable() {
  bool stale = false, not_kept = false;
  {
    ScopedLock append(fd, AppendLockOffset(layout), LockKind::kShared, &held.append);
    ScopedLock lock(index->fd, kIndexLockByte, LockKind::kShared, &held.index_shared);
    if (!append.held() || !lock.held()) return IoError("locking " + index->path);
    bool damaged = false;
    Status r = LoadIfChanged(&damaged);
    if (damaged) {
      stale = true;
    } else if (!r) {
      return r;
    } else {
      bool match = false;
      if (Status m = NoMemoryAsResult("reading " + index->path,
                                      [&] { return TagsMatchRecords(Count(), &match); });
          !m)
        return m;
      stale = !match;
    }
    not_kept = HoldsTagsNotKept();
  }
  if (read_only) return stale ? Damaged(index->path, "its keys do not match the table") : Status::Ok();
  if (!stale && !not_kept) return Status::Ok();
  Status r = ModifyIndex(false, [this, stale](IndexImage&) {
    return stale ? RebuildAllTags(nullptr) : Status::Ok();
  });
  if (!r || r.code() == Code::kIndexTagDropped) return r;
  return Status::IndexRebuilt("index did not match the table and was rebuilt");
}

}  // namespace dbf
