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
  void Sort();
  void Clear() { keys_.clear(); recnos_.clear(); }
  void Reserve(size_t n) { keys_.reserve(n * size_t(key_length_)); recnos_.reserve(n); }

  // First position whose (key, recno) is not before the given one.
  size_t LowerBound(std::string_view key, uint32_t recno) const;
  void Insert(std::string_view key, uint32_t recno);
  // Removes the entry of that record (looked for under `key` first, then everywhere).
  bool Erase(std::string_view key, uint32_t recno);
  // Position of the record's entry, looked for under `key` first; size() when absent.
  size_t Find(std::string_view key, uint32_t recno) const;
  // True when the entries stand in index order.
  bool Sorted() const;

 private:
  bool Before(std::string_view ka, uint32_t ra, std::string_view kb, uint32_t rb) const;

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

// Reads a whole index file. kDamaged when anything points outside the file or does not add up;
// the tag definitions that could be read are then in `out` (with tree_ok false where their keys
// are lost), or none when the bag itself is unreadable.
Result ParseIndex(std::string_view file, IndexImage* out);
// The whole file for the image; tags are written in name order.
Result BuildIndex(const IndexImage& image, std::string* file);
// The change counter of a file's first bytes (at least kCdxCounterOffset + 4 of them).
uint32_t IndexCounter(std::string_view head);

}  // namespace dbf
