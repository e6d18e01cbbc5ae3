#pragma once
// The hash of one index entry, a tag's key and its record number, whose sums over a tag tell
// whether two sets of entries are equal. It reads the key as 8-byte words from any source, so a
// key in a record is hashed where it lies, under UPPER, without being copied first.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace dbf::entry_hash {

// The 128-bit product of a and b, folded to 64 bits.
inline uint64_t Mum(uint64_t a, uint64_t b) {
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return uint64_t(p) ^ uint64_t(p >> 64);
}

inline uint64_t Load64(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// The first n (< 8) bytes at p as a number, zeros above.
inline uint64_t LoadShort(const char* p, size_t n) {
  uint64_t w = 0;
  for (size_t i = 0; i < n; ++i) w |= uint64_t(uint8_t(p[i])) << (8 * i);
  return w;
}

// The key's bytes as they lie in memory.
struct Plain {
  const char* p;
  uint64_t Word(size_t at) const { return Load64(p + at); }
  uint64_t Part(size_t at, size_t n) const { return LoadShort(p + at, n); }
};

// `words.Word(at)` gives the 8 key bytes from `at`, `words.Part(at, n)` the n (< 8) bytes from
// `at`, both in memory order, little-endian. Each 16 bytes of the key go through a product of
// their own, with seeds that depend on their place, so that the products overlap and moved
// bytes change the hash; the record number joins them in a last product.
template <class Words>
uint64_t Of(const Words& words, size_t n, uint32_t recno) {
  constexpr uint64_t kSeed[] = {0xA0761D6478BD642Full, 0xE7037ED1A0B428DBull, 0x8EBC6AF09C88C6E3ull,
                                0x589965CC75374CC3ull, 0x1D8E4E27C47D124Full};
  uint64_t x = 0, step = 0;
  size_t i = 0;
  for (; i + 16 <= n; i += 16, step += kSeed[4])
    x += Mum(words.Word(i) ^ (kSeed[1] + step), words.Word(i + 8) ^ (kSeed[2] + step));
  if (i < n) {
    const size_t rest = n - i;
    const uint64_t a = rest >= 8 ? words.Word(i) : words.Part(i, rest);
    const uint64_t b = rest > 8 ? words.Part(i + 8, rest - 8) : 0;
    x += Mum(a ^ (kSeed[1] + step), b ^ (kSeed[2] + step));
  }
  return Mum(x ^ kSeed[0], (uint64_t(recno) << 32 | n) ^ kSeed[3]);
}

}  // namespace dbf::entry_hash
