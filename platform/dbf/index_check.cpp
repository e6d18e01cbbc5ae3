// The open's check of the index against the table: every computable tag holds each record
// once under the key it makes, compared as sums of entry hashes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/work_area.h"

namespace dbf {

std::optional<uint64_t> WorkArea::IndexedSum(const IndexTag& t, uint32_t count) {
  return t.keys_read ? EntrySum(t.keys, count) : t.entry_sum;
}

Status WorkArea::TagsMatchRecords(uint32_t count, bool* match) {
  std::vector<KeyPass> passes;
  std::vector<uint64_t> held;
  *match = false;
  for (size_t t = 0; t < index->image.tags.size(); ++t) {
    if (!index->keys[t]) continue;
    const std::optional<uint64_t> sum = IndexedSum(index->image.tags[t], count);
    if (!sum) return Status::Ok();
    passes.push_back({&*index->keys[t]});
    held.push_back(*sum);
  }
  if (!passes.empty() && !ReadKeys(count, passes, nullptr))
    return IoError("reading " + path);
  *match = true;
  for (size_t i = 0; i < passes.size(); ++i) *match = *match && passes[i].sum == held[i];
  return Status::Ok();
}

Status WorkArea::StaleRebuilt() {
  return Status::IndexRebuilt("index did not match the table and was rebuilt");
}

Status WorkArea::CheckIndexAgainstTable() {
  bool stale = false, not_kept = false;
  {
    ScopedLock append(fd, AppendLockOffset(layout), LockKind::kShared, &held.append);
    ScopedLock lock(index->fd, kIndexLockByte, LockKind::kShared, &held.index_shared);
    if (!append.held() || !lock.held()) return IoError("locking " + index->path);
    bool damaged = false;
    // The sums are all the check needs: the keys are read when the order is first used.
    Status r = LoadIfChanged(&damaged, TreeRead::kSums);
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
  return StaleRebuilt();
}

Status WorkArea::CheckIfLeft() {
  if (!check_left) return Status::Ok();
  check_left = false;
  return CheckIndexAgainstTable();
}

}  // namespace dbf
