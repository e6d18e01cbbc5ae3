// The handle table: a vector indexed by the low bits of a handle, whose high bits hold the
// slot's generation, so a handle kept after its object was deleted is refused.
#include <cassert>

#include "platform/gdi/objects.h"

namespace gdi::internal {
namespace {

constexpr uint32_t kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;

struct Slot {
  uint32_t generation = 1;  // never 0, so no handle is 0
  std::variant<std::monostate, DcObj, BitmapObj, BrushObj> object;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
  size_t live = 0;
};

Table& T() {
  static Table table;
  return table;
}

Slot* Find(HGDIOBJ h) {
  uint32_t index = h & kIndexMask;
  uint32_t generation = h >> kIndexBits;
  Table& t = T();
  if (h == 0 || index >= t.slots.size()) return nullptr;
  Slot& s = t.slots[index];
  if (s.generation != generation) return nullptr;
  return &s;
}

template <typename Obj>
HGDIOBJ Add(Obj&& obj) {
  Table& t = T();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    if (t.slots.size() > kIndexMask) return 0;
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& s = t.slots[index];
  s.object = std::move(obj);
  ++t.live;
  return (s.generation << kIndexBits) | index;
}

}  // namespace

BitmapObj* FindBitmap(HGDIOBJ h) {
  Slot* s = Find(h);
  return s ? std::get_if<BitmapObj>(&s->object) : nullptr;
}
BrushObj* FindBrush(HGDIOBJ h) {
  Slot* s = Find(h);
  return s ? std::get_if<BrushObj>(&s->object) : nullptr;
}
DcObj* FindDc(HGDIOBJ h) {
  Slot* s = Find(h);
  return s ? std::get_if<DcObj>(&s->object) : nullptr;
}

HGDIOBJ AddBitmap(BitmapObj&& b) {
  // The view points into the vector; moving a vector keeps its buffer.
  return Add(std::move(b));
}
HGDIOBJ AddBrush(BrushObj&& b) { return Add(std::move(b)); }
HGDIOBJ AddDc(DcObj&& d) { return Add(std::move(d)); }

void Remove(HGDIOBJ h) {
  Slot* s = Find(h);
  if (!s || std::holds_alternative<std::monostate>(s->object)) return;
  s->object = std::monostate{};
  s->generation = (s->generation % kGenerationMask) + 1;
  Table& t = T();
  t.free.push_back(h & kIndexMask);
  assert(t.live > 0);  // every removal follows an Add
  --t.live;
}

}  // namespace gdi::internal

size_t gdi::LiveObjectCount() { return internal::T().live; }
