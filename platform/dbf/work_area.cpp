// The work area's current record, its record locks and the writes of a changed record.
#include "platform/dbf/work_area.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"

namespace dbf {

uint32_t WorkArea::Count() const {
  if (!used()) return 0;
  return std::max(header.record_count, RecordsInSize(FileSize(fd), hl(), rl()));
}

bool WorkArea::WriteCountTo(int to, uint32_t count) {
  char head[kHeaderPrefixLength];
  PutHeaderDate(head + 1);
  for (int i = 0; i < 4; ++i) head[kCountOffset + i] = char(count >> (8 * i));
  return WriteAll(to, head + 1, 7, 1);
}

bool WorkArea::WriteCount(uint32_t count) {
  if (!WriteCountTo(fd, count)) return false;
  header.record_count = count;
  return true;
}

Status WorkArea::RepairCount() {
  if (shared || read_only) return Status::Ok();
  uint32_t count = Count();
  if (count == header.record_count || WriteCount(count)) return Status::Ok();
  return IoError("writing the header of " + path);
}

bool WorkArea::ReadRecord(uint32_t recno, std::string* out) const {
  out->resize(rl());
  return ReadAll(fd, out->data(), rl(), uint64_t(hl()) + uint64_t(recno - 1) * rl());
}

void WorkArea::SetRecord(uint32_t recno, const std::string& bytes) {
  rec.structure_ = header.structure;
  rec.bytes_ = bytes;
  rec.recno_ = recno;
  disk = bytes;
  dirty = false;
  eof = false;
}

void WorkArea::SetDeletionFlag(char flag) {
  rec.bytes_[0] = flag;
  dirty = true;
}

void WorkArea::SetEof() {
  rec.structure_ = header.structure;
  rec.bytes_ = BlankRecord(structure());
  rec.recno_ = Count() + 1;
  disk = rec.bytes_;
  dirty = false;
  eof = true;
  order_pos = kNoPosition;
}

void WorkArea::Position(uint32_t recno) {
  bof = false;
  if (recno >= 1 && recno <= Count() && ReadRecord(recno, &scratch.bytes_)) {
    SetRecord(recno, scratch.bytes_);
  } else {
    SetEof();
  }
  order_pos = kNoPosition;
}

bool WorkArea::Accepts(uint32_t recno) {
  if (!filter) return true;
  scratch.structure_ = header.structure;
  scratch.recno_ = recno;
  return filter(scratch);
}

void WorkArea::ReleaseRecordLocks() {
  for (const auto& l : locks) ReleaseLock(fd, l.offset, 1);
  locks.clear();
}

bool WorkArea::HoldsLock(uint32_t recno) const {
  for (const auto& l : locks)
    if (l.recno == recno) return true;
  return false;
}

bool WorkArea::KeysComputable() const {
  if (!index) return true;
  for (const auto& k : index->keys)
    if (!k) return false;
  return true;
}

Status WorkArea::CheckOpenForWrites() const {
  if (!used()) return Status::NoTable();
  if (read_only) return Status::ReadOnly(path + " is open read-only");
  return Status::Ok();
}

Status WorkArea::CheckKeys() const {
  if (KeysComputable()) return Status::Ok();
  return Status::Unsupported(path + ": an index tag has a key the engine cannot compute");
}

Status WorkArea::Flush() {
  if (!dirty || eof) {
    dirty = false;
    return Status::Ok();
  }
  if (Status r = RepairCount(); !r) return r;
  uint32_t recno = rec.recno_;
  if (!WriteAll(fd, rec.bytes_.data(), rec.bytes_.size(),
                uint64_t(hl()) + uint64_t(recno - 1) * rl()))
    return IoError("writing record " + std::to_string(recno) + " of " + path);
  std::string before = std::move(disk);
  disk = rec.bytes_;
  dirty = false;
  if (!index) return Status::Ok();
  bool changed = false;
  for (const auto& k : index->keys)
    if (k && k->Key(before) != k->Key(disk)) changed = true;
  if (!changed) return Status::Ok();
  return ModifyIndex(false, [&](IndexImage& image) {
    for (size_t t = 0; t < image.tags.size(); ++t) {
      const auto& k = index->keys[t];
      if (!k) continue;
      std::string old_key = k->Key(before), new_key = k->Key(disk);
      if (old_key == new_key) continue;
      image.tags[t].keys.Erase(old_key, recno);
      image.tags[t].keys.Insert(new_key, recno);
    }
    return Status::Ok();
  });
}

Status WorkArea::PrepareMove() {
  if (Status r = Flush(); !r) return r;
  return order ? RefreshIndex() : Status::Ok();
}

void WorkArea::CloseFiles() {
  ReleaseRecordLocks();
  if (index && index->fd >= 0) ::close(index->fd);
  if (fd >= 0) ::close(fd);
}

}  // namespace dbf
