#pragma once
// The compact compound index file: a tag bag whose keys name the tags, and one tree of compact
// leaf pages (and interior pages above them when one leaf is not enough) for each tag.
// Files are read and written whole; the engine keeps a copy and re-reads it when the change
// counter in the bag's header moves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/value.h"

namespace dbf {

constexpr uint32_t kCdxPageLength = 512;
constexpr uint32_t kCdxHeaderLength = 1024;
constexpr uint32_t kCdxCounterOffset = 8;
constexpr int kCdxTagNameLength = 10;

struct WordEntry;

// The keys of one tag in index order, equal keys by ascending record number. Keys are fixed
// length and compare as unsigned bytes.
class KeyList {
 public:
  KeyList() = default;
  explicit KeyList(int key_length, bool descending = false)
      : key_length_(key_length), descending_(descending) {}

  int key_length() const { return key_length_; }
  bool descending() const { return descending_; }
  size_t size() const { return recnos_.size(); }
  bool empty() const { return recnos_.empty(); }
  std::string_view key(size_t i) const {
    return std::string_view(keys_).substr(i * size_t(key_length_), size_t(key_length_));
  }
  uint32_t recno(size_t i) const { return recnos_[i]; }

  // Appends without keeping the order; call Sort afterwards.
  void PushBack(std::string_view key, uint32_t recno);
  // Appends an entry for `recno` and gives its key's bytes to fill in (key_length() of them).
  char* Append(uint32_t recno);
  // Puts the entries in index order: by key, eight bytes at a time, then by record number.
  void Sort();
  // The bytes a Sort takes for each entry beside the list itself.
  static size_t SortBytesPerEntry(int key_length);
  void Clear() { keys_.clear(); recnos_.clear(); }
  void Reserve(size_t n) { keys_.reserve(n * size_t(key_length_)); recnos_.reserve(n); }

  // First position whose (key, recno) is not before the given one.
  size_t LowerBound(std::string_view key, uint32_t recno) const;
  void Insert(std::string_view key, uint32_t recno);
  // Removes the entry of that record (looked for under `key` first, then everywhere).
  bool Erase(std::string_view key, uint32_t recno);
  // After a pack: keeps the entries whose record renumber[recno] gives a new number (0: gone),
  // in their order, under their new numbers. The kept keep their order among themselves.
  void Renumber(const std::vector<uint32_t>& renumber);
  // Position of the record's entry, looked for under `key` first; size() when absent.
  size_t Find(std::string_view key, uint32_t recno) const;

 private:
  bool Before(std::string_view ka, uint32_t ra, std::string_view kb, uint32_t rb) const;
  // The entries at the positions of `order` (each position once), in that order.
  void TakeOrder(const std::vector<uint32_t>& order);
  // Sorts the positions [first, last) of `order` by key from byte `depth` on, all equal
  // before it; `scratch` has room for as many entries.
  void SortFrom(uint32_t* first, uint32_t* last, int depth, WordEntry* scratch) const;

  int key_length_ = 0;
  bool descending_ = false;
  std::string keys_;
  std::vector<uint32_t> recnos_;
};

// A hash of one index entry; summed over a tag, equal sums mean equal sets of entries (a crash
// leaves a stale key, not a forged one). Never stored: only sums made in one run are compared.
uint64_t EntryHash(std::string_view key, uint32_t recno);

// The sum of the entry hashes of `keys` when it holds each of records 1 to `count` once;
// nullopt otherwise.
std::optional<uint64_t> EntrySum(const KeyList& keys, uint32_t count);

struct IndexTag {
  std::string name;        // upper case, no blanks
  std::string expression;  // as written
  std::string for_expression;
  bool unique = false;
  bool tree_ok = true;  // false when its pages were unreadable: keys are then missing
  KeyList keys;
  // False when the tree was read for its sum alone: `keys` is then empty although the file
  // holds them, and `entry_sum` stands for them (EntrySum of the keys the file holds).
  bool keys_read = true;
  std::optional<uint64_t> entry_sum;
};

struct IndexImage {
  uint32_t counter = 0;
  std::vector<IndexTag> tags;  // in the bag's order (by name)
  // Where the file read or written holds the bag's header (first) and each tag's, each with
  // its copy of the counter; empty once the tags are no longer those of the file.
  std::vector<uint32_t> header_offsets;
};

// The bytes of an index file as the reader asks for them: headers and pages, never more than the
// pages it reaches from the bag, so a file's claimed size is never read into one buffer.
class IndexSource {
 public:
  virtual ~IndexSource() = default;
  virtual uint64_t size() const = 0;
  // The `length` bytes at `at`, valid as long as the source; false when they lie outside the
  // file or cannot be read.
  virtual bool Read(uint64_t at, size_t length, std::string_view* out) = 0;
};

constexpr uint64_t kAnyRecords = ~uint64_t(0);

// What a read keeps of each tree: its keys, or only their sum (a check that the tag holds the
// keys of the records needs no more, and a tag about to be made anew needs no other).
enum class TreeRead { kKeys, kSums };

// Reads an index file. kDamaged when anything points outside the file or does not add up; for a
// table of `records` records also when a tag holds more keys than that, or the file is larger
// than IndexSizeLimit (its trees are then not read at all). The tag definitions that could be
// read are then in `out` (with tree_ok false where their keys are lost), or none when the bag
// itself is unreadable. With kSums the trees are read and checked alike, but each tag keeps only
// its entry_sum over `records` (keys_read false).
Status ParseIndex(IndexSource& file, IndexImage* out, uint64_t records = kAnyRecords,
                  TreeRead read = TreeRead::kKeys);
// The same for a whole file in memory.
Status ParseIndex(std::string_view file, IndexImage* out);
// The largest file that an index of these tags over `records` records can take, whoever wrote
// it, with room to spare for pages a writer keeps free: a larger one is damaged.
uint64_t IndexSizeLimit(const IndexImage& image, uint64_t records);
// The whole file for the image; tags are written in name order. `header_offsets`, when given,
// receives where the file holds its headers, as IndexImage::header_offsets.
Status BuildIndex(const IndexImage& image, std::string* file,
                  std::vector<uint32_t>* header_offsets = nullptr);
// The change counter of a file's first bytes (at least kCdxCounterOffset + 4 of them).
uint32_t IndexCounter(std::string_view head);
// The bytes of `counter` as a header holds it at kCdxCounterOffset.
std::string CounterBytes(uint32_t counter);

}  // namespace dbf
