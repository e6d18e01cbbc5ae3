// The pixel memory of bitmaps and brushes, with the large blocks of deleted ones kept for reuse.
#include <new>
#include <vector>

#include "platform/gdi/objects.h"

namespace gdi::internal {
namespace {

// Blocks from a quarter of a megabyte up are worth keeping; a few of them cover the backgrounds
// a program remakes at once (five folder pages, a window), and a cap bounds what lies unused.
constexpr size_t kKeptFrom = size_t{1} << 18;
constexpr size_t kKeptAtMost = size_t{64} << 20;
constexpr size_t kKeptBlocks = 8;

// Rows start on a cache line when a bitmap's width is a multiple of 16: a row's vector stores
// then never straddle two lines.
constexpr std::align_val_t kAlignment{64};

struct Kept {
  void* block;
  size_t bytes;
};

struct Store {
  std::vector<Kept> kept;  // the oldest first
  size_t bytes = 0;
};

Store& TheStore() {
  // Never destroyed: a bitmap a static object holds may give its memory back at exit.
  static Store* store = [] {
    auto* s = new Store;
    s->kept.reserve(kKeptBlocks);
    return s;
  }();
  return *store;
}

}  // namespace

void* TakePixelMemory(size_t bytes) {
  if (bytes >= kKeptFrom) {
    Store& s = TheStore();
    for (auto it = s.kept.begin(); it != s.kept.end(); ++it) {
      if (it->bytes == bytes) {
        void* block = it->block;
        s.bytes -= bytes;
        s.kept.erase(it);
        return block;
      }
    }
  }
  return ::operator new(bytes, kAlignment);
}

void GivePixelMemory(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (bytes < kKeptFrom || bytes > kKeptAtMost) {
    ::operator delete(block, kAlignment);
    return;
  }
  Store& s = TheStore();
  while (!s.kept.empty() && (s.kept.size() == kKeptBlocks || s.bytes + bytes > kKeptAtMost)) {
    ::operator delete(s.kept.front().block, kAlignment);
    s.bytes -= s.kept.front().bytes;
    s.kept.erase(s.kept.begin());
  }
  s.kept.push_back(Kept{block, bytes});  // within the reserved room: no allocation
  s.bytes += bytes;
}

}  // namespace gdi::internal
