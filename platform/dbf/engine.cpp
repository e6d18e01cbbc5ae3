#include "platform/dbf/engine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dbf/cdx.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/key_expression.h"
#include "platform/dbf/table_file.h"
#include "platform/runtime/files.h"

namespace dbf {
namespace {

constexpr size_t kNoPosition = size_t(-1);

Result IoError(const std::string& what) {
  return {Status::kIoError, what + ": " + std::strerror(errno)};
}

bool ReadAll(int fd, char* out, size_t length, uint64_t at) {
  while (length > 0) {
    ssize_t n = pread(fd, out, length, off_t(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    length -= size_t(n);
    at += uint64_t(n);
  }
  return true;
}

bool WriteAll(int fd, const char* data, size_t length, uint64_t at) {
  while (length > 0) {
    ssize_t n = pwrite(fd, data, length, off_t(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    length -= size_t(n);
    at += uint64_t(n);
  }
  return true;
}

uint64_t FileSize(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 ? uint64_t(st.st_size) : 0;
}

// The structural index beside a table: same name, extension .cdx in the case of the table's.
std::string IndexPathFor(const std::string& table) {
  std::string base = table;
  std::string ext = ".cdx";
  size_t dot = base.find_last_of("./");
  if (dot != std::string::npos && base[dot] == '.') {
    bool upper = dot + 1 < base.size() && base[dot + 1] >= 'A' && base[dot + 1] <= 'Z';
    if (upper) ext = ".CDX";
    base.resize(dot);
  }
  return rt::ResolvePath(base + ext).string();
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

struct IndexState {
  int fd = -1;
  std::string path;
  IndexImage image;
  std::vector<std::optional<KeyExpression>> keys;  // per tag, nullopt where not computable
  uint64_t seen_size = 0;
  uint32_t seen_counter = 0;
  uint64_t generation = 0;  // moves whenever `image` changes
};

struct WorkArea {
  std::string alias;
  std::string path;
  int fd = -1;
  bool shared = true;
  bool read_only = false;
  TableHeader header;
  Record rec;        // the current record as the program sees it
  std::string disk;  // the current record as the file (and the index) hold it
  bool dirty = false;
  bool eof = true;
  bool bof = false;
  struct HeldLock {
    uint32_t recno;
    int64_t offset;
  };
  std::vector<HeldLock> locks;
  LockLayout layout = LockLayout::kPlain;
  std::optional<IndexState> index;
  int order = 0;
  size_t order_pos = kNoPosition;  // hint: where the current record stands in the order
  uint64_t order_generation = 0;
  Filter filter;
  Record scratch;

  bool used() const { return fd >= 0; }
  const Structure& structure() const { return *header.structure; }
  uint32_t hl() const { return header.header_length; }
  uint32_t rl() const { return header.record_length; }

  uint32_t Count() const {
    if (!used()) return 0;
    if (!shared) return header.record_count;
    return RecordsInSize(FileSize(fd), hl(), rl());
  }

  bool ReadRecord(uint32_t recno, std::string* out) const {
    out->resize(rl());
    return ReadAll(fd, out->data(), rl(), uint64_t(hl()) + uint64_t(recno - 1) * rl());
  }

  void SetRecord(uint32_t recno, const std::string& bytes) {
    rec.structure_ = header.structure;
    rec.bytes_ = bytes;
    rec.recno_ = recno;
    disk = bytes;
    dirty = false;
    eof = false;
  }

  void SetEof() {
    rec.structure_ = header.structure;
    rec.bytes_ = BlankRecord(structure());
    rec.recno_ = Count() + 1;
    disk = rec.bytes_;
    dirty = false;
    eof = true;
    order_pos = kNoPosition;
  }

  // Reads record `recno` and makes it current; EOF when the file does not hold it.
  void Position(uint32_t recno) {
    bof = false;
    if (recno >= 1 && recno <= Count() && ReadRecord(recno, &scratch.bytes_)) {
      SetRecord(recno, scratch.bytes_);
    } else {
      SetEof();
    }
    order_pos = kNoPosition;
  }

  bool Accepts(uint32_t recno) {
    if (!filter) return true;
    scratch.structure_ = header.structure;
    scratch.recno_ = recno;
    return filter(scratch);
  }

  void ReleaseRecordLocks() {
    for (const auto& l : locks) ReleaseLock(fd, l.offset, 1);
    locks.clear();
  }

  bool HoldsLock(uint32_t recno) const {
    for (const auto& l : locks)
      if (l.recno == recno) return true;
    return false;
  }

  bool KeysComputable() const {
    if (!index) return true;
    for (const auto& k : index->keys)
      if (!k) return false;
    return true;
  }

  // --- the index ---------------------------------------------------------------------------

  void Install(IndexImage image, uint64_t size) {
    IndexState& ix = *index;
    ix.image = std::move(image);
    ix.keys.clear();
    for (const auto& t : ix.image.tags) {
      auto k = KeyExpression::Compile(t.expression, structure());
      if (k && (k->length != t.keys.key_length() || !t.for_expression.empty())) k.reset();
      ix.keys.push_back(k);
    }
    ix.seen_size = size;
    ix.seen_counter = ix.image.counter;
    ++ix.generation;
    if (order > int(ix.image.tags.size())) order = 0;
  }

  Result ReadIndexFile(IndexImage* image, uint64_t* size) {
    *size = FileSize(index->fd);
    std::string bytes(*size, '\0');
    if (!ReadAll(index->fd, bytes.data(), bytes.size(), 0)) return IoError("reading the index");
    return ParseIndex(bytes, image);
  }

  // True when the index file's size or change counter differ from the copy in memory.
  bool IndexChanged() const {
    const IndexState& ix = *index;
    uint64_t size = FileSize(ix.fd);
    char head[kCdxCounterOffset + 4];
    return !(size >= sizeof head && ReadAll(ix.fd, head, sizeof head, 0) && size == ix.seen_size &&
             IndexCounter(std::string_view(head, sizeof head)) == ix.seen_counter);
  }

  // Re-reads the index when another copy has changed it; the caller holds an index lock.
  Result LoadIfChanged(bool* damaged) {
    *damaged = false;
    IndexState& ix = *index;
    if (!IndexChanged()) return Result::Ok();
    uint64_t size = FileSize(ix.fd);
    IndexImage image;
    if (size == 0) {  // a new index file: no tag yet
      Install(std::move(image), 0);
      return Result::Ok();
    }
    Result r = ReadIndexFile(&image, &size);
    if (r.status() == Status::kDamaged) {
      *damaged = true;
      // Keep the definitions we know when the file lost its own; the keys of the damaged tags
      // stay empty until they are rebuilt.
      if (image.tags.empty()) image.tags = ix.image.tags;
      Install(std::move(image), size);
      ix.seen_size = ~uint64_t(0);  // still damaged: the next look reads it again
      return r;
    }
    if (!r) return r;
    Install(std::move(image), size);
    return Result::Ok();
  }

  // All keys of a tag from the records in the file.
  KeyList BuildKeys(const KeyExpression& k, bool descending) {
    KeyList keys(k.length, descending);
    uint32_t count = Count();
    keys.Reserve(count);
    constexpr uint32_t kChunk = 4096;
    std::string buf;
    for (uint32_t first = 1; first <= count; first += kChunk) {
      uint32_t n = std::min(kChunk, count - first + 1);
      buf.resize(size_t(n) * rl());
      if (!ReadAll(fd, buf.data(), buf.size(), uint64_t(hl()) + uint64_t(first - 1) * rl())) break;
      for (uint32_t i = 0; i < n; ++i)
        keys.PushBack(k.Key(std::string_view(buf).substr(size_t(i) * rl(), rl())), first + i);
    }
    keys.Sort();
    return keys;
  }

  // Writes the image with the next change counter; the caller holds the exclusive index lock.
  Result WriteIndex() {
    IndexState& ix = *index;
    ix.image.counter = ix.seen_counter + 1;
    std::string bytes;
    if (Result r = BuildIndex(ix.image, &bytes); !r) return r;
    if (!WriteAll(ix.fd, bytes.data(), bytes.size(), 0) || ftruncate(ix.fd, off_t(bytes.size())) != 0)
      return IoError("writing the index");
    IndexImage image = std::move(ix.image);
    Install(std::move(image), bytes.size());
    return Result::Ok();
  }

  // Rebuilds every tag whose key the engine computes from the table; drops the others whose
  // keys were lost. The caller holds the append lock and the exclusive index lock.
  void RebuildAllTags() {
    IndexState& ix = *index;
    std::vector<IndexTag> kept;
    for (auto& t : ix.image.tags) {
      auto k = KeyExpression::Compile(t.expression, structure());
      if (k && t.for_expression.empty()) {
        t.keys = BuildKeys(*k, t.keys.descending());
        t.tree_ok = true;
      }
      if (t.tree_ok) kept.push_back(std::move(t));
    }
    ix.image.tags = std::move(kept);
  }

  // Changes the index under the append and exclusive index locks: re-reads it when another
  // copy changed it, then applies `change`. A damaged file is rebuilt from the table instead,
  // since the records on disk already hold what `change` was to add; a change that stands on
  // its own (a new tag) is applied after the rebuild too.
  template <class Change>
  Result ModifyIndex(bool append_lock_held, Change change, bool also_after_rebuild = false) {
    std::optional<ScopedLock> append;
    if (!append_lock_held) append.emplace(fd, AppendLockOffset(layout), LockKind::kExclusive);
    ScopedLock lock(index->fd, kIndexLockByte, LockKind::kExclusive);
    if (!lock.held() || (append && !append->held())) return IoError("locking the index");
    bool damaged = false;
    Result loaded = LoadIfChanged(&damaged);
    if (damaged) {
      RebuildAllTags();
      if (also_after_rebuild)
        if (Result r = change(index->image); !r) return r;
      if (Result r = WriteIndex(); !r) return r;
      return {Status::kIndexRebuilt, loaded.message()};
    }
    if (!loaded) return loaded;
    if (Result r = change(index->image); !r) return r;
    return WriteIndex();
  }

  // Brings the cached index up to date before it is read.
  // Even the counter is read under the shared lock: a reader waits for a rebuild in progress.
  Result RefreshIndex() {
    if (!index) return Result::Ok();
    bool damaged = false;
    Result r;
    {
      ScopedLock lock(index->fd, kIndexLockByte, LockKind::kShared);
      if (!lock.held()) return IoError("locking the index");
      r = LoadIfChanged(&damaged);
    }
    if (!damaged) return r;
    if (read_only) return r;
    return ModifyIndex(false, [](IndexImage&) { return Result::Ok(); });
  }

  // Checks, while nobody appends, that every computable tag holds each record once; rebuilds
  // the index when it does not (an index left from another table, a crash).
  Result CheckIndexAgainstTable() {
    uint32_t count;
    bool stale = false;
    {
      ScopedLock append(fd, AppendLockOffset(layout), LockKind::kShared);
      ScopedLock lock(index->fd, kIndexLockByte, LockKind::kShared);
      if (!append.held() || !lock.held()) return IoError("locking the index");
      bool damaged = false;
      Result r = LoadIfChanged(&damaged);
      if (damaged) {
        stale = true;
      } else if (!r) {
        return r;
      }
      count = Count();
      for (size_t t = 0; !stale && t < index->image.tags.size(); ++t) {
        const KeyList& keys = index->image.tags[t].keys;
        if (!index->keys[t]) continue;
        if (keys.size() != count) {
          stale = true;
          break;
        }
        std::vector<bool> seen(size_t(count) + 1);
        for (size_t i = 0; i < keys.size() && !stale; ++i) {
          uint32_t r2 = keys.recno(i);
          if (r2 > count || seen[r2]) stale = true;
          else seen[r2] = true;
        }
      }
    }
    if (!stale) return Result::Ok();
    if (read_only) return {Status::kDamaged, "index does not match the table"};
    Result r = ModifyIndex(false, [this](IndexImage&) {
      RebuildAllTags();
      return Result::Ok();
    });
    if (!r) return r;
    return {Status::kIndexRebuilt, "index did not match the table and was rebuilt"};
  }

  const KeyList* OrderKeys() const {
    if (!index || order < 1 || order > int(index->image.tags.size())) return nullptr;
    return &index->image.tags[size_t(order) - 1].keys;
  }
  std::string OrderKeyOf(std::string_view bytes) const {
    const auto& k = index->keys[size_t(order) - 1];
    return k ? k->Key(bytes) : std::string();
  }

  // Where the current record stands in the controlling order: its position and whether the
  // entry was found (else the position it would take).
  std::pair<size_t, bool> Locate() {
    const KeyList& keys = *OrderKeys();
    if (order_pos != kNoPosition && order_generation == index->generation &&
        order_pos < keys.size() && keys.recno(order_pos) == rec.recno_)
      return {order_pos, true};
    std::string key = OrderKeyOf(disk);
    size_t at = keys.Find(key, rec.recno_);
    if (at < keys.size()) return {at, true};
    return {keys.LowerBound(key, rec.recno_), false};
  }

  // Makes the entry at `pos` current when the filter admits it.
  bool TryOrderEntry(size_t pos, uint32_t count) {
    const KeyList& keys = *OrderKeys();
    uint32_t r = keys.recno(pos);
    if (r > count || !ReadRecord(r, &scratch.bytes_) || !Accepts(r)) return false;
    SetRecord(r, scratch.bytes_);
    order_pos = pos;
    order_generation = index->generation;
    return true;
  }

  bool TryPhysical(uint32_t r) {
    if (!ReadRecord(r, &scratch.bytes_) || !Accepts(r)) return false;
    SetRecord(r, scratch.bytes_);
    order_pos = kNoPosition;
    return true;
  }

  // First (forward) or last admitted record; false when there is none.
  bool Edge(bool forward) {
    uint32_t count = Count();
    if (const KeyList* keys = OrderKeys()) {
      size_t n = keys->size();
      for (size_t i = 0; i < n; ++i)
        if (TryOrderEntry(forward ? i : n - 1 - i, count)) return true;
      return false;
    }
    for (uint32_t i = 0; i < count; ++i)
      if (TryPhysical(forward ? i + 1 : count - i)) return true;
    return false;
  }

  // The next admitted record after (or before) the current one; false at the end.
  bool Step(bool forward) {
    uint32_t count = Count();
    if (const KeyList* keys = OrderKeys()) {
      auto [pos, found] = Locate();
      if (forward) {
        for (size_t i = found ? pos + 1 : pos; i < keys->size(); ++i)
          if (TryOrderEntry(i, count)) return true;
      } else {
        for (size_t i = pos; i > 0; --i)
          if (TryOrderEntry(i - 1, count)) return true;
      }
      return false;
    }
    if (forward) {
      for (uint32_t r = rec.recno_ + 1; r <= count; ++r)
        if (TryPhysical(r)) return true;
    } else {
      for (uint32_t r = std::min(rec.recno_, count + 1); r > 1; --r)
        if (TryPhysical(r - 1)) return true;
    }
    return false;
  }

  // Writes a changed record and keeps the index in step with its keys.
  Result Flush() {
    if (!dirty || eof) {
      dirty = false;
      return Result::Ok();
    }
    uint32_t recno = rec.recno_;
    if (!WriteAll(fd, rec.bytes_.data(), rec.bytes_.size(),
                  uint64_t(hl()) + uint64_t(recno - 1) * rl()))
      return IoError("writing record " + std::to_string(recno));
    std::string before = std::move(disk);
    disk = rec.bytes_;
    dirty = false;
    if (!index) return Result::Ok();
    bool changed = false;
    for (const auto& k : index->keys)
      if (k && k->Key(before) != k->Key(disk)) changed = true;
    if (!changed) return Result::Ok();
    return ModifyIndex(false, [&](IndexImage& image) {
      for (size_t t = 0; t < image.tags.size(); ++t) {
        const auto& k = index->keys[t];
        if (!k) continue;
        std::string old_key = k->Key(before), new_key = k->Key(disk);
        if (old_key == new_key) continue;
        image.tags[t].keys.Erase(old_key, recno);
        image.tags[t].keys.Insert(new_key, recno);
      }
      return Result::Ok();
    });
  }

  Result OpenIndex(bool create) {
    std::string path = IndexPathFor(this->path);
    int flags = (read_only ? O_RDONLY : O_RDWR) | O_CLOEXEC | (create ? O_CREAT : 0);
    int ifd = open(path.c_str(), flags, 0666);
    if (ifd < 0) {
      if (errno == ENOENT && !create) return {Status::kNotFound};
      return IoError("opening " + path);
    }
    index.emplace();
    index->fd = ifd;
    index->path = path;
    layout = LockLayout::kCompoundIndex;
    return Result::Ok();
  }

  void CloseFiles() {
    ReleaseRecordLocks();
    if (index && index->fd >= 0) ::close(index->fd);
    if (fd >= 0) ::close(fd);
  }
};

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

Result Engine::Create(std::string_view spelled, const std::vector<FieldDef>& list) {
  std::vector<FieldDef> fields = list;
  if (Result r = CheckFields(fields); !r) return r;
  Structure s = Structure::FromFields(std::move(fields));
  std::string path = rt::ResolvePath(spelled).string();
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return IoError("creating " + path);
  // A table someone has open is never cut away under them.
  if (!TryLock(fd, kShareModeByte, 1, LockKind::kExclusive)) {
    ::close(fd);
    return {Status::kHeldElsewhere, path + " is open in another program"};
  }
  std::string bytes = BuildHeader(s, 0, 0);
  bytes += kEndOfFile;
  bool ok = ftruncate(fd, 0) == 0 && WriteAll(fd, bytes.data(), bytes.size(), 0);
  Result r = ok ? Result::Ok() : IoError("writing " + path);
  ::close(fd);
  return r;
}

Result Engine::Use(std::string_view spelled, std::string_view alias, Share share, Access access) {
  neterr_ = false;
  current_ = FreeArea();
  if (alias.empty()) return {Status::kBadArgument, "an alias is needed"};
  for (const auto& a : areas_)
    if (a->used() && UPPER(a->alias) == UPPER(alias))
      return {Status::kAliasInUse, "alias " + std::string(alias) + " is in use"};
  if (access == Access::kReadOnly && share == Share::kExclusive)
    return {Status::kBadArgument, "a read-only open is shared"};

  WorkArea& a = *area();
  a = WorkArea();
  a.path = rt::ResolvePath(spelled).string();
  a.shared = share == Share::kShared;
  a.read_only = access == Access::kReadOnly;
  int fd = open(a.path.c_str(), (a.read_only ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {Status::kNotFound, a.path + " does not exist"};
    if (errno == EACCES || errno == EPERM) {
      neterr_ = true;
      return {Status::kHeldElsewhere, a.path + ": access denied"};
    }
    return IoError("opening " + a.path);
  }
  if (!TryLock(fd, kShareModeByte, 1, a.shared ? LockKind::kShared : LockKind::kExclusive)) {
    ::close(fd);
    neterr_ = true;
    return {Status::kHeldElsewhere, a.path + " is held by another program"};
  }
  uint64_t size = FileSize(fd);
  std::string head(size_t(std::min<uint64_t>(size, 0x10000)), '\0');
  if (!ReadAll(fd, head.data(), head.size(), 0)) {
    ::close(fd);
    return IoError("reading " + a.path);
  }
  if (Result r = ParseHeader(head, size, &a.header); !r) {
    ::close(fd);
    return {r.status(), a.path + ": " + r.message()};
  }
  a.fd = fd;
  a.alias = std::string(alias);

  Result result = Result::Ok();
  Result opened = a.OpenIndex(false);
  if (opened) {
    result = a.CheckIndexAgainstTable();
    if (!result) {
      a.CloseFiles();
      a = WorkArea();
      return {result.status(), std::string(spelled) + ": " + result.message()};
    }
  } else if (opened.status() != Status::kNotFound) {
    a.CloseFiles();
    a = WorkArea();
    return opened;
  }
  a.Position(1);
  a.bof = a.eof;
  return result;
}

Result Engine::Close() {
  WorkArea& a = *area();
  if (!a.used()) return Result::Ok();
  Result r = a.Flush();
  a.CloseFiles();
  a = WorkArea();
  return r;
}

void Engine::CloseAll() {
  for (size_t i = 0; i < areas_.size(); ++i) {
    current_ = int(i);
    (void)Close();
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

Result Engine::RLock() {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  Result flushed = a.Flush();
  a.ReleaseRecordLocks();
  if (!flushed) return flushed;
  if (a.eof) return Result::Ok();
  uint32_t recno = a.rec.recno_;
  int64_t at = RecordLockOffset(a.layout, recno, a.hl(), a.rl());
  if (!TryLock(a.fd, at, 1, LockKind::kExclusive))
    return {Status::kHeldElsewhere, "record " + std::to_string(recno) + " is locked elsewhere"};
  a.locks.push_back({recno, at});
  if (a.ReadRecord(recno, &a.scratch.bytes_)) a.SetRecord(recno, a.scratch.bytes_);
  return Result::Ok();
}

Result Engine::Unlock() {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  Result r = a.Flush();
  a.ReleaseRecordLocks();
  return r;
}

bool Engine::IsLocked(uint32_t recno) const {
  const WorkArea& a = *area();
  return a.used() && a.HoldsLock(recno ? recno : a.rec.recno_);
}

Result Engine::Append() {
  neterr_ = false;
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (a.read_only) return {Status::kReadOnly, a.path + " is open read-only"};
  if (!a.KeysComputable()) return {Status::kUnsupported, "an index tag has a key the engine cannot compute"};
  if (Result r = a.Flush(); !r) return r;
  ScopedLock append(a.fd, AppendLockOffset(a.layout), LockKind::kExclusive);
  if (!append.held()) return IoError("waiting for the append lock");
  uint32_t count = a.shared ? RecordsInSize(FileSize(a.fd), a.hl(), a.rl()) : a.header.record_count;
  a.ReleaseRecordLocks();
  uint32_t recno = count + 1;
  int64_t at = RecordLockOffset(a.layout, recno, a.hl(), a.rl());
  if (!TryLock(a.fd, at, 1, LockKind::kExclusive)) {
    neterr_ = true;
    return {Status::kHeldElsewhere, "the new record is locked elsewhere"};
  }
  std::string blank = BlankRecord(a.structure());
  std::string bytes = blank;
  if (!a.shared) bytes += kEndOfFile;
  char head[kHeaderPrefixLength];
  PutHeaderDate(head + 1);
  for (int i = 0; i < 4; ++i) head[kCountOffset + i] = char(recno >> (8 * i));
  uint8_t flags = uint8_t(a.header.flags | (a.index ? kFlagStructuralIndex : 0));
  // The record goes first: the header's count never runs ahead of the file.
  if (!WriteAll(a.fd, bytes.data(), bytes.size(), uint64_t(a.hl()) + uint64_t(count) * a.rl()) ||
      !WriteAll(a.fd, head + 1, 7, 1) ||
      (flags != a.header.flags && !WriteAll(a.fd, reinterpret_cast<char*>(&flags), 1, kFlagsOffset))) {
    ReleaseLock(a.fd, at, 1);
    return IoError("appending to " + a.path);
  }
  a.header.flags = flags;
  a.header.record_count = recno;
  a.locks.push_back({recno, at});
  Result result = Result::Ok();
  if (a.index) {
    result = a.ModifyIndex(true, [&](IndexImage& image) {
      for (size_t t = 0; t < image.tags.size(); ++t)
        image.tags[t].keys.Insert(a.index->keys[t]->Key(blank), recno);
      return Result::Ok();
    });
  }
  a.SetRecord(recno, blank);
  a.bof = false;
  a.order_pos = kNoPosition;
  return result;
}

namespace {

Result CheckWritable(const WorkArea& a) {
  if (!a.used()) return {Status::kNoTable};
  if (a.read_only) return {Status::kReadOnly, a.path + " is open read-only"};
  if (!a.eof && a.shared && !a.HoldsLock(a.rec.RecNo()))
    return {Status::kNotLocked, "record " + std::to_string(a.rec.RecNo()) + " is not locked"};
  return Result::Ok();
}

}  // namespace

Result Engine::Delete() {
  WorkArea& a = *area();
  if (Result r = CheckWritable(a); !r) return r;
  if (a.eof) return Result::Ok();
  a.rec.bytes_[0] = '*';
  a.dirty = true;
  return Result::Ok();
}

Result Engine::Recall() {
  WorkArea& a = *area();
  if (Result r = CheckWritable(a); !r) return r;
  if (a.eof) return Result::Ok();
  a.rec.bytes_[0] = ' ';
  a.dirty = true;
  return Result::Ok();
}

bool Engine::Deleted() const { return area()->used() && !area()->eof && area()->rec.Deleted(); }

Result Engine::Commit() {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  return a.Flush();
}

Result Engine::Pack() {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (a.read_only) return {Status::kReadOnly, a.path + " is open read-only"};
  if (a.shared) return {Status::kNotExclusive, "packing needs " + a.path + " opened exclusively"};
  if (Result r = a.Flush(); !r) return r;
  a.ReleaseRecordLocks();
  uint32_t count = a.header.record_count;
  std::string data(size_t(count) * a.rl(), '\0');
  if (!ReadAll(a.fd, data.data(), data.size(), a.hl())) return IoError("reading " + a.path);
  size_t kept = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const char* r = data.data() + size_t(i) * a.rl();
    if (*r == '*') continue;
    if (kept != i) std::memmove(data.data() + kept * a.rl(), r, a.rl());
    ++kept;
  }
  data.resize(kept * a.rl());
  data += kEndOfFile;
  char head[kHeaderPrefixLength];
  PutHeaderDate(head + 1);
  for (int i = 0; i < 4; ++i) head[kCountOffset + i] = char(uint32_t(kept) >> (8 * i));
  if (!WriteAll(a.fd, data.data(), data.size(), a.hl()) ||
      ftruncate(a.fd, off_t(a.hl() + data.size())) != 0 || !WriteAll(a.fd, head + 1, 7, 1))
    return IoError("packing " + a.path);
  a.header.record_count = uint32_t(kept);
  Result result = Result::Ok();
  if (a.index) {
    result = a.ModifyIndex(false, [&a](IndexImage&) {
      a.RebuildAllTags();
      return Result::Ok();
    });
  }
  Result top = GoTop();
  return result ? top : result;
}

Result Engine::IndexOn(std::string_view tag_name, std::string_view expression) {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (a.read_only) return {Status::kReadOnly, a.path + " is open read-only"};
  std::string name = UPPER(tag_name);
  if (!ValidTagName(name)) return {Status::kBadArgument, "bad tag name \"" + name + "\""};
  auto key = KeyExpression::Compile(expression, a.structure());
  if (!key) return {Status::kUnsupported, "key expression " + std::string(expression)};
  if (Result r = a.Flush(); !r) return r;
  if (!a.index) {
    // The lock layout changes with the index: locks taken in the plain one are let go.
    a.ReleaseRecordLocks();
    if (Result r = a.OpenIndex(true); !r) return r;
    a.layout = LockLayout::kCompoundIndex;
  }
  Result r = a.ModifyIndex(false, [&](IndexImage& image) {
    IndexTag tag;
    tag.name = name;
    tag.expression = std::string(expression);
    tag.keys = a.BuildKeys(*key, false);
    auto at = std::find_if(image.tags.begin(), image.tags.end(),
                           [&](const IndexTag& t) { return t.name >= name; });
    if (at != image.tags.end() && at->name == name) *at = std::move(tag);
    else image.tags.insert(at, std::move(tag));
    return Result::Ok();
  }, true);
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
  Result top = GoTop();
  return r.status() == Status::kIndexRebuilt ? r : top;
}

Result Engine::SetOrder(int order) {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  int tags = a.index ? int(a.index->image.tags.size()) : 0;
  if (order < 0 || order > tags) return {Status::kBadArgument, "no order " + std::to_string(order)};
  a.order = order;
  a.order_pos = kNoPosition;
  return Result::Ok();
}

Result Engine::SetOrder(std::string_view tag) {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (a.index) {
    if (Result r = a.RefreshIndex(); !r) return r;
    for (size_t i = 0; i < a.index->image.tags.size(); ++i)
      if (a.index->image.tags[i].name == UPPER(tag)) return SetOrder(int(i) + 1);
  }
  return {Status::kBadArgument, "no tag " + std::string(tag)};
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

Result Engine::GoTop() {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (Result r = a.Flush(); !r) return r;
  Result refreshed = a.order ? a.RefreshIndex() : Result::Ok();
  if (!refreshed) return refreshed;
  a.bof = false;
  if (!a.Edge(true)) {
    a.SetEof();
    a.bof = true;
  }
  return refreshed;
}

Result Engine::GoBottom() {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (Result r = a.Flush(); !r) return r;
  Result refreshed = a.order ? a.RefreshIndex() : Result::Ok();
  if (!refreshed) return refreshed;
  a.bof = false;
  if (!a.Edge(false)) {
    a.SetEof();
    a.bof = true;
  }
  return refreshed;
}

Result Engine::Skip(int64_t n) {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (Result r = a.Flush(); !r) return r;
  Result refreshed = a.order ? a.RefreshIndex() : Result::Ok();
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

Result Engine::Goto(uint32_t recno) {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (Result r = a.Flush(); !r) return r;
  a.Position(recno);
  return Result::Ok();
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

Result Engine::FieldPut(int n, const Value& value) {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  if (n < 1 || n > int(a.structure().fields.size()))
    return {Status::kNoField, "no field " + std::to_string(n)};
  if (Result r = CheckWritable(a); !r) return r;
  const FieldDef& f = a.structure().fields[size_t(n) - 1];
  std::string bytes(size_t(f.length), ' ');
  if (Result r = EncodeField(f, value, bytes.data()); !r) return r;
  // Writes while past the end go nowhere.
  if (a.eof) return Result::Ok();
  std::memcpy(a.rec.bytes_.data() + a.structure().offsets[size_t(n) - 1], bytes.data(), bytes.size());
  a.dirty = true;
  return Result::Ok();
}

Result Engine::FieldPut(std::string_view name, const Value& value) {
  WorkArea& a = *area();
  if (!a.used()) return {Status::kNoTable};
  int n = a.structure().Find(name);
  if (n == 0) return {Status::kNoField, "no field " + std::string(name)};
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
