#include "platform/dbf/cdx.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <numeric>

#include "platform/dbf/entry_hash.h"
#include "platform/runtime/text.h"

namespace dbf {
namespace {

constexpr uint16_t kAttrRoot = 0x01;
constexpr uint16_t kAttrLeaf = 0x02;
constexpr uint8_t kOptUnique = 0x01;
constexpr uint8_t kOptFor = 0x08;
constexpr uint8_t kOptCompact = 0x20;
constexpr uint8_t kOptCompound = 0x40;
constexpr uint8_t kOptStructural = 0x80;
constexpr uint8_t kSignature = 0x01;
constexpr uint32_t kNodeHeaderLength = 12;
constexpr uint32_t kLeafHeaderLength = 24;
constexpr uint32_t kLeafSpace = kCdxPageLength - kLeafHeaderLength;  // 488
constexpr uint32_t kInteriorSpace = kCdxPageLength - kNodeHeaderLength;  // 500
constexpr uint32_t kExpressionPool = 512;
constexpr int kMaxKeyLength = 240;
constexpr int kMaxDepth = 32;
constexpr uint32_t kNone = 0xFFFFFFFF;
// More tags than any index holds: a bag that names more is damaged.
constexpr uint64_t kMaxTags = 1024;

uint32_t Le(std::string_view b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
  return v;
}
uint32_t Be32(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
         uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}
void PutLe(char* p, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) p[i] = char(v >> (8 * i));
}
void PutBe32(char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = char(v >> (8 * (3 - i)));
}
int BitsFor(uint64_t v) {
  int bits = 0;
  while (v) {
    ++bits;
    v >>= 1;
  }
  return bits;
}
uint64_t Mask(int bits) { return bits >= 64 ? ~0ull : (1ull << bits) - 1; }

constexpr uint64_t kBlanks = 0x2020202020202020ull;

uint64_t Load64(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

int TrailingBlanks(std::string_view key) {
  size_t n = key.size();
  for (; n >= 8; n -= 8) {
    const uint64_t x = Load64(key.data() + n - 8) ^ kBlanks;
    if (x) {
      if constexpr (std::endian::native == std::endian::little)
        return int(key.size() - n) + __builtin_clzll(x) / 8;
      break;
    }
  }
  while (n > 0 && key[n - 1] == ' ') --n;
  return int(key.size() - n);
}

// How many leading bytes a and b (of equal length) share, up to `cap`.
int SharedPrefix(std::string_view a, std::string_view b, int cap) {
  int n = 0;
  for (; n + 8 <= cap; n += 8) {
    const uint64_t x = Load64(a.data() + n) ^ Load64(b.data() + n);
    if (x) {
      if constexpr (std::endian::native == std::endian::little) return n + __builtin_ctzll(x) / 8;
      break;
    }
  }
  while (n < cap && a[size_t(n)] == b[size_t(n)]) ++n;
  return n;
}

// Compares n bytes as unsigned, as memcmp does, eight at a time.
int CompareBytes(const char* a, const char* b, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x = Load64(a + i), y = Load64(b + i);
    if (x == y) continue;
    if constexpr (std::endian::native == std::endian::little) {
      x = __builtin_bswap64(x);
      y = __builtin_bswap64(y);
    }
    return x < y ? -1 : 1;
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return uint8_t(a[i]) < uint8_t(b[i]) ? -1 : 1;
  return 0;
}

// Compares n blanks with the n bytes at b, as memcmp does.
int CompareBlanks(const char* b, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (b[i] != ' ') return uint8_t(' ') < uint8_t(b[i]) ? -1 : 1;
  return 0;
}

Status Damaged(std::string why) { return Status::Damaged("index: " + std::move(why)); }

// --- reading -----------------------------------------------------------------------------

struct Header {
  uint32_t root = 0;
  uint32_t counter = 0;
  int key_length = 0;
  uint8_t options = 0;
  bool descending = false;
  std::string expression, for_expression;
};

Status ReadHeader(IndexSource& file, uint64_t at, Header* h) {
  std::string_view b;
  if (at + kCdxHeaderLength > file.size() || !file.Read(at, kCdxHeaderLength, &b))
    return Damaged("header outside the file");
  h->root = Le(b, 0, 4);
  h->counter = Le(b, kCdxCounterOffset, 4);
  h->key_length = int(Le(b, 12, 2));
  h->options = uint8_t(b[14]);
  h->descending = Le(b, 502, 2) != 0;
  if (h->key_length < 1 || h->key_length > kMaxKeyLength) return Damaged("bad key length");
  if (uint64_t(h->root) + kCdxPageLength > file.size() || h->root < kCdxHeaderLength)
    return Damaged("root page outside the file");
  uint32_t key_len = Le(b, 510, 2), for_len = Le(b, 506, 2);
  if (key_len > kExpressionPool || for_len > kExpressionPool || key_len + for_len > kExpressionPool)
    return Damaged("expression longer than its pool");
  std::string_view pool = b.substr(512, kExpressionPool);
  auto text = [&](size_t from, size_t len) {
    std::string_view t = pool.substr(from, len);
    return std::string(t.substr(0, t.find('\0')));
  };
  h->expression = text(0, key_len);
  h->for_expression = for_len > 1 ? text(key_len, for_len) : std::string();
  return Status::Ok();
}

// Pages a tree of `keys` keys of `key_length` bytes takes at most: every leaf holds at least half
// of what fits even with the widest entries, every interior page at least two children.
uint64_t TreePagesLimit(uint64_t keys, int key_length) {
  const uint64_t per_leaf = std::max<uint64_t>(1, kLeafSpace / (uint64_t(key_length) + 8) / 2);
  const uint64_t leaves = keys / per_leaf + 1;
  return 2 * leaves + 1;
}

// Where a tree's entries go: into a key list, or into the sum of their entry hashes.
struct KeepKeys {
  KeyList* out;
  void Entry(std::string_view key, uint32_t recno) { out->PushBack(key, recno); }
};

// The sum of entry hashes of a tag's entries, and whether they name each record 1 to `records`
// once.
class SumKeys {
 public:
  explicit SumKeys(uint64_t records)
      : records_(records), seen_(records == kAnyRecords ? 0 : size_t(records) + 1) {}
  void Entry(std::string_view key, uint32_t recno) {
    ++entries_;
    if (recno >= seen_.size() || seen_[recno]) each_once_ = false;
    else seen_[recno] = true;
    sum_ += EntryHash(key, recno);
  }
  std::optional<uint64_t> Sum() const {
    if (records_ == kAnyRecords || !each_once_ || entries_ != records_) return std::nullopt;
    return sum_;
  }

 private:
  uint64_t records_;
  std::vector<bool> seen_;
  uint64_t entries_ = 0, sum_ = 0;
  bool each_once_ = true;
};

// Walks a tree, leaf by leaf from the left, and hands each entry to `sink` in index order.
// For the tree of a tag (`ordered`), entries out of its order are damage.
template <class Sink>
class TreeReader {
 public:
  // Page offsets are 32 bits: the pages a tree can reach lie in the first 4 GiB.
  TreeReader(IndexSource& file, int key_length, Sink& sink, uint64_t max_keys,
             const IndexTag* ordered = nullptr)
      : file_(file), key_length_(key_length), sink_(sink), max_keys_(max_keys), ordered_(ordered),
        seen_(std::min<uint64_t>(file.size(), uint64_t(1) << 32) / kCdxPageLength + 1),
        key_(size_t(key_length), ' ') {}

  Status Walk(uint32_t page, int depth) {
    if (depth > kMaxDepth) return Damaged("tree too deep");
    if (max_keys_ != kAnyRecords && ++pages_ > TreePagesLimit(max_keys_, key_length_))
      return Damaged("more pages than its keys need");
    std::string_view p;
    if (page % kCdxPageLength != 0 || uint64_t(page) + kCdxPageLength > file_.size() ||
        page < kCdxHeaderLength || !file_.Read(page, kCdxPageLength, &p))
      return Damaged("page outside the file");
    if (seen_[page / kCdxPageLength]) return Damaged("page used twice");
    seen_[page / kCdxPageLength] = true;
    uint32_t attr = Le(p, 0, 2), n = Le(p, 2, 2);
    if (attr & kAttrLeaf) return Leaf(p, n);
    uint32_t entry = uint32_t(key_length_) + 8;
    if (n == 0 || n > kInteriorSpace / entry) return Damaged("bad interior key count");
    for (uint32_t i = 0; i < n; ++i) {
      size_t at = kNodeHeaderLength + i * entry + size_t(key_length_);
      if (Status r = Walk(Be32(p, at + 4), depth + 1); !r) return r;
    }
    return Status::Ok();
  }

 private:
  Status Leaf(std::string_view p, uint32_t n) {
    int rn = uint8_t(p[20]), dc = uint8_t(p[21]), tc = uint8_t(p[22]), bytes = uint8_t(p[23]);
    if (bytes < 1 || bytes > 8 || rn + dc + tc > bytes * 8 || rn > 32 || dc > 16 || tc > 16)
      return Damaged("bad leaf bit layout");
    if (n * uint32_t(bytes) > kLeafSpace) return Damaged("bad leaf key count");
    if (keys_ + n > max_keys_) return Damaged("more keys than the table has records");
    keys_ += n;
    const uint64_t rn_mask = Mask(rn), dc_mask = Mask(dc), tc_mask = Mask(tc);
    const uint64_t entry_mask = Mask(bytes * 8);
    size_t floor = kLeafHeaderLength + n * uint32_t(bytes);
    size_t tail = kCdxPageLength;
    for (uint32_t i = 0; i < n; ++i) {
      const size_t at = kLeafHeaderLength + i * size_t(bytes);
      uint64_t v = 0;
      if (std::endian::native == std::endian::little && at + 8 <= kCdxPageLength) {
        v = Load64(p.data() + at) & entry_mask;
      } else {
        for (int k = bytes - 1; k >= 0; --k) v = v << 8 | uint8_t(p[at + size_t(k)]);
      }
      uint32_t recno = uint32_t(v & rn_mask);
      int dup = int((v >> rn) & dc_mask);
      int trail = int((v >> (rn + dc)) & tc_mask);
      if (dup + trail > key_length_ || (i == 0 && dup != 0)) return Damaged("bad leaf entry");
      size_t stored = size_t(key_length_ - dup - trail);
      if (tail < floor + stored) return Damaged("leaf keys overlap its entries");
      tail -= stored;
      if (recno == 0) return Damaged("record number 0");
      // key_ holds the key before, whose first dup bytes this one shares: the rest of the two
      // decides their order, before this key takes their place.
      const char* bytes_stored = p.data() + tail;
      char* rest = key_.data() + dup;
      if (ordered_ && any_) {
        int c = CompareBytes(bytes_stored, rest, stored);
        if (c == 0) c = CompareBlanks(rest + stored, size_t(trail));
        if (ordered_->keys.descending()) c = -c;
        if (c < 0 || (c == 0 && recno < prev_recno_))
          return Damaged("keys of tag " + ordered_->name + " out of order");
      }
      std::memcpy(rest, bytes_stored, stored);
      std::memset(rest + stored, ' ', size_t(trail));
      sink_.Entry(key_, recno);
      prev_recno_ = recno;
      any_ = true;
    }
    return Status::Ok();
  }

  IndexSource& file_;
  int key_length_;
  Sink& sink_;
  uint64_t max_keys_;
  const IndexTag* ordered_;
  uint64_t pages_ = 0, keys_ = 0;
  std::vector<bool> seen_;
  std::string key_;
  uint32_t prev_recno_ = 0;
  bool any_ = false;
};

class MemorySource : public IndexSource {
 public:
  explicit MemorySource(std::string_view file) : file_(file) {}
  uint64_t size() const override { return file_.size(); }
  bool Read(uint64_t at, size_t length, std::string_view* out) override {
    if (at > file_.size() || length > file_.size() - at) return false;
    *out = file_.substr(size_t(at), length);
    return true;
  }

 private:
  std::string_view file_;
};

// --- writing -----------------------------------------------------------------------------

struct LeafLayout {
  int rn = 0, dc = 0, tc = 0, bytes = 0;
};

LeafLayout LayoutFor(const KeyList& keys) {
  LeafLayout l;
  uint32_t max_recno = 0;
  for (size_t i = 0; i < keys.size(); ++i) max_recno = std::max(max_recno, keys.recno(i));
  l.dc = l.tc = BitsFor(uint64_t(keys.key_length()));
  int need = std::max(BitsFor(max_recno), 1) + l.dc + l.tc;
  l.bytes = (need + 7) / 8;
  l.rn = l.bytes * 8 - l.dc - l.tc;
  return l;
}

// For each entry its trailing blanks, and the leading bytes it shares with the entry before it
// (kept within what both store, for the readers that rebuild the key before without its
// blanks). Counted once for planning the leaves and writing them.
struct Compression {
  std::vector<uint8_t> trail, dup;

  explicit Compression(const KeyList& keys) : trail(keys.size()), dup(keys.size()) {
    const int kl = keys.key_length();
    for (size_t i = 0; i < keys.size(); ++i) {
      trail[i] = uint8_t(TrailingBlanks(keys.key(i)));
      if (i == 0) continue;
      const int cap = std::min(kl - trail[i], kl - trail[i - 1]);
      dup[i] = uint8_t(SharedPrefix(keys.key(i - 1), keys.key(i), cap));
    }
  }
  // The key bytes entry i stores, and the bytes it shares, in a leaf that starts at `begin`.
  int Dup(size_t i, size_t begin) const { return i == begin ? 0 : dup[i]; }
  size_t Stored(int key_length, size_t i, size_t begin) const {
    return size_t(key_length - Dup(i, begin) - trail[i]);
  }
};

// [begin, end) of the entries that go into each leaf.
std::vector<std::pair<size_t, size_t>> PlanLeaves(const KeyList& keys, const LeafLayout& l,
                                                  const Compression& c) {
  std::vector<std::pair<size_t, size_t>> leaves;
  size_t begin = 0, used = 0;
  const int kl = keys.key_length();
  for (size_t i = 0; i < keys.size(); ++i) {
    size_t cost = size_t(l.bytes) + c.Stored(kl, i, begin);
    if (i != begin && used + cost > kLeafSpace) {
      leaves.emplace_back(begin, i);
      begin = i;
      used = 0;
      --i;  // the entry starts the next leaf, with no bytes shared
      continue;
    }
    used += cost;
  }
  leaves.emplace_back(begin, keys.size());
  return leaves;
}

void WriteLeaf(const KeyList& keys, const LeafLayout& l, const Compression& c, size_t begin,
               size_t end, uint16_t attr, uint32_t left, uint32_t right, char* p) {
  const int kl = keys.key_length();
  PutLe(p, attr, 2);
  PutLe(p + 2, end - begin, 2);
  PutLe(p + 4, left, 4);
  PutLe(p + 8, right, 4);
  PutLe(p + 14, Mask(l.rn) & 0xFFFFFFFFu, 4);
  p[18] = char(Mask(l.dc));
  p[19] = char(Mask(l.tc));
  p[20] = char(l.rn);
  p[21] = char(l.dc);
  p[22] = char(l.tc);
  p[23] = char(l.bytes);
  size_t tail = kCdxPageLength, stored_total = 0;
  for (size_t i = begin; i < end; ++i) {
    const int dup = c.Dup(i, begin), trail = c.trail[i];
    const size_t stored = c.Stored(kl, i, begin);
    tail -= stored;
    std::memcpy(p + tail, keys.key(i).data() + dup, stored);
    stored_total += stored;
    uint64_t v = uint64_t(keys.recno(i)) | uint64_t(dup) << l.rn | uint64_t(trail) << (l.rn + l.dc);
    PutLe(p + kLeafHeaderLength + (i - begin) * size_t(l.bytes), v, l.bytes);
  }
  PutLe(p + 12, kLeafSpace - (end - begin) * size_t(l.bytes) - stored_total, 2);
}

// The pages of one tree, placed from `base`; returns the root's offset.
uint32_t WriteTree(const KeyList& keys, uint32_t base, std::string* out) {
  LeafLayout l = LayoutFor(keys);
  const Compression c(keys);
  auto leaves = PlanLeaves(keys, l, c);
  size_t per_node = kInteriorSpace / (size_t(keys.key_length()) + 8);
  size_t pages = leaves.size();
  for (size_t level = leaves.size(); level > 1;) {
    level = (level + per_node - 1) / per_node;
    pages += level;
  }
  size_t start = out->size();
  out->resize(start + pages * kCdxPageLength, '\0');
  auto page_at = [&](size_t k) { return out->data() + start + k * kCdxPageLength; };
  auto offset_of = [&](size_t k) { return base + uint32_t(k * kCdxPageLength); };

  struct Child {
    size_t last;  // entry index of the child's last key
    uint32_t offset;
  };
  std::vector<Child> level;
  bool single = leaves.size() == 1;
  for (size_t k = 0; k < leaves.size(); ++k) {
    uint16_t attr = kAttrLeaf | (single ? kAttrRoot : 0);
    uint32_t left = k == 0 ? kNone : offset_of(k - 1);
    uint32_t right = k + 1 == leaves.size() ? kNone : offset_of(k + 1);
    WriteLeaf(keys, l, c, leaves[k].first, leaves[k].second, attr, left, right, page_at(k));
    if (leaves[k].second > leaves[k].first) level.push_back({leaves[k].second - 1, offset_of(k)});
  }
  if (single) return offset_of(0);
  size_t next = leaves.size();
  while (level.size() > 1) {
    std::vector<Child> upper;
    size_t nodes = (level.size() + per_node - 1) / per_node;
    for (size_t j = 0; j < nodes; ++j) {
      char* p = page_at(next + j);
      size_t from = j * per_node, to = std::min(level.size(), from + per_node);
      PutLe(p, nodes == 1 ? kAttrRoot : 0, 2);
      PutLe(p + 2, to - from, 2);
      PutLe(p + 4, j == 0 ? kNone : offset_of(next + j - 1), 4);
      PutLe(p + 8, j + 1 == nodes ? kNone : offset_of(next + j + 1), 4);
      size_t entry = size_t(keys.key_length()) + 8;
      for (size_t c = from; c < to; ++c) {
        char* e = p + kNodeHeaderLength + (c - from) * entry;
        std::memcpy(e, keys.key(level[c].last).data(), size_t(keys.key_length()));
        PutBe32(e + keys.key_length(), keys.recno(level[c].last));
        PutBe32(e + keys.key_length() + 4, level[c].offset);
      }
      upper.push_back({level[to - 1].last, offset_of(next + j)});
    }
    next += nodes;
    level = std::move(upper);
  }
  // Invariant: the levels above the leaves take exactly the pages counted for them.
  return level.front().offset;
}

void WriteHeader(uint32_t root, uint32_t counter, int key_length, uint8_t options,
                 const std::string& expression, const std::string& for_expression, char* h) {
  PutLe(h, root, 4);
  PutLe(h + 4, 0, 4);
  PutLe(h + kCdxCounterOffset, counter, 4);
  PutLe(h + 12, uint32_t(key_length), 2);
  h[14] = char(options);
  h[15] = char(kSignature);
  PutLe(h + 502, 0, 2);
  uint32_t key_len = uint32_t(expression.size()) + 1, for_len = uint32_t(for_expression.size()) + 1;
  PutLe(h + 504, key_len, 2);
  PutLe(h + 506, for_len, 2);
  PutLe(h + 510, key_len, 2);
  std::memcpy(h + 512, expression.data(), expression.size());
  std::memcpy(h + 512 + key_len, for_expression.data(), for_expression.size());
}

}  // namespace

// --- KeyList -----------------------------------------------------------------------------

bool KeyList::Before(std::string_view ka, uint32_t ra, std::string_view kb, uint32_t rb) const {
  int c = ka.compare(kb);  // char_traits<char> compares as unsigned char
  if (descending_) c = -c;
  return c != 0 ? c < 0 : ra < rb;
}

void KeyList::PushBack(std::string_view key, uint32_t recno) {
  keys_.append(key.data(), size_t(key_length_));
  recnos_.push_back(recno);
}

char* KeyList::Append(uint32_t recno) {
  const size_t at = keys_.size();
  keys_.resize(at + size_t(key_length_));
  recnos_.push_back(recno);
  return keys_.data() + at;
}

// Eight bytes of a key from `depth` on, as one number that orders as the bytes do (zeros past
// the key's end, where every key of the list ends alike), and the entry's position.
struct WordEntry {
  uint64_t word;
  uint32_t pos;
};

namespace {

uint64_t WordAt(const char* key, int key_length, int depth, bool descending) {
  unsigned char b[8] = {};
  std::memcpy(b, key + depth, size_t(std::min(8, key_length - depth)));
  uint64_t w = 0;
  for (unsigned char c : b) w = w << 8 | c;
  return descending ? ~w : w;
}

// Below this many entries a comparison sort beats the passes of a radix sort.
constexpr size_t kRadixThreshold = 256;

// Sorts by word, stably, one pass per byte in which the words differ.
void RadixSortWords(WordEntry* first, WordEntry* last, WordEntry* scratch) {
  const size_t n = size_t(last - first);
  uint64_t differ = 0;
  for (WordEntry* e = first; e != last; ++e) differ |= e->word ^ first->word;
  WordEntry* from = first;
  WordEntry* to = scratch;
  for (int shift = 0; shift < 64; shift += 8) {
    if (((differ >> shift) & 0xFF) == 0) continue;
    size_t count[257] = {};
    for (size_t i = 0; i < n; ++i) ++count[((from[i].word >> shift) & 0xFF) + 1];
    for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
    for (size_t i = 0; i < n; ++i) to[count[(from[i].word >> shift) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != first) std::copy(from, from + n, first);
}

}  // namespace

void KeyList::SortFrom(uint32_t* first, uint32_t* last, int depth, WordEntry* scratch) const {
  for (;; depth += 8) {
    const size_t n = size_t(last - first);
    if (n < 2) return;
    // Every key equal to here: equal keys stand by ascending record number.
    if (depth >= key_length_) {
      std::sort(first, last, [this](uint32_t a, uint32_t b) { return recnos_[a] < recnos_[b]; });
      return;
    }
    WordEntry* words = scratch;
    bool all_equal = true;
    for (size_t i = 0; i < n; ++i) {
      words[i] = {WordAt(keys_.data() + size_t(first[i]) * size_t(key_length_), key_length_, depth,
                         descending_),
                  first[i]};
      all_equal = all_equal && words[i].word == words[0].word;
    }
    if (all_equal) continue;
    if (n < kRadixThreshold) {
      std::sort(words, words + n, [](const WordEntry& a, const WordEntry& b) { return a.word < b.word; });
    } else {
      RadixSortWords(words, words + n, scratch + n);
    }
    // Each run of equal words is ordered by the bytes after them, once the runs are known: the
    // next level takes the scratch over.
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t i = 0, j; i < n; i = j) {
      first[i] = words[i].pos;
      for (j = i + 1; j < n && words[j].word == words[i].word; ++j) first[j] = words[j].pos;
      if (j - i > 1) runs.emplace_back(i, j);
    }
    for (const auto& [from, to] : runs) SortFrom(first + from, first + to, depth + 8, scratch);
    return;
  }
}

void KeyList::TakeOrder(const std::vector<uint32_t>& order) {
  const size_t n = size();
  std::string keys;
  keys.reserve(keys_.size());
  std::vector<uint32_t> recnos;
  recnos.reserve(n);
  // The entries are taken out of order: each one's key and record number are asked for a
  // little ahead of their turn.
  constexpr size_t kAhead = 32;
  for (size_t k = 0; k < n; ++k) {
    if (k + kAhead < n) {
      const uint32_t ahead = order[k + kAhead];
      const char* key_ahead = keys_.data() + size_t(ahead) * size_t(key_length_);
      __builtin_prefetch(key_ahead);
      __builtin_prefetch(key_ahead + key_length_ - 1);
      __builtin_prefetch(recnos_.data() + ahead);
    }
    keys.append(key(order[k]));
    recnos.push_back(recnos_[order[k]]);
  }
  keys_ = std::move(keys);
  recnos_ = std::move(recnos);
}

size_t KeyList::SortBytesPerEntry(int key_length) {
  // The order, the words and the radix sort's second buffer, and the entry taken over in order.
  return sizeof(uint32_t) + 2 * sizeof(WordEntry) + size_t(key_length) + sizeof(uint32_t);
}

void KeyList::Sort() {
  std::vector<uint32_t> order(size());
  std::iota(order.begin(), order.end(), 0u);
  // The words of one level and a radix sort's second buffer; left uninitialised.
  std::unique_ptr<WordEntry[]> scratch(new WordEntry[2 * size()]);
  SortFrom(order.data(), order.data() + order.size(), 0, scratch.get());
  TakeOrder(order);
}

size_t KeyList::LowerBound(std::string_view k, uint32_t r) const {
  size_t lo = 0, hi = size();
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (Before(key(mid), recnos_[mid], k, r)) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

void KeyList::Insert(std::string_view k, uint32_t r) {
  size_t at = LowerBound(k, r);
  keys_.insert(at * size_t(key_length_), k.data(), size_t(key_length_));
  recnos_.insert(recnos_.begin() + long(at), r);
}

size_t KeyList::Find(std::string_view k, uint32_t r) const {
  size_t at = LowerBound(k, r);
  if (at < size() && recnos_[at] == r && key(at) == k) return at;
  for (size_t i = 0; i < size(); ++i)
    if (recnos_[i] == r) return i;
  return size();
}

bool KeyList::Erase(std::string_view k, uint32_t r) {
  size_t at = Find(k, r);
  if (at == size()) return false;
  keys_.erase(at * size_t(key_length_), size_t(key_length_));
  recnos_.erase(recnos_.begin() + long(at));
  return true;
}

void KeyList::Renumber(const std::vector<uint32_t>& renumber) {
  const size_t kl = size_t(key_length_);
  size_t kept = 0;
  for (size_t i = 0; i < size(); ++i) {
    const uint32_t r = recnos_[i] < renumber.size() ? renumber[recnos_[i]] : 0;
    if (r == 0) continue;
    if (kept != i) std::memmove(keys_.data() + kept * kl, keys_.data() + i * kl, kl);
    recnos_[kept++] = r;
  }
  keys_.resize(kept * kl);
  recnos_.resize(kept);
}

// --- entry sums ----------------------------------------------------------------------------

uint64_t EntryHash(std::string_view key, uint32_t recno) {
  return entry_hash::Of(entry_hash::Plain{key.data()}, key.size(), recno);
}

std::optional<uint64_t> EntrySum(const KeyList& keys, uint32_t count) {
  SumKeys sums(count);
  for (size_t i = 0; i < keys.size(); ++i) sums.Entry(keys.key(i), keys.recno(i));
  return sums.Sum();
}

// --- files -------------------------------------------------------------------------------

uint32_t IndexCounter(std::string_view head) { return Le(head, kCdxCounterOffset, 4); }

std::string CounterBytes(uint32_t counter) {
  std::string bytes(4, '\0');
  PutLe(bytes.data(), counter, 4);
  return bytes;
}

Status ParseIndex(std::string_view file, IndexImage* out) {
  MemorySource source(file);
  return ParseIndex(source, out);
}

uint64_t IndexSizeLimit(const IndexImage& image, uint64_t records) {
  // Writers keep pages they freed for later: twice the pages, and some, is room enough.
  constexpr uint64_t kSpare = 64;
  uint64_t pages = TreePagesLimit(image.tags.size(), kCdxTagNameLength);
  uint64_t headers = 1 + image.tags.size();
  for (const IndexTag& t : image.tags) pages += TreePagesLimit(records, t.keys.key_length());
  return 2 * (headers * kCdxHeaderLength + pages * kCdxPageLength) + kSpare * kCdxPageLength;
}

Status ParseIndex(IndexSource& file, IndexImage* out, uint64_t records, TreeRead read) {
  out->tags.clear();
  out->header_offsets.clear();
  Header bag;
  if (Status r = ReadHeader(file, 0, &bag); !r) return r;
  if (bag.key_length != kCdxTagNameLength) return Damaged("tag bag has a bad key length");
  out->counter = bag.counter;
  out->header_offsets.assign(1, 0);
  KeyList names(kCdxTagNameLength);
  KeepKeys keep_names{&names};
  if (Status r = TreeReader(file, kCdxTagNameLength, keep_names, kMaxTags).Walk(bag.root, 0); !r)
    return r;
  // The definitions first: they tell how large an index of this table can be, before any tree
  // is read.
  std::vector<uint32_t> roots;
  for (size_t i = 0; i < names.size(); ++i) {
    Header h;
    if (Status r = ReadHeader(file, names.recno(i), &h); !r) {
      out->tags.clear();
      return r;
    }
    IndexTag tag;
    std::string_view name = names.key(i);
    tag.name = rt::RTRIM(name);
    tag.expression = h.expression;
    tag.for_expression = h.for_expression;
    tag.unique = h.options & kOptUnique;
    tag.keys = KeyList(h.key_length, h.descending);
    out->tags.push_back(std::move(tag));
    out->header_offsets.push_back(names.recno(i));
    roots.push_back(h.root);
  }
  if (records != kAnyRecords && file.size() > IndexSizeLimit(*out, records)) {
    for (IndexTag& t : out->tags) t.tree_ok = false;
    return Damaged("larger than any index of a table of " + std::to_string(records) + " records");
  }
  Status result = Status::Ok();
  for (size_t i = 0; i < out->tags.size(); ++i) {
    IndexTag& tag = out->tags[i];
    Status walked;
    if (read == TreeRead::kSums) {
      SumKeys sums(records);
      walked = TreeReader(file, tag.keys.key_length(), sums, records, &tag).Walk(roots[i], 0);
      tag.keys_read = false;
      tag.entry_sum = sums.Sum();
    } else {
      // Room for the keys at once: as many as the table has records, and never more than the
      // file has bytes (a leaf entry takes one at least).
      if (records != kAnyRecords) tag.keys.Reserve(size_t(std::min<uint64_t>(records, file.size())));
      KeepKeys keep{&tag.keys};
      walked = TreeReader(file, tag.keys.key_length(), keep, records, &tag).Walk(roots[i], 0);
    }
    if (!walked) {
      tag.tree_ok = false;
      tag.keys.Clear();
      tag.keys_read = true;  // lost, not left in the file
      tag.entry_sum.reset();
      result = walked;
    }
  }
  return result;
}

Status BuildIndex(const IndexImage& image, std::string* file, std::vector<uint32_t>* header_offsets) {
  std::vector<const IndexTag*> tags;
  for (const auto& t : image.tags) tags.push_back(&t);
  std::sort(tags.begin(), tags.end(),
            [](const IndexTag* a, const IndexTag* b) { return a->name < b->name; });
  for (const IndexTag* t : tags)
    if (t->name.empty() || t->name.size() > size_t(kCdxTagNameLength) ||
        t->expression.size() + t->for_expression.size() + 2 > kExpressionPool ||
        t->keys.key_length() < 1 || t->keys.key_length() > kMaxKeyLength)
      return Status::BadArgument("index: bad tag " + t->name);

  // Each tag's tree is written after its header, so its offsets are known before the bag.
  std::string tag_bytes;
  std::vector<uint32_t> tag_offsets;
  uint32_t first_tag = kCdxHeaderLength + kCdxPageLength;
  for (const IndexTag* t : tags) {
    uint32_t at = first_tag + uint32_t(tag_bytes.size());
    tag_offsets.push_back(at);
    tag_bytes.resize(tag_bytes.size() + kCdxHeaderLength, '\0');
    uint32_t root = WriteTree(t->keys, at + kCdxHeaderLength, &tag_bytes);
    uint8_t options = kOptCompact | kOptCompound | (t->unique ? kOptUnique : 0) |
                      (t->for_expression.empty() ? 0 : kOptFor);
    WriteHeader(root, image.counter, t->keys.key_length(), options, t->expression,
                t->for_expression, tag_bytes.data() + (at - first_tag));
    if (t->keys.descending()) PutLe(tag_bytes.data() + (at - first_tag) + 502, 1, 2);
  }
  KeyList names(kCdxTagNameLength);
  for (size_t i = 0; i < tags.size(); ++i) {
    std::string name = tags[i]->name;
    name.resize(size_t(kCdxTagNameLength), ' ');
    names.PushBack(name, tag_offsets[i]);
  }
  std::string bag(kCdxHeaderLength, '\0');
  uint32_t bag_root = WriteTree(names, kCdxHeaderLength, &bag);
  if (bag.size() != kCdxHeaderLength + kCdxPageLength)
    return Status::Unsupported("index: too many tags for one bag page");
  WriteHeader(bag_root, image.counter, kCdxTagNameLength,
              kOptCompact | kOptCompound | kOptStructural, "", "", bag.data());
  *file = std::move(bag);
  file->append(tag_bytes);
  if (header_offsets) {
    header_offsets->assign(1, 0);
    header_offsets->insert(header_offsets->end(), tag_offsets.begin(), tag_offsets.end());
  }
  return Status::Ok();
}

}  // namespace dbf
