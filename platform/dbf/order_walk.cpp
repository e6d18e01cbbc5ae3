// Steps through the controlling order (or physical order) under the work area's filter, and
// where the current record stands in it.
#include <algorithm>
#include <cassert>
#include <string>
#include <utility>

#include "platform/dbf/work_area.h"

namespace dbf {

bool WorkArea::Ordered() const {
  return index && order >= 1 && order <= int(index->image.tags.size());
}

const KeyList* WorkArea::OrderKeys() const {
  if (!Ordered()) return nullptr;
  const IndexTag& t = index->image.tags[size_t(order) - 1];
  assert(t.keys_read && "keys left in the file are read by RefreshIndex before the order is used");
  return &t.keys;
}

std::string WorkArea::OrderKeyOf(std::string_view bytes) const {
  const auto& k = index->keys[size_t(order) - 1];
  return k ? k->Key(bytes) : std::string();
}

std::pair<size_t, bool> WorkArea::Locate() {
  const KeyList& keys = *OrderKeys();
  if (order_pos != kNoPosition && order_generation == index->generation &&
      order_pos < keys.size() && keys.recno(order_pos) == rec.recno_)
    return {order_pos, true};
  std::string key = OrderKeyOf(disk);
  size_t at = keys.Find(key, rec.recno_);
  if (at < keys.size()) return {at, true};
  return {keys.LowerBound(key, rec.recno_), false};
}

bool WorkArea::RangeOfOrder(const KeyPrefix& p) const {
  const KeyList* keys = OrderKeys();
  if (!keys || keys->descending() || ControllingTag() != p.tag) return false;
  const auto& k = index->keys[size_t(order) - 1];
  return k && *k == p.key;
}

const KeyPrefix* WorkArea::PrefixOfOrder(const Filter& f) const {
  const KeyPrefix* p = f ? f.target<KeyPrefix>() : nullptr;
  return p && RangeOfOrder(*p) ? p : nullptr;
}

std::pair<size_t, size_t> WorkArea::OrderRange(const Filter& f) const {
  if (const KeyPrefix* p = PrefixOfOrder(f)) return p->Range(*OrderKeys());
  return {0, OrderKeys()->size()};
}

bool WorkArea::TryOrderEntry(size_t pos, uint32_t count) {
  const KeyList& keys = *OrderKeys();
  uint32_t r = keys.recno(pos);
  if (r > count || !ReadRecord(r, &scratch.bytes_) || !Accepts(r)) return false;
  SetRecord(r, scratch.bytes_);
  order_pos = pos;
  order_generation = index->generation;
  return true;
}

bool WorkArea::TryPhysical(uint32_t r) {
  if (!ReadRecord(r, &scratch.bytes_) || !Accepts(r)) return false;
  SetRecord(r, scratch.bytes_);
  order_pos = kNoPosition;
  return true;
}

bool WorkArea::Edge(bool forward) {
  uint32_t count = Count();
  if (OrderKeys()) {
    const auto [first, last] = OrderRange(filter);
    for (size_t i = first; i < last; ++i)
      if (TryOrderEntry(forward ? i : last - 1 - (i - first), count)) return true;
    return false;
  }
  for (uint32_t i = 0; i < count; ++i)
    if (TryPhysical(forward ? i + 1 : count - i)) return true;
  return false;
}

bool WorkArea::Step(bool forward) {
  uint32_t count = Count();
  if (OrderKeys()) {
    auto [pos, found] = Locate();
    const auto [first, last] = OrderRange(filter);
    if (forward) {
      for (size_t i = std::max(found ? pos + 1 : pos, first); i < last; ++i)
        if (TryOrderEntry(i, count)) return true;
    } else {
      for (size_t i = std::min(pos, last); i > first; --i)
        if (TryOrderEntry(i - 1, count)) return true;
    }
    return false;
  }
  if (forward) {
    for (uint32_t r = rec.recno_ + 1; r <= count; ++r)
      if (TryPhysical(r)) return true;
  } else {
    for (uint32_t r = std::min(rec.recno_, count + 1); r > 1; --r)
      if (TryPhysical(r - 1)) return true;
  }
  return false;
}

}  // namespace dbf
