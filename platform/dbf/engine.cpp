#include "platform/dbf/engine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/work_area.h"
#include "platform/runtime/files.h"
#include "platform/runtime/new_file.h"

namespace dbf {
namespace {

// Tries of an open whose file was replaced between the open and its lock.
constexpr int kReplacedTries = 16;
// Record numbers are 32 bits: a file whose size makes more records is no table this engine reads.
constexpr uint64_t kMaxRecords = 0xFFFFFFFFu;

// Opens the table file the path names now and takes its share-mode lock. A pack and a new table
// replace the file by a rename: a descriptor that reached the old file is let go and the path
// opened again, so that no copy works on a file the others no longer see.
Status OpenTable(const std::string& path, bool read_only, LockKind kind, int* out) {
  for (int i = 0; i < kReplacedTries; ++i) {
    int fd = -1;
    if (Status r = OpenRegularFile(path, read_only, &fd); !r) return r;
    const LockAttempt lock = TryLockOnce(fd, kShareModeByte, 1, kind);
    if (lock != LockAttempt::kGranted) {
      Status r = lock == LockAttempt::kConflict
                     ? Status::HeldElsewhere(path + " is held by another program")
                     : IoError("locking " + path);
      ::close(fd);
      return r;
    }
    struct stat opened {}, named {};
    if (fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
      *out = fd;
      return Status::Ok();
    }
    ::close(fd);
  }
  return Status::HeldElsewhere(path + " is being replaced by another program");
}

bool ValidTagName(const std::string& name) {
  if (name.empty() || name.size() > size_t(kCdxTagNameLength)) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    bool ok = (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '_'));
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// --- Engine ----------------------------------------------------------------------------------

Engine::Engine() { areas_.push_back(std::make_unique<WorkArea>()); }

Engine::~Engine() { CloseAll(); }

WorkArea* Engine::area() const { return areas_[size_t(current_)].get(); }

int Engine::FreeArea() {
  for (size_t i = 0; i < areas_.size(); ++i)
    if (!areas_[i]->used()) return int(i);
  areas_.push_back(std::make_unique<WorkArea>());
  return int(areas_.size()) - 1;
}

Status Engine::Create(std::string_view spelled, const std::vector<FieldDef>& list) {
  std::vector<FieldDef> fields = list;
  if (Status r = CheckFields(fields); !r) return r;
  Structure s = Structure::FromFields(std::move(fields));
  std::string path = rt::ResolvePath(spelled).string();
  // A table someone has open is never replaced under them: it stays locked until the new one
  // is in place. A link of that name is replaced too, never written through.
  int old = -1;
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    if (!S_ISREG(st.st_mode)) return NotATable(path, st.st_mode);
    Status held = OpenTable(path, false, LockKind::kExclusive, &old);
    if (held.code() == Code::kHeldElsewhere)
      return Status::HeldElsewhere(path + " is open in another program");
    if (!held && held.code() != Code::kNotFound) return held;
  }
  std::string bytes = BuildHeader(s, 0, 0);
  bytes += kEndOfFile;
  Status r = Status::Ok();
  std::optional<rt::NewFile> file = rt::NewFile::Beside(path);
  if (!file) {
    r = IoError("creating " + path);
  } else if (!WriteAll(file->fd(), bytes.data(), bytes.size(), 0) || !file->PutInPlace()) {
    r = IoError("writing " + path);
  }
  if (old >= 0) ::close(old);
  return r;
}

Status Engine::Use(std::string_view spelled, std::string_view alias, Share share, Access access,
                   IndexCheck check) {
  neterr_ = false;
  current_ = FreeArea();
  if (alias.empty()) return Status::BadArgument("an alias is needed");
  for (const auto& a : areas_)
    if (a->used() && UPPER(a->alias) == UPPER(alias))
      return Status::AliasInUse("alias " + std::string(alias) + " is in use");
  if (access == Access::kReadOnly && share == Share::kExclusive)
    return Status::BadArgument("a read-only open is shared");

  WorkArea& a = *area();
  a = WorkArea();
  a.path = rt::ResolvePath(spelled).string();
  a.shared = share == Share::kShared;
  a.read_only = access == Access::kReadOnly;
  // A refusal of the file itself (permissions, a read-only file system, a folder or a pipe of
  // that name) is no other program's doing: only a conflicting lock is, and only that sets NETERR.
  int fd = -1;
  if (Status r = OpenTable(a.path, a.read_only, a.shared ? LockKind::kShared : LockKind::kExclusive, &fd);
      !r) {
    neterr_ = r.code() == Code::kHeldElsewhere;
    return r;
  }
  uint64_t size = FileSize(fd);
  std::string head(size_t(std::min<uint64_t>(size, 0x10000)), '\0');
  if (!ReadAll(fd, head.data(), head.size(), 0)) {
    ::close(fd);
    return IoError("reading " + a.path);
  }
  // Measured again after the read: an append elsewhere grows the file before its header.
  if (Status r = ParseHeader(head, FileSize(fd), &a.header); !r) {
    ::close(fd);
    return Damaged(a.path, r.message());
  }
  if ((FileSize(fd) - a.header.header_length) / a.header.record_length > kMaxRecords) {
    ::close(fd);
    return Status::TooLarge(a.path + " is too large: its size makes more than " +
                            std::to_string(kMaxRecords) + " records, more than a table can number");
  }
  a.fd = fd;
  a.alias = std::string(alias);

  Status result = Status::Ok();
  Status opened = a.OpenIndex(false);
  if (opened && check == IndexCheck::kInIndexOn && !a.read_only) {
    a.check_left = true;
  } else if (opened) {
    result = a.CheckIndexAgainstTable();
    if (!result) {  // its message names the file
      a.CloseFiles();
      a = WorkArea();
      return result;
    }
  } else if (opened.code() != Code::kNotFound) {
    a.CloseFiles();
    a = WorkArea();
    return opened;
  }
  a.Position(1);
  a.bof = a.eof;
  return result;
}

Status Engine::Close() {
  WorkArea& a = *area();
  if (!a.used()) return Status::Ok();
  // A change that cannot be written keeps the table open, with its locks, so that another try
  // can write it: a closed area would make the next try look like a good close.
  if (Status r = a.Flush(); !r) return r;
  a.CloseFiles();
  a = WorkArea();
  return Status::Ok();
}

void Engine::CloseAll() {
  // The program is ending: whatever could not be written, nothing stays open.
  for (size_t i = 0; i < areas_.size(); ++i) {
    current_ = int(i);
    if (!Close()) {
      areas_[i]->CloseFiles();
      *areas_[i] = WorkArea();
    }
  }
  current_ = 0;
}

bool Engine::Select(std::string_view alias) {
  for (size_t i = 0; i < areas_.size(); ++i)
    if (areas_[i]->used() && UPPER(areas_[i]->alias) == UPPER(alias)) {
      current_ = int(i);
      return true;
    }
  return false;
}

int Engine::CurrentArea() const { return current_ + 1; }
bool Engine::Used() const { return area()->used(); }
std::string Engine::Alias() const { return area()->used() ? area()->alias : std::string(); }
std::string Engine::TablePath() const { return area()->used() ? area()->path : std::string(); }
bool Engine::Shared() const { return area()->shared; }
LockLayout Engine::Layout() const { return area()->layout; }

Status Engine::RLock() {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  Status flushed = a.Flush();
  a.ReleaseRecordLocks();
  if (!flushed) return flushed;
  if (a.eof) return Status::Ok();
  uint32_t recno = a.rec.recno_;
  int64_t at = RecordLockOffset(a.layout, recno, a.hl(), a.rl());
  if (LockAttempt l = TryLockOnce(a.fd, at, 1, LockKind::kExclusive); l != LockAttempt::kGranted)
    return l == LockAttempt::kConflict
               ? Status::HeldElsewhere("record " + std::to_string(recno) + " is locked elsewhere")
               : IoError("locking record " + std::to_string(recno) + " of " + a.path);
  a.locks.push_back({recno, at});
  if (a.ReadRecord(recno, &a.scratch.bytes_)) a.SetRecord(recno, a.scratch.bytes_);
  return Status::Ok();
}

Status Engine::Unlock() {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  Status r = a.Flush();
  a.ReleaseRecordLocks();
  return r;
}

bool Engine::IsLocked(uint32_t recno) const {
  const WorkArea& a = *area();
  return a.used() && a.HoldsLock(recno ? recno : a.rec.recno_);
}

Status Engine::Append() {
  neterr_ = false;
  WorkArea& a = *area();
  if (Status r = a.CheckOpenForWrites(); !r) return r;
  // Before the append lock: the check takes it too.
  const Status late = a.CheckIfLeft();
  if (!late) return late;
  if (Status r = a.CheckKeys(); !r) return r;
  if (Status r = a.Flush(); !r) return r;
  // The append bytes of both layouts, compound first: a copy whose index is not open yet
  // appends under the plain byte, and two appends must never count the records alike.
  ScopedLock append(a.fd, AppendLockOffset(LockLayout::kCompoundIndex), LockKind::kExclusive,
                    &a.held.append);
  ScopedLock plain_append(a.fd, AppendLockOffset(LockLayout::kPlain), LockKind::kExclusive);
  if (!append.held() || !plain_append.held()) return IoError("waiting for the append lock of " + a.path);
  uint32_t count = a.Count();
  a.ReleaseRecordLocks();
  uint32_t recno = count + 1;
  int64_t at = RecordLockOffset(a.layout, recno, a.hl(), a.rl());
  if (!TryLock(a.fd, at, 1, LockKind::kExclusive)) {
    neterr_ = true;
    return Status::HeldElsewhere("the new record is locked elsewhere");
  }
  std::string blank = BlankRecord(a.structure());
  std::string bytes = blank;
  if (!a.shared) bytes += kEndOfFile;
  uint8_t flags = uint8_t(a.header.flags | (a.index ? kFlagStructuralIndex : 0));
  // The record goes first: the header's count never runs ahead of the file.
  if (!WriteAll(a.fd, bytes.data(), bytes.size(), uint64_t(a.hl()) + uint64_t(count) * a.rl()) ||
      !a.WriteCount(recno) ||
      (flags != a.header.flags && !WriteAll(a.fd, reinterpret_cast<char*>(&flags), 1, kFlagsOffset))) {
    Status failed = IoError("appending to " + a.path);  // before the unlock can touch errno
    ReleaseLock(a.fd, at, 1);
    return failed;
  }
  a.header.flags = flags;
  a.locks.push_back({recno, at});
  Status result = Status::Ok();
  if (a.index) {
    result = a.ModifyIndex(true, [&](IndexImage& image) {
      // The copy just re-read may hold a tag another program added with a key the engine
      // cannot compute: it is passed over, as a record change passes it over.
      for (size_t t = 0; t < image.tags.size(); ++t)
        if (const auto& k = a.index->keys[t]) image.tags[t].keys.Insert(k->Key(blank), recno);
      return Status::Ok();
    });
  }
  a.SetRecord(recno, blank);
  a.bof = false;
  a.order_pos = kNoPosition;
  return result.code() == Code::kOk ? late : result;
}

namespace {

Status CheckWritable(const WorkArea& a) {
  if (Status r = a.CheckOpenForWrites(); !r) return r;
  if (Status r = a.CheckKeys(); !r) return r;
  if (!a.eof && a.shared && !a.HoldsLock(a.rec.RecNo()))
    return Status::NotLocked("record " + std::to_string(a.rec.RecNo()) + " is not locked");
  return Status::Ok();
}

// Sets the deletion flag (byte 0) of the current record; ignored past the end.
Status MarkDeleted(WorkArea& a, char mark) {
  if (Status r = CheckWritable(a); !r) return r;
  if (!a.eof) a.SetDeletionFlag(mark);
  return Status::Ok();
}

}  // namespace

Status Engine::Delete() { return MarkDeleted(*area(), '*'); }
Status Engine::Recall() { return MarkDeleted(*area(), ' '); }

bool Engine::Deleted() const { return area()->used() && !area()->eof && area()->rec.Deleted(); }

Status Engine::Commit() {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  return a.Flush();
}

Status Engine::IndexOn(std::string_view tag_name, std::string_view expression, const Filter& locate) {
  WorkArea& a = *area();
  if (Status r = a.CheckOpenForWrites(); !r) return r;
  std::string name = UPPER(tag_name);
  if (!ValidTagName(name)) return Status::BadArgument("bad tag name \"" + name + "\"");
  auto key = KeyExpression::Compile(expression, a.structure());
  if (!key) return Status::Unsupported("key expression " + std::string(expression));
  if (Status r = a.KeysFit(a.Count(), {key->length}); !r) return r;
  if (Status r = a.Flush(); !r) return r;
  if (!a.index) {
    // The lock layout changes with the index: locks taken in the plain one are let go.
    a.ReleaseRecordLocks();
    if (Status r = a.OpenIndex(true); !r) return r;
  }
  // The check the open left here: the other tags are summed in the reading that makes this one.
  const bool check = a.check_left;
  a.check_left = false;
  // Where to stand afterwards, found in the same reading: the first record in the new order
  // (the least key, then record number) that the filter admits and `locate` finds.
  uint32_t found = 0;
  bool any = false;
  std::string best, k(size_t(key->length), ' ');
  // A start looks for its mark, a flag read at its byte with no copy of each record, in a
  // reading that may be split among threads; with no filter every record is admitted.
  const LogicalField* flag = locate && !a.filter ? locate.target<LogicalField>() : nullptr;
  LeastMarked marked;
  if (flag) marked.key = &*key, marked.at = flag->ByteIn(a.structure()).value_or(std::string_view::npos);
  auto look = [&](uint32_t recno, std::string_view bytes) {
    const uint8_t mark = a.LocateMark(recno, bytes, locate);
    any = any || mark != 0;
    if (mark != WorkArea::kFound) return;
    key->KeyInto(bytes, k.data());
    if (!found || k < best) found = recno, best = k;
  };
  const RecordVisit visit(look);
  // With neither a filter nor a condition the first record in the order is its first key.
  const bool looking = locate || a.filter;
  bool same = false, stale = false;
  Status r = a.ModifyIndex(false, [&](IndexImage& image) -> Status {
    const uint32_t count = a.Count();
    auto at = std::find_if(image.tags.begin(), image.tags.end(),
                           [&](const IndexTag& t) { return t.name >= name; });
    const bool replaced = at != image.tags.end() && at->name == name;
    IndexTag tag;
    tag.name = name;
    tag.expression = std::string(expression);
    tag.keys = KeyList(key->length);
    bool same_definition = false;
    if (replaced) {
      same_definition = at->expression == expression && at->for_expression.empty() && !at->unique &&
                        !at->keys.descending() && at->keys.key_length() == key->length;
      // Keys left in the file are found there under the definition they were read with: only
      // those of the same definition are taken over (a tag on another expression is sorted).
      if (same_definition || at->keys_read) {
        tag.keys = std::move(at->keys);
        tag.keys_read = at->keys_read;
        tag.entry_sum = at->entry_sum;
      }
    }
    // Every tag left here is one the engine keeps current.
    std::vector<size_t> checked, stale_tags;
    std::vector<KeyPass> sums;
    std::vector<uint64_t> held;
    for (size_t t = 0; check && t < image.tags.size(); ++t) {
      if (replaced && t == size_t(at - image.tags.begin())) continue;
      const std::optional<uint64_t> sum = WorkArea::IndexedSum(image.tags[t], count);
      if (!sum) {
        stale_tags.push_back(t);
        continue;
      }
      checked.push_back(t);
      sums.push_back({&*a.index->keys[t]});
      held.push_back(*sum);
    }
    bool kept = false;
    if (Status s = a.RemakeKeys(tag, *key, false, sums, !looking || flag ? nullptr : &visit,
                                flag ? &marked : nullptr, &kept);
        !s)
      return s;
    if (flag) found = marked.recno, any = count > 0;
    for (size_t i = 0; i < checked.size(); ++i)
      if (sums[i].sum != held[i]) stale_tags.push_back(checked[i]);
    for (size_t t : stale_tags) {
      IndexTag& other = image.tags[t];
      bool other_kept = false;
      if (Status s = a.RemakeKeys(other, *a.index->keys[t], other.keys.descending(), {}, nullptr, nullptr,
                                  &other_kept);
          !s)
        return s;
    }
    stale = check && ((replaced && !kept) || !stale_tags.empty());
    same = replaced && kept && same_definition && stale_tags.empty();
    if (replaced) *at = std::move(tag);
    else image.tags.insert(at, std::move(tag));
    return Status::Ok();
  }, true, {TreeRead::kSums, &same});
  if (!r) return r;
  if (!(a.header.flags & kFlagStructuralIndex)) {
    uint8_t flags = uint8_t(a.header.flags | kFlagStructuralIndex);
    if (!WriteAll(a.fd, reinterpret_cast<char*>(&flags), 1, kFlagsOffset))
      return IoError("writing the header of " + a.path);
    a.header.flags = flags;
  }
  a.order = 0;
  for (size_t i = 0; i < a.index->image.tags.size(); ++i)
    if (a.index->image.tags[i].name == name) a.order = int(i) + 1;
  Status top = Status::Ok();
  if (!looking) {
    top = GoTop();
  } else if (found) {
    a.Position(found);
  } else {
    a.SetEof();
    a.bof = !any;
  }
  if (r.code() == Code::kOk && stale) return WorkArea::StaleRebuilt();
  return r.code() == Code::kOk ? top : r;
}

Status Engine::SetOrder(int order) {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  int tags = a.index ? int(a.index->image.tags.size()) : 0;
  if (order < 0 || order > tags) return Status::BadArgument("no order " + std::to_string(order));
  a.order = order;
  a.order_pos = kNoPosition;
  return Status::Ok();
}

Status Engine::SetOrder(std::string_view tag) {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  if (a.index) {
    // A rebuild or a dropped tag the refresh finds is told by this call.
    const Status r = a.RefreshIndex();
    if (!r) return r;
    for (size_t i = 0; i < a.index->image.tags.size(); ++i)
      if (a.index->image.tags[i].name == UPPER(tag)) {
        (void)SetOrder(int(i) + 1);
        return r;
      }
  }
  return Status::BadArgument("no tag " + std::string(tag));
}

int Engine::IndexOrd() const { return area()->used() ? area()->order : 0; }

std::vector<std::string> Engine::TagNames() const {
  std::vector<std::string> names;
  if (area()->index)
    for (const auto& t : area()->index->image.tags) names.push_back(t.name);
  return names;
}

std::string Engine::IndexKey(int order) const {
  const WorkArea& a = *area();
  if (!a.index || order < 1 || order > int(a.index->image.tags.size())) return {};
  return a.index->image.tags[size_t(order) - 1].expression;
}

void Engine::OrdListClear() {
  // The structural index stays open (it must be kept current); only the order goes.
  area()->order = 0;
}

Status Engine::GoEdge(bool top) {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  Status refreshed = a.PrepareMove();
  if (!refreshed) return refreshed;
  a.bof = false;
  if (!a.Edge(top)) {
    a.SetEof();
    a.bof = true;
  }
  return refreshed;
}

Status Engine::GoTop() { return GoEdge(true); }
Status Engine::GoBottom() { return GoEdge(false); }

Status Engine::Skip(int64_t n) {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  Status refreshed = a.PrepareMove();
  if (!refreshed) return refreshed;
  if (n == 0) {
    if (!a.eof) a.Position(a.rec.recno_);
    return refreshed;
  }
  a.bof = false;
  if (n > 0) {
    if (a.eof) return refreshed;
    for (int64_t i = 0; i < n; ++i)
      if (!a.Step(true)) {
        a.SetEof();
        break;
      }
    return refreshed;
  }
  for (int64_t i = 0; i > n; --i) {
    bool moved = a.eof ? a.Edge(false) : a.Step(false);
    if (!moved) {
      // Before the first record: stand on the first one, with BOF set.
      if (!a.Edge(true)) a.SetEof();
      a.bof = true;
      break;
    }
  }
  return refreshed;
}

Status Engine::Goto(uint32_t recno) {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  if (Status r = a.Flush(); !r) return r;
  a.Position(recno);
  return Status::Ok();
}

uint32_t Engine::RecNo() const {
  const WorkArea& a = *area();
  if (!a.used()) return 0;
  return a.eof ? a.Count() + 1 : a.rec.recno_;
}

uint32_t Engine::RecCount() const { return area()->Count(); }
bool Engine::Bof() const { return area()->used() ? area()->bof : true; }
bool Engine::Eof() const { return area()->used() ? area()->eof : true; }

void Engine::SetFilter(Filter filter) { area()->filter = std::move(filter); }
void Engine::ClearFilter() { area()->filter = nullptr; }
bool Engine::HasFilter() const { return bool(area()->filter); }

const Record& Engine::Current() const { return area()->rec; }

Value Engine::FieldGet(int n) const { return area()->used() ? area()->rec.FieldGet(n) : Value(); }

Value Engine::FieldGet(std::string_view name) const {
  return area()->used() ? area()->rec.FieldGet(name) : Value();
}

Status Engine::FieldPut(int n, const Value& value) {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  if (n < 1 || n > int(a.structure().fields.size()))
    return Status::NoField("no field " + std::to_string(n));
  if (Status r = CheckWritable(a); !r) return r;
  const FieldDef& f = a.structure().fields[size_t(n) - 1];
  std::string bytes(size_t(f.length), ' ');
  if (Status r = EncodeField(f, value, bytes.data()); !r) return r;
  // Writes while past the end go nowhere.
  if (a.eof) return Status::Ok();
  std::memcpy(a.rec.bytes_.data() + a.structure().offsets[size_t(n) - 1], bytes.data(), bytes.size());
  a.dirty = true;
  return Status::Ok();
}

Status Engine::FieldPut(std::string_view name, const Value& value) {
  WorkArea& a = *area();
  if (!a.used()) return Status::NoTable();
  int n = a.structure().Find(name);
  if (n == 0) return Status::NoField("no field " + std::string(name));
  return FieldPut(n, value);
}

std::vector<FieldDef> Engine::DbStruct() const {
  return area()->used() ? area()->structure().fields : std::vector<FieldDef>();
}

std::string Engine::FieldName(int n) const {
  const WorkArea& a = *area();
  if (!a.used() || n < 1 || n > int(a.structure().fields.size())) return {};
  return a.structure().fields[size_t(n) - 1].name;
}

int Engine::FieldPos(std::string_view name) const {
  return area()->used() ? area()->structure().Find(name) : 0;
}

int Engine::FCount() const {
  return area()->used() ? int(area()->structure().fields.size()) : 0;
}

}  // namespace dbf
