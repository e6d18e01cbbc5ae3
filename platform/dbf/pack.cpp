// __DBPACK. The packed table and its index are written to new files beside the old ones,
// flushed to disk and renamed over them while the table is held exclusively, so a pack killed at
// any moment leaves the old table or the packed one, never a mix: no kept record twice, no
// deleted one back, no record torn. The table takes its name first; a pack killed before its
// index follows leaves the old index, whose keys do not match the table, and the next open
// rebuilds it. (A note for the next open to finish or undo an in-place rewrite would have that
// open trust a file half written.)
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/engine.h"
#include "platform/dbf/file_io.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/work_area.h"
#include "platform/runtime/new_file.h"

namespace dbf {
namespace {

// The packed copy is written in pieces of about this size.
constexpr size_t kPieceBytes = size_t(1) << 20;

// A tag of the packed index: its definition, its key and the keys of the kept records; the
// tag's keys before the pack (in the copy of the index in memory), and the sum of the entry
// hashes of every record's key. The kept keys are gathered only when the earlier ones cannot
// give them.
struct PackedTag {
  IndexTag tag;
  KeyExpression key;
  KeyList* earlier = nullptr;
  uint64_t sum = 0;
  bool gathered = false;
};

// Once the copy of the index in memory has given its keys to the packed one, a pack that fails
// before the packed index is in place has the index read again at the next look.
class ReadAgainUnlessPlaced {
 public:
  explicit ReadAgainUnlessPlaced(WorkArea& a) : a_(a) {}
  ~ReadAgainUnlessPlaced() {
    if (given_ && !placed_) a_.index->seen_size = ~uint64_t(0);
  }
  void Given() { given_ = true; }
  void Placed() { placed_ = true; }

 private:
  WorkArea& a_;
  bool given_ = false, placed_ = false;
};

// The file a table's name leads to. A table reached through a link is packed where it lies, so
// that every copy that reaches it through that link, or another, goes on sharing it.
std::filesystem::path FileOf(const std::string& path) {
  std::error_code ec;
  std::filesystem::path file = std::filesystem::canonical(path, ec);
  return ec ? std::filesystem::path(path) : file;
}

// Writes the packed copies of the table and its index, puts them in place and makes the work
// area hold them. The caller holds the table exclusively.
Status PackFiles(WorkArea& a) {
  const std::filesystem::path table_file = FileOf(a.path);
  const std::filesystem::path index_file = a.index ? FileOf(a.index->path) : std::filesystem::path();
  // What earlier packs, killed before they were done, left beside the files.
  rt::RemoveLeftovers(table_file);
  if (a.index) rt::RemoveLeftovers(index_file);

  // Every whole record the file holds, also one the header does not count yet.
  const uint32_t count = a.Count();
  std::vector<PackedTag> tags;
  std::vector<int> lengths;
  if (a.index) {
    for (IndexTag& t : a.index->image.tags) {
      // Invariant: CheckKeys let only tables through whose every tag the engine computes.
      PackedTag p{IndexTag{}, *KeyExpression::Compile(t.expression, a.structure()), &t.keys};
      p.tag.name = t.name;
      p.tag.expression = t.expression;
      p.tag.unique = t.unique;
      p.tag.keys = KeyList(p.key.length, t.keys.descending());
      p.gathered = t.keys.size() != count;
      if (p.gathered) p.tag.keys.Reserve(count);
      lengths.push_back(p.key.length);
      tags.push_back(std::move(p));
    }
  }
  if (Status r = a.KeysFit(count, lengths); !r) return r;

  std::string out(a.hl(), '\0');  // the header as it is, count and date set at the end
  if (!ReadAll(a.fd, out.data(), out.size(), 0)) return IoError("reading " + a.path);
  std::optional<rt::NewFile> table = rt::NewFile::Beside(table_file);
  if (!table) return IoError("creating the packed copy of " + a.path);
  // Held exclusively from the moment it takes the table's name, as the old file was.
  if (!TryLock(table->fd(), kShareModeByte, 1, LockKind::kExclusive))
    return IoError("locking the packed copy of " + a.path);

  uint64_t at = 0;
  bool written = true;
  auto write_out = [&] {
    written = written && WriteAll(table->fd(), out.data(), out.size(), at);
    at += out.size();
    out.clear();
  };
  uint32_t kept = 0;
  std::vector<uint32_t> renumber(size_t(count) + 1, 0);
  std::string key;
  const bool read = a.ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
    const bool keep = bytes[0] != '*';
    if (keep) renumber[recno] = ++kept;
    for (PackedTag& t : tags) {
      key.resize(size_t(t.key.length));
      t.key.KeyInto(bytes, key.data());
      t.sum += EntryHash(key, recno);
      if (keep && t.gathered) std::memcpy(t.tag.keys.Append(kept), key.data(), key.size());
    }
    if (!keep) return;
    out.append(bytes);
    if (out.size() >= kPieceBytes) write_out();
  });
  if (!read) return IoError("reading " + a.path);
  out += kEndOfFile;
  write_out();
  if (!written || !WorkArea::WriteCountTo(table->fd(), kept))
    return IoError("writing the packed copy of " + a.path);

  IndexImage image;
  std::string index_bytes;
  std::optional<rt::NewFile> index;
  ReadAgainUnlessPlaced given(a);
  if (a.index) {
    for (PackedTag& t : tags) {
      // The order the tag had, less the records gone, when its keys were those of the records
      // (compared as the open's check compares them); else the kept keys sorted.
      if (!t.gathered && EntrySum(*t.earlier, count) == t.sum) {
        given.Given();
        t.tag.keys = std::move(*t.earlier);
        t.tag.keys.Renumber(renumber);
      } else {
        if (!t.gathered && !a.ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
              if (renumber[recno]) t.key.KeyInto(bytes, t.tag.keys.Append(renumber[recno]));
            }))
          return IoError("reading " + a.path);
        t.tag.keys.Sort();
      }
      image.tags.push_back(std::move(t.tag));
    }
    image.counter = a.index->seen_counter + 1;
    if (Status r = BuildIndex(image, &index_bytes); !r) return r;
    std::optional<rt::NewFile> made = rt::NewFile::Beside(index_file);
    if (!made) return IoError("creating the packed copy of " + a.index->path);
    index.emplace(std::move(*made));
    if (!WriteAll(index->fd(), index_bytes.data(), index_bytes.size(), 0))
      return IoError("writing the packed copy of " + a.index->path);
  }

  // Both copies are whole: the table takes its name, then the index; the folder is flushed
  // once both stand.
  if (!table->PutInPlace(/*sync_folder=*/!a.index)) return IoError("packing " + a.path);
  ::close(a.fd);  // lets go of the old file and its lock; the new one is locked already
  a.fd = table->Release();
  a.header.record_count = kept;
  if (!a.index) return Status::Ok();
  if (!index->PutInPlace()) {
    rt::SyncFolder(table_file);
    // The old index stays beside the packed table: read again and rebuilt in place, as the
    // next open would.
    a.index->seen_size = ~uint64_t(0);
    given.Placed();
    return a.ModifyIndex(false, [&a](IndexImage&) { return a.RebuildAllTags(nullptr); });
  }
  ::close(a.index->fd);
  a.index->fd = index->Release();
  a.Install(std::move(image), index_bytes.size(), a.ControllingTag());
  given.Placed();
  return Status::Ok();
}

}  // namespace

Status Engine::Pack() {
  WorkArea& a = *area();
  if (Status r = a.CheckOpenForWrites(); !r) return r;
  if (a.shared) return Status::NotExclusive("packing needs " + a.path + " opened exclusively");
  // The check an open left to IndexOn, and the keys whose order the pack keeps, first.
  const Status refreshed = a.RefreshIndex();
  if (!refreshed) return refreshed;
  if (Status r = a.CheckKeys(); !r) return r;
  if (Status r = a.Flush(); !r) return r;
  a.ReleaseRecordLocks();
  if (Status r = NoMemoryAsResult("packing " + a.path, [&a] { return PackFiles(a); }); !r) return r;
  const Status top = GoTop();
  return top.code() == Code::kOk ? refreshed : top;
}

}  // namespace dbf
