// The keys of a tag, from the records in the file, and whether this machine can hold them.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/file_io.h"
#include "platform/dbf/work_area.h"

namespace dbf {

Status WorkArea::KeysFit(uint64_t count, const std::vector<int>& key_lengths) const {
  uint64_t per_record = 0, widest = 0;
  for (int length : key_lengths) {
    per_record += uint64_t(length) + sizeof(uint32_t);
    widest = std::max<uint64_t>(widest, KeyList::SortBytesPerEntry(length));
  }
  return CheckMemory(count * (per_record + widest),
                     path + " holds " + std::to_string(count) +
                         " records, more than this machine can index");
}

bool WorkArea::ReadKeys(uint32_t count, std::span<KeyPass> passes, RecordVisit look) {
  for (KeyPass& p : passes)
    if (p.keys) p.keys->Reserve(p.keys->size() + count);
  return ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
    for (KeyPass& p : passes) {
      if (p.keys) p.key->KeyInto(bytes, p.keys->Append(recno));
      else p.sum += p.key->KeyHash(bytes, recno);
    }
    look(recno, bytes);
  });
}

Status WorkArea::RemakeKeys(IndexTag& t, const KeyExpression& k, bool descending,
                            std::span<KeyPass> also, RecordVisit look, bool* kept) {
  const uint32_t count = Count();
  std::optional<uint64_t> held;
  if (t.keys.key_length() == k.length && t.keys.descending() == descending) held = IndexedSum(t, count);
  // The keys are summed when there is a sum to compare with, else gathered at once.
  KeyList keys(k.length, descending);
  std::vector<KeyPass> passes{{&k, held ? nullptr : &keys}};
  passes.insert(passes.end(), also.begin(), also.end());
  if (!ReadKeys(count, passes, look)) return IoError("reading " + path);
  for (size_t i = 0; i < also.size(); ++i) also[i].sum = passes[i + 1].sum;
  *kept = held && passes[0].sum == *held;
  if (*kept) return Status::Ok();
  if (held) {
    KeyPass gather{&k, &keys};
    if (!ReadKeys(count, {&gather, 1}, [](uint32_t, std::string_view) {})) return IoError("reading " + path);
  }
  keys.Sort();
  t.keys = std::move(keys);
  t.keys_read = true;
  t.entry_sum.reset();
  return Status::Ok();
}

}  // namespace dbf
