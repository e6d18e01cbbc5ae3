#pragma once
// A work area: one open table with its descriptors, locks, current record, order and filter,
// and the copy of its structural index. Only the engine uses it.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/key_expression.h"
#include "platform/dbf/key_prefix.h"
#include "platform/dbf/table_file.h"
#include "platform/runtime/files.h"
#include "platform/runtime/new_file.h"

namespace dbf {

constexpr size_t kNoPosition = size_t(-1);

// The structural index beside a table: same name, extension .cdx in the case of the table's.
inline std::string IndexPathFor(const std::string& table) {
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

// An index file read in blocks as the reader reaches them, each block read once: a file's
// claimed size is never read into one buffer.
class IndexFileSource : public IndexSource {
 public:
  IndexFileSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
  uint64_t size() const override { return size_; }
  bool Read(uint64_t at, size_t length, std::string_view* out) override {
    if (at > size_ || length > size_ - at) return false;
    const uint64_t block = at / kBlock;
    if ((at + length - 1) / kBlock != block) {  // across two blocks: a piece of its own
      std::string& piece = pieces_.emplace_back(length, '\0');
      errno = 0;
      if (!ReadAll(fd_, piece.data(), length, at)) return Failed();
      *out = piece;
      return true;
    }
    auto [it, added] = blocks_.try_emplace(block);
    if (added) {
      it->second.resize(size_t(std::min<uint64_t>(kBlock, size_ - block * kBlock)));
      errno = 0;
      if (!ReadAll(fd_, it->second.data(), it->second.size(), block * kBlock)) {
        blocks_.erase(it);
        return Failed();
      }
    }
    *out = std::string_view(it->second).substr(size_t(at - block * kBlock), length);
    return true;
  }
  // The errno of a read the system refused; 0 when none was (a file that ends early is damage).
  int error() const { return error_; }

 private:
  bool Failed() {
    error_ = errno;
    return false;
  }
  static constexpr uint64_t kBlock = uint64_t(1) << 16;
  int error_ = 0;
  int fd_;
  uint64_t size_;
  std::map<uint64_t, std::string> blocks_;
  std::deque<std::string> pieces_;
};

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

  // Both open modes count alike: an append killed between its record and the header leaves a
  // whole record the header does not count yet, and every copy must see it.
  uint32_t Count() const {
    if (!used()) return 0;
    return std::max(header.record_count, RecordsInSize(FileSize(fd), hl(), rl()));
  }

  // Writes today's date and the record count into the header of the table file `to`.
  static bool WriteCountTo(int to, uint32_t count) {
    char head[kHeaderPrefixLength];
    PutHeaderDate(head + 1);
    for (int i = 0; i < 4; ++i) head[kCountOffset + i] = char(count >> (8 * i));
    return WriteAll(to, head + 1, 7, 1);
  }
  bool WriteCount(uint32_t count) {
    if (!WriteCountTo(fd, count)) return false;
    header.record_count = count;
    return true;
  }

  // An exclusive writer brings a header that counts fewer records than the file holds up to
  // date; shared copies leave the header to the appends, which hold the append lock.
  Status RepairCount() {
    if (shared || read_only) return Status::Ok();
    uint32_t count = Count();
    if (count == header.record_count || WriteCount(count)) return Status::Ok();
    return IoError("writing the header of " + path);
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

  void SetDeletionFlag(char flag) {
    rec.bytes_[0] = flag;
    dirty = true;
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

  // kNoTable without a table, kReadOnly for a table opened read-only.
  Status CheckOpenForWrites() const {
    if (!used()) return Status::NoTable();
    if (read_only) return Status::ReadOnly(path + " is open read-only");
    return Status::Ok();
  }

  // A tag whose key the engine cannot compute would go stale: a table that still holds one
  // (open read-only, or kept so by a failed rebuild) takes no writes.
  Status CheckKeys() const {
    if (KeysComputable()) return Status::Ok();
    return Status::Unsupported(path + ": an index tag has a key the engine cannot compute");
  }

  // --- the index ---------------------------------------------------------------------------

  // The name of the controlling order's tag; empty in physical order.
  std::string ControllingTag() const {
    if (!index || order < 1 || order > int(index->image.tags.size())) return {};
    return index->image.tags[size_t(order) - 1].name;
  }

  // Makes `image` the copy in memory. The controlling order follows its tag (named before the
  // copy was touched), wherever a tag another program added or one dropped moves it.
  void Install(IndexImage image, uint64_t size, const std::string& controlling) {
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
    order = 0;
    for (size_t i = 0; i < ix.image.tags.size(); ++i)
      if (!controlling.empty() && ix.image.tags[i].name == controlling) order = int(i) + 1;
  }

  // True when the engine keeps the tag current: it computes the key, and the tag has no
  // condition. Another tool's tag on LEFT(CPROJECT,10) is not: its keys would go stale.
  bool Keeps(const IndexTag& t) const {
    return t.for_expression.empty() && KeyExpression::Compile(t.expression, structure());
  }
  bool HoldsTagsNotKept() const {
    return index && std::any_of(index->image.tags.begin(), index->image.tags.end(),
                                [this](const IndexTag& t) { return !Keeps(t); });
  }

  // Takes the tags the engine cannot keep current out of the copy in memory; the next write of
  // the index leaves them out of the file. The ones that belong to this table, for the user
  // ("NAME on EXPRESSION"); a tag made for another table goes without a word.
  std::vector<std::string> DropTagsNotKept() {
    std::vector<std::string> dropped;
    if (!HoldsTagsNotKept()) return dropped;
    const std::string controlling = ControllingTag();
    IndexImage image;
    image.counter = index->image.counter;
    for (IndexTag& t : index->image.tags) {
      if (Keeps(t)) {
        image.tags.push_back(std::move(t));
        continue;
      }
      if (!KeyExpression::ReadsOnlyFieldsOf(t.expression, structure())) continue;
      std::string what = t.name + " on " + t.expression;
      if (!t.for_expression.empty()) what += " FOR " + t.for_expression;
      dropped.push_back(std::move(what));
    }
    Install(std::move(image), index->seen_size, controlling);
    return dropped;
  }

  // What the user is told of the dropped tags: the index file, which tags, and that the index
  // was rebuilt without them.
  Status TagsDropped(const std::vector<std::string>& dropped) const {
    std::string names;
    for (const std::string& d : dropped) names += (names.empty() ? "" : ", ") + d;
    const bool one = dropped.size() == 1;
    return {Code::kIndexTagDropped,
            index->path + ": the index " + (one ? "tag " : "tags ") + names +
                (one ? " cannot be kept current by this program; the index was rebuilt without it"
                     : " cannot be kept current by this program; the index was rebuilt without them")};
  }

  // A tag over names this table does not have, or whose key is not as long as this table
  // makes it, was copied from another table: its keys count as lost, the index as damaged.
  Status CheckTagsBelong(IndexImage* image) const {
    Status r = Status::Ok();
    for (auto& t : image->tags) {
      auto k = KeyExpression::Compile(t.expression, structure());
      bool belongs = KeyExpression::ReadsOnlyFieldsOf(t.expression, structure()) &&
                     (t.for_expression.empty() ||
                      KeyExpression::ReadsOnlyFieldsOf(t.for_expression, structure())) &&
                     (!k || k->length == t.keys.key_length());
      if (belongs) continue;
      t.tree_ok = false;
      t.keys.Clear();
      r = Status::Damaged("index: tag " + t.name + " was made for another table");
    }
    return r;
  }

  // Reads the index file as far as its trees reach; one larger than any index of this table is
  // damaged, its definitions kept for the rebuild.
  Status ReadIndexFile(IndexImage* image, uint64_t* size) {
    *size = FileSize(index->fd);
    return NoMemoryAsResult("reading " + index->path, [&] {
      IndexFileSource source(index->fd, *size);
      Status r = ParseIndex(source, image, Count());
      // A read the system refused is no damage to rebuild over.
      if (source.error()) {
        errno = source.error();
        return IoError("reading " + index->path);
      }
      return r;
    });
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
  Status LoadIfChanged(bool* damaged) {
    *damaged = false;
    IndexState& ix = *index;
    if (!IndexChanged()) return Status::Ok();
    uint64_t size = FileSize(ix.fd);
    IndexImage image;
    if (size == 0) {  // a new index file: no tag yet
      Install(std::move(image), 0, ControllingTag());
      return Status::Ok();
    }
    Status r = ReadIndexFile(&image, &size);
    if (r) r = CheckTagsBelong(&image);
    if (r.code() == Code::kDamaged) {
      *damaged = true;
      // Keep the definitions we know when the file lost its own; the keys of the damaged tags
      // stay empty until they are rebuilt.
      if (image.tags.empty()) image.tags = ix.image.tags;
      Install(std::move(image), size, ControllingTag());
      ix.seen_size = ~uint64_t(0);  // still damaged: the next look reads it again
      return r;
    }
    if (!r) return r;
    Install(std::move(image), size, ControllingTag());
    return Status::Ok();
  }

  // Calls visit(recno, bytes) for records 1 to `count`, read from the file in pieces of about a
  // megabyte. False when the file could not be read.
  template <class Visit>
  bool ForEachRecord(uint32_t count, Visit visit) {
    constexpr size_t kPieceBytes = size_t(1) << 20;
    const uint32_t per_piece = uint32_t(std::max<size_t>(1, kPieceBytes / rl()));
    std::string buf;
    for (uint32_t first = 1; first <= count; first += per_piece) {
      uint32_t n = std::min(per_piece, count - first + 1);
      buf.resize(size_t(n) * rl());
      if (!ReadAll(fd, buf.data(), buf.size(), uint64_t(hl()) + uint64_t(first - 1) * rl()))
        return false;
      for (uint32_t i = 0; i < n; ++i)
        visit(first + i, std::string_view(buf).substr(size_t(i) * rl(), rl()));
    }
    return true;
  }

  // (*marks)[r] := mark(record r) for records 1 to `count`, read in blocks. False when the file
  // could not be read.
  template <class Mark>
  bool MarkEach(uint32_t count, Mark mark, std::vector<uint8_t>* marks) {
    marks->assign(size_t(count) + 1, 0);
    Record r;
    r.structure_ = header.structure;
    return ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
      r.bytes_.assign(bytes);
      r.recno_ = recno;
      (*marks)[recno] = mark(r);
    });
  }

  // LOCATE's mark of a record: 0 where the work area's filter refuses it, kFound where
  // `condition` admits it too (or there is none), else kAdmitted.
  static constexpr uint8_t kAdmitted = 1, kFound = 3;
  uint8_t LocateMark(uint32_t recno, std::string_view bytes, const Filter& condition) {
    if (!filter && !condition) return kFound;
    scratch.structure_ = header.structure;
    scratch.bytes_.assign(bytes);
    scratch.recno_ = recno;
    if (filter && !filter(scratch)) return 0;
    return !condition || condition(scratch) ? kFound : kAdmitted;
  }

  // Stands on the first record in the controlling order (or in physical order) marked kFound;
  // past the end when there is none, with BOF too when no record is admitted at all, as GoTop
  // leaves it. Records past the marks (appended since) count as refused.
  void StandOnFirst(const std::vector<uint8_t>& marks) {
    const uint32_t count = Count();
    bool any = false;
    uint32_t found = 0;
    size_t found_at = kNoPosition;
    auto look = [&](uint32_t r, size_t at) {
      if (r < 1 || r > count || r >= marks.size() || !marks[r]) return true;
      any = true;
      if (marks[r] != kFound) return true;
      found = r;
      found_at = at;
      return false;
    };
    if (const KeyList* keys = OrderKeys()) {
      for (size_t i = 0; i < keys->size(); ++i)
        if (!look(keys->recno(i), i)) break;
    } else {
      for (uint32_t r = 1; r <= count; ++r)
        if (!look(r, kNoPosition)) break;
    }
    bof = false;
    if (!found) {
      SetEof();
      bof = !any;
      return;
    }
    Position(found);
    if (!eof && found_at != kNoPosition) {
      order_pos = found_at;
      order_generation = index->generation;
    }
  }

  // kTooLarge unless the keys of `count` records for tags of these key lengths fit this
  // machine's memory, sorting included: a table whose size claims billions of records is told,
  // never left to end the program in an allocation.
  Status KeysFit(uint64_t count, const std::vector<int>& key_lengths) const {
    uint64_t per_record = 0, widest = 0;
    for (int length : key_lengths) {
      per_record += uint64_t(length) + sizeof(uint32_t);
      widest = std::max<uint64_t>(widest, KeyList::SortBytesPerEntry(length));
    }
    return CheckMemory(count * (per_record + widest),
                       path + " holds " + std::to_string(count) +
                           " records, more than this machine can index");
  }

  // All keys of a tag from the records in the file, each record also shown to look(recno,
  // bytes) as it is read. `earlier`, the keys the tag had, is taken over when it holds exactly
  // the entries the records make, compared as the open's check compares them (sums of entry
  // hashes, each record once), so an unchanged tag (every start rebuilds one) is not sorted
  // again; otherwise the keys are read once more and sorted.
  template <class Look>
  KeyList BuildKeys(const KeyExpression& k, bool descending, KeyList* earlier, Look look) {
    const uint32_t count = Count();
    std::optional<uint64_t> earlier_sum;
    if (earlier && earlier->key_length() == k.length && earlier->descending() == descending)
      earlier_sum = EntrySum(*earlier, count);
    if (earlier_sum) {
      std::string key(size_t(k.length), ' ');
      uint64_t sum = 0;
      const bool read = ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
        k.KeyInto(bytes, key.data());
        sum += EntryHash(key, recno);
        look(recno, bytes);
      });
      if (read && sum == *earlier_sum) return std::move(*earlier);
    }
    KeyList keys(k.length, descending);
    keys.Reserve(count);
    (void)ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
      k.KeyInto(bytes, keys.Append(recno));
      if (!earlier_sum) look(recno, bytes);
    });
    keys.Sort();
    return keys;
  }
  KeyList BuildKeys(const KeyExpression& k, bool descending, KeyList* earlier = nullptr) {
    return BuildKeys(k, descending, earlier, [](uint32_t, std::string_view) {});
  }

  // Writes the image with the next change counter; the caller holds the exclusive index lock.
  Status WriteIndex() {
    IndexState& ix = *index;
    ix.image.counter = ix.seen_counter + 1;
    std::string bytes;
    if (Status r = BuildIndex(ix.image, &bytes); !r) return {r.code(), ix.path + ": " + r.message()};
    if (!WriteAll(ix.fd, bytes.data(), bytes.size(), 0) || ftruncate(ix.fd, off_t(bytes.size())) != 0)
      return IoError("writing " + ix.path);
    const std::string controlling = ControllingTag();
    IndexImage image = std::move(ix.image);
    Install(std::move(image), bytes.size(), controlling);
    return Status::Ok();
  }

  // Rebuilds every tag the engine keeps current from the table and drops the others (the ones
  // to tell the user of go to *dropped). The caller holds the append lock and the exclusive
  // index lock.
  Status RebuildAllTags(std::vector<std::string>* dropped) {
    std::vector<std::string> gone = DropTagsNotKept();
    if (dropped) dropped->insert(dropped->end(), gone.begin(), gone.end());
    IndexState& ix = *index;
    std::vector<int> lengths;
    for (const auto& t : ix.image.tags)
      lengths.push_back(KeyExpression::Compile(t.expression, structure())->length);
    if (Status r = KeysFit(Count(), lengths); !r) return r;
    for (auto& t : ix.image.tags) {
      t.keys = BuildKeys(*KeyExpression::Compile(t.expression, structure()), t.keys.descending(), &t.keys);
      t.tree_ok = true;
    }
    return Status::Ok();
  }

  // Changes the index under the append and exclusive index locks: re-reads it when another
  // copy changed it, then applies `change`. A damaged file is rebuilt from the table instead,
  // since the records on disk already hold what `change` was to add; a change that stands on
  // its own (a new tag) is applied after the rebuild too. A tag the engine cannot keep current
  // is left out of the file it writes (kIndexTagDropped, naming it).
  template <class Change>
  Status ModifyIndex(bool append_lock_held, Change change, bool also_after_rebuild = false) {
    return NoMemoryAsResult("indexing " + path, [&]() -> Status {
      std::optional<ScopedLock> append;
      if (!append_lock_held) append.emplace(fd, AppendLockOffset(layout), LockKind::kExclusive);
      ScopedLock lock(index->fd, kIndexLockByte, LockKind::kExclusive);
      if (!lock.held() || (append && !append->held())) return IoError("locking " + index->path);
      bool damaged = false;
      Status loaded = LoadIfChanged(&damaged);
      if (!damaged && !loaded) return loaded;
      std::vector<std::string> dropped;
      Status r = damaged ? RebuildAllTags(&dropped) : Status::Ok();
      if (!damaged) dropped = DropTagsNotKept();
      if (r && (!damaged || also_after_rebuild)) r = change(index->image);
      if (r) r = WriteIndex();
      if (!r) {
        // The file still holds what the copy in memory left out: read it again next time.
        if (damaged || !dropped.empty()) index->seen_size = ~uint64_t(0);
        return r;
      }
      if (!dropped.empty()) return TagsDropped(dropped);
      if (damaged) return Status::IndexRebuilt(loaded.message());
      return Status::Ok();
    });
  }

  // Brings the cached index up to date before it is read.
  // Even the counter is read under the shared lock: a reader waits for a rebuild in progress.
  Status RefreshIndex() {
    if (!index) return Status::Ok();
    bool damaged = false;
    Status r;
    {
      ScopedLock lock(index->fd, kIndexLockByte, LockKind::kShared);
      if (!lock.held()) return IoError("locking " + index->path);
      r = LoadIfChanged(&damaged);
    }
    if (read_only || (!damaged && !(r && HoldsTagsNotKept()))) return r;
    return ModifyIndex(false, [](IndexImage&) { return Status::Ok(); });
  }

  // A hash of one index entry; summed over a tag, equal sums mean equal sets of entries (a
  // crash leaves a stale key, not a forged one). The words go into two lanes, so that the
  // multiplications of neighbouring words overlap.
  static uint64_t EntryHash(std::string_view key, uint32_t recno) {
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

  // The sum of the entry hashes of `keys` when it holds each of records 1 to `count` once;
  // nullopt otherwise.
  static std::optional<uint64_t> EntrySum(const KeyList& keys, uint32_t count) {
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

  // True when every computable tag holds each of the `count` records once, under the key the
  // record makes. Both sides are read in their own order and compared as sums of entry
  // hashes: looking each record's key up in the tag would cost a cache miss a record.
  Status TagsMatchRecords(uint32_t count, bool* match) {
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

  // Checks, while nobody appends, that every computable tag holds each record once under its
  // key; rebuilds the index when it does not (an index left from another table, a writer
  // killed between a record and its key, a pack killed between the table and its index). A
  // tag the engine cannot keep current is dropped here, once, and the user told
  // (kIndexTagDropped): left in, it would refuse every write of the session.
  Status CheckIndexAgainstTable() {
    bool stale = false, not_kept = false;
    {
      ScopedLock append(fd, AppendLockOffset(layout), LockKind::kShared);
      ScopedLock lock(index->fd, kIndexLockByte, LockKind::kShared);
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

  // True when `p` reads the key of the controlling order, an ascending one: what it admits is
  // then one range of the order.
  bool RangeOfOrder(const KeyPrefix& p) const {
    const KeyList* keys = OrderKeys();
    if (!keys || keys->descending() || ControllingTag() != p.tag) return false;
    const auto& k = index->keys[size_t(order) - 1];
    return k && *k == p.key;
  }
  // The filter `f` when it is such a key prefix.
  const KeyPrefix* PrefixOfOrder(const Filter& f) const {
    const KeyPrefix* p = f ? f.target<KeyPrefix>() : nullptr;
    return p && RangeOfOrder(*p) ? p : nullptr;
  }

  // The positions [first, last) of the controlling order that can hold a record `f` admits.
  std::pair<size_t, size_t> OrderRange(const Filter& f) const {
    if (const KeyPrefix* p = PrefixOfOrder(f)) return p->Range(*OrderKeys());
    return {0, OrderKeys()->size()};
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
    if (OrderKeys()) {
      const auto [first, last] = OrderRange(filter);
      for (size_t i = first; i < last; ++i)
        if (TryOrderEntry(forward ? i : last - 1 - (i - first), count)) return true;
      return false;
    }
    for (uint32_t i = 0; i < count; ++i)
      if (TryPhysical(forward ? i + 1 : count - i)) return true;
    return false;
  }

  // The next admitted record after (or before) the current one; false at the end.
  bool Step(bool forward) {
    uint32_t count = Count();
    if (OrderKeys()) {
      auto [pos, found] = Locate();
      const auto [first, last] = OrderRange(filter);
      if (forward) {
        for (size_t i = std::max(found ? pos + 1 : pos, first); i < last; ++i)
          if (TryOrderEntry(i, count)) return true;
      } else {
        for (size_t i = std::min(pos, last); i > first; --i)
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
  Status Flush() {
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

  // Before a move in the order: the changed record is written and the order brought up to
  // date (kIndexRebuilt when that rebuilt a damaged index).
  Status PrepareMove() {
    if (Status r = Flush(); !r) return r;
    return order ? RefreshIndex() : Status::Ok();
  }

  Status OpenIndex(bool create) {
    std::string path = IndexPathFor(this->path);
    int ifd = -1;
    Status opened = OpenRegularFile(path, read_only, &ifd);
    if (opened.code() == Code::kNotFound && create) {
      // A new index is made in place, exclusively and never through a link. It is not renamed
      // in: every copy that opens the table opens this one file at once and keeps it, so a
      // rename could put another file under a copy that made the index a moment earlier.
      ifd = rt::CreateExclusive(path);
      if (ifd >= 0) {
        opened = Status::Ok();
      } else if (errno == EEXIST) {  // made by another copy meanwhile, or a link planted there
        opened = OpenRegularFile(path, read_only, &ifd, /*follow_links=*/false);
      } else {
        opened = OpenError(path, errno);
      }
    }
    if (!opened) return opened;
    index.emplace();
    index->fd = ifd;
    index->path = path;
    layout = LockLayout::kCompoundIndex;
    return Status::Ok();
  }

  void CloseFiles() {
    ReleaseRecordLocks();
    if (index && index->fd >= 0) ::close(index->fd);
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace dbf
