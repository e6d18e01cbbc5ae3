// The handle table: a vector indexed by the low bits of a handle, whose high bits hold the
// slot's generation, so a handle kept after its object was deleted is refused.
#include <cassert>
#include <new>
#include <type_traits>

#include "platform/gdi/objects.h"

namespace gdi::internal {

constinit Table g_table;

namespace {

constexpr uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;

Slot* FindSlot(HGDIOBJ h) {
  const uint32_t index = h & kIndexMask;
  if (h == 0 || index >= g_table.slots.size()) return nullptr;
  Slot& s = g_table.slots[index];
  return s.generation == h >> kIndexBits ? &s : nullptr;
}

template <typename Obj>
HGDIOBJ Add(Obj&& obj) {
  Table& t = g_table;
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    if (t.slots.size() > kIndexMask) return 0;
    index = static_cast<uint32_t>(t.slots.size());
    try {
      t.slots.emplace_back();
    } catch (const std::bad_alloc&) {
      return 0;  // no handle, as for a full table
    }
  }
  Slot& s = t.slots[index];
  s.object.template emplace<std::decay_t<Obj>>(std::move(obj));
  ++t.live;
  return (s.generation << kIndexBits) | index;
}

}  // namespace

// The view of a bitmap points into its vector; moving a vector keeps its buffer.
HGDIOBJ AddBitmap(BitmapObj&& b) { return Add(std::move(b)); }
HGDIOBJ AddBrush(BrushObj&& b) { return Add(std::move(b)); }
HGDIOBJ AddDc(DcObj&& d) { return Add(std::move(d)); }

void Remove(HGDIOBJ h) {
  Slot* s = FindSlot(h);
  if (!s || std::holds_alternative<std::monostate>(s->object)) return;
  s->object = std::monostate{};
  s->generation = (s->generation % kGenerationMask) + 1;
  g_table.free.push_back(h & kIndexMask);
  assert(g_table.live > 0);  // every removal follows an Add
  --g_table.live;
}

}  // namespace gdi::internal

size_t gdi::LiveObjectCount() { return internal::g_table.live; }
