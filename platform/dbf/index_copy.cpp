// The copy of the structural index in memory: which tags it keeps current, reading it again
// when another copy changed the file, writing it, rebuilding it and opening it.
#include <algorithm>
#include <cassert>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/index_file_source.h"
#include "platform/dbf/work_area.h"
#include "platform/runtime/files.h"
#include "platform/runtime/new_file.h"

namespace dbf {
namespace {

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

}  // namespace

std::string WorkArea::ControllingTag() const {
  if (!index || order < 1 || order > int(index->image.tags.size())) return {};
  return index->image.tags[size_t(order) - 1].name;
}

void WorkArea::Install(IndexImage image, uint64_t size, const std::string& controlling) {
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

bool WorkArea::Keeps(const IndexTag& t) const {
  return t.for_expression.empty() && KeyExpression::Compile(t.expression, structure());
}

bool WorkArea::HoldsTagsNotKept() const {
  return index && std::any_of(index->image.tags.begin(), index->image.tags.end(),
                              [this](const IndexTag& t) { return !Keeps(t); });
}

std::vector<std::string> WorkArea::DropTagsNotKept() {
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

Status WorkArea::TagsDropped(const std::vector<std::string>& dropped) const {
  std::string names;
  for (const std::string& d : dropped) names += (names.empty() ? "" : ", ") + d;
  const bool one = dropped.size() == 1;
  return Status::IndexTagDropped(index->path + ": the index " + (one ? "tag " : "tags ") + names +
                                 " cannot be kept current by this program; the index was rebuilt without " +
                                 (one ? "it" : "them"));
}

Status WorkArea::CheckTagsBelong(IndexImage* image) const {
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
    t.keys_read = true;  // lost, not left in the file
    t.entry_sum.reset();
    r = Status::Damaged("index: tag " + t.name + " was made for another table");
  }
  return r;
}

Status WorkArea::ReadIndexFile(IndexImage* image, uint64_t* size, TreeRead read) {
  *size = FileSize(index->fd);
  return NoMemoryAsResult("reading " + index->path, [&] {
    IndexFileSource source(index->fd, *size);
    Status r = ParseIndex(source, image, Count(), read);
    // A read the system refused is no damage to rebuild over.
    if (source.error()) {
      errno = source.error();
      return IoError("reading " + index->path);
    }
    return r;
  });
}

bool WorkArea::IndexChanged() const {
  const IndexState& ix = *index;
  uint64_t size = FileSize(ix.fd);
  char head[kCdxCounterOffset + 4];
  return !(size >= sizeof head && ReadAll(ix.fd, head, sizeof head, 0) && size == ix.seen_size &&
           IndexCounter(std::string_view(head, sizeof head)) == ix.seen_counter);
}

bool WorkArea::KeysRead() const {
  return std::all_of(index->image.tags.begin(), index->image.tags.end(),
                     [](const IndexTag& t) { return t.keys_read; });
}

Status WorkArea::LoadIfChanged(bool* damaged, TreeRead read) {
  assert(held.index_shared + held.index_exclusive > 0 && "the caller holds an index lock");
  *damaged = false;
  IndexState& ix = *index;
  if (!IndexChanged()) {
    if (read == TreeRead::kSums || KeysRead()) return Status::Ok();
    // A file that no longer reads as it did is read again whole, below.
    if (Status r = ReadKeysLeftInFile(); r.code() != Code::kDamaged) return r;
  }
  uint64_t size = FileSize(ix.fd);
  IndexImage image;
  if (size == 0) {  // a new index file: no tag yet
    Install(std::move(image), 0, ControllingTag());
    return Status::Ok();
  }
  Status r = ReadIndexFile(&image, &size, read);
  if (r) r = CheckTagsBelong(&image);
  if (r.code() == Code::kDamaged) {
    *damaged = true;
    // Keep the definitions we know when the file lost its own; the keys of the damaged tags
    // stay empty until they are rebuilt, and keys left in the file are lost with it.
    if (image.tags.empty()) {
      image.tags = ix.image.tags;
      for (IndexTag& t : image.tags)
        if (!t.keys_read) {
          t.keys_read = true;
          t.entry_sum.reset();
        }
    }
    Install(std::move(image), size, ControllingTag());
    ix.seen_size = ~uint64_t(0);  // still damaged: the next look reads it again
    return r;
  }
  if (!r) return r;
  Install(std::move(image), size, ControllingTag());
  return Status::Ok();
}

Status WorkArea::ReadKeysLeftInFile() {
  assert(held.index_shared + held.index_exclusive > 0 && "the caller holds an index lock");
  if (KeysRead()) return Status::Ok();
  IndexImage file;
  uint64_t size = 0;
  // A tag damaged elsewhere in the file does not stand in the way of the sound ones.
  if (Status r = ReadIndexFile(&file, &size); !r && r.code() != Code::kDamaged) return r;
  for (IndexTag& t : index->image.tags) {
    if (t.keys_read) continue;
    auto same = std::find_if(file.tags.begin(), file.tags.end(), [&t](const IndexTag& f) {
      return f.name == t.name && f.expression == t.expression && f.for_expression == t.for_expression &&
             f.keys.key_length() == t.keys.key_length() && f.keys.descending() == t.keys.descending();
    });
    if (same == file.tags.end() || !same->tree_ok)
      return Status::Damaged("index: tag " + t.name + " no longer reads as it did");
    t.keys = std::move(same->keys);
    t.keys_read = true;
    t.entry_sum.reset();
  }
  ++index->generation;
  return Status::Ok();
}

Status WorkArea::WriteIndex() {
  assert(held.index_exclusive > 0 && "the caller holds the exclusive index lock");
  // Every tag is written whole: the keys left in the file are read first.
  if (Status r = ReadKeysLeftInFile(); !r) return {r.code(), index->path + ": " + r.message()};
  IndexState& ix = *index;
  ix.image.counter = ix.seen_counter + 1;
  std::string bytes;
  std::vector<uint32_t> headers;
  if (Status r = BuildIndex(ix.image, &bytes, &headers); !r) return {r.code(), ix.path + ": " + r.message()};
  ix.image.header_offsets = std::move(headers);
  if (!WriteAll(ix.fd, bytes.data(), bytes.size(), 0) || ftruncate(ix.fd, off_t(bytes.size())) != 0)
    return IoError("writing " + ix.path);
  const std::string controlling = ControllingTag();
  IndexImage image = std::move(ix.image);
  Install(std::move(image), bytes.size(), controlling);
  return Status::Ok();
}

Status WorkArea::WriteCounter() {
  assert(held.index_exclusive > 0 && "the caller holds the exclusive index lock");
  IndexState& ix = *index;
  const std::vector<uint32_t>& headers = ix.image.header_offsets;
  if (headers.size() != ix.image.tags.size() + 1) return WriteIndex();
  const uint32_t counter = ix.seen_counter + 1;
  const std::string bytes = CounterBytes(counter);
  // The tags' copies first: the bag's is the one other copies watch.
  for (size_t i = headers.size(); i-- > 0;)
    if (!WriteAll(ix.fd, bytes.data(), bytes.size(), uint64_t(headers[i]) + kCdxCounterOffset))
      return IoError("writing " + ix.path);
  ix.image.counter = ix.seen_counter = counter;
  ++ix.generation;
  return Status::Ok();
}

Status WorkArea::RebuildAllTags(std::vector<std::string>* dropped) {
  assert(held.append > 0 && held.index_exclusive > 0 &&
         "the caller holds the append lock and the exclusive index lock");
  std::vector<std::string> gone = DropTagsNotKept();
  if (dropped) dropped->insert(dropped->end(), gone.begin(), gone.end());
  IndexState& ix = *index;
  std::vector<int> lengths;
  for (const auto& t : ix.image.tags)
    lengths.push_back(KeyExpression::Compile(t.expression, structure())->length);
  if (Status r = KeysFit(Count(), lengths); !r) return r;
  for (auto& t : ix.image.tags) {
    bool kept = false;
    if (Status r = RemakeKeys(t, *KeyExpression::Compile(t.expression, structure()), t.keys.descending(),
                              {}, nullptr, nullptr, &kept);
        !r)
      return r;
    t.tree_ok = true;
  }
  return Status::Ok();
}

Status WorkArea::ModifyIndex(bool append_lock_held, FunctionRef<Status(IndexImage&)> change,
                             bool also_after_rebuild, IndexReading reading) {
  assert((!append_lock_held || held.append > 0) && "the caller holds the append lock it says it holds");
  // With the append lock held the caller has run the check already.
  const Status late = append_lock_held ? Status::Ok() : CheckIfLeft();
  if (!late) return late;
  const Status r = NoMemoryAsResult("indexing " + path, [&]() -> Status {
    std::optional<ScopedLock> append;
    if (!append_lock_held)
      append.emplace(fd, AppendLockOffset(layout), LockKind::kExclusive, &held.append);
    ScopedLock lock(index->fd, kIndexLockByte, LockKind::kExclusive, &held.index_exclusive);
    if (!lock.held() || (append && !append->held())) return IoError("locking " + index->path);
    bool damaged = false;
    Status loaded = LoadIfChanged(&damaged, reading.read);
    if (!damaged && !loaded) return loaded;
    std::vector<std::string> dropped;
    Status r = damaged ? RebuildAllTags(&dropped) : Status::Ok();
    if (!damaged) dropped = DropTagsNotKept();
    if (r && (!damaged || also_after_rebuild)) r = change(index->image);
    const bool same = !damaged && dropped.empty() && reading.same && *reading.same;
    if (r) r = same ? WriteCounter() : WriteIndex();
    if (!r) {
      // The file still holds what the copy in memory left out, or some of its counters moved:
      // read it again next time.
      if (damaged || !dropped.empty() || same) index->seen_size = ~uint64_t(0);
      return r;
    }
    if (!dropped.empty()) return TagsDropped(dropped);
    if (damaged) return Status::IndexRebuilt(loaded.message());
    return Status::Ok();
  });
  return r.code() == Code::kOk ? late : r;
}

Status WorkArea::RefreshIndex() {
  if (!index) return Status::Ok();
  const Status late = CheckIfLeft();
  if (!late) return late;
  bool damaged = false;
  Status r;
  {
    ScopedLock lock(index->fd, kIndexLockByte, LockKind::kShared, &held.index_shared);
    if (!lock.held()) return IoError("locking " + index->path);
    r = LoadIfChanged(&damaged);
  }
  if (!read_only && (damaged || (r && HoldsTagsNotKept())))
    r = ModifyIndex(false, [](IndexImage&) { return Status::Ok(); });
  return r.code() == Code::kOk ? late : r;
}

Status WorkArea::OpenIndex(bool create) {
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

}  // namespace dbf
