#pragma once
// The compact compound index file: a tag bag whose keys name the tags, and one tree of compact
// leaf pages (and interior pages above them when one leaf is not enough) for each tag.
// Files are read and written whole; the engine keeps a copy and re-reads it when the change
// counter in the bag's header moves.
#include <cstdint>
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
  // True when the entries stand in index order.
  bool Sorted() const;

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

struct IndexTag {
  std::string name;        // upper case, no blanks
  std::string expression;  // as written
  std::string for_expression;
  bool unique = false;
  bool tree_ok = true;  // false when its pages were unreadable: keys are then missing
  KeyList keys;
};

struct IndexImage {
  uint32_t counter = 0;
  std::vector<IndexTag> tags;  // in the bag's order (by name)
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

// Reads an index file. kDamaged when anything points outside the file or does not add up; for a
// table of `records` records also when a tag holds more keys than that, or the file is larger
// than IndexSizeLimit (its trees are then not read at all). The tag definitions that could be
// read are then in `out` (with tree_ok false where their keys are lost), or none when the bag
// itself is unreadable.
Status ParseIndex(IndexSource& file, IndexImage* out, uint64_t records = kAnyRecords);
// The same for a whole file in memory.
Status ParseIndex(std::string_view file, IndexImage* out);
// The largest file that an index of these tags over `records` records can take, whoever wrote
// it, with room to spare for pages a writer keeps free: a larger one is damaged.
uint64_t IndexSizeLimit(const IndexImage& image, uint64_t records);
// The whole file for the image; tags are written in name order.
Status BuildIndex(const IndexImage& image, std::string* file);
// The change counter of a file's first bytes (at least kCdxCounterOffset + 4 of them).
uint32_t IndexCounter(std::string_view head);

}  // namespace dbf
