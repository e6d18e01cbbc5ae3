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

KeyList WorkArea::BuildKeys(const KeyExpression& k, bool descending, KeyList* earlier, RecordVisit look) {
  const uint32_t count = Count();
  std::optional<uint64_t> earlier_sum;
  if (earlier && earlier->key_length() == k.length && earlier->descending() == descending)
    earlier_sum = EntrySum(*earlier, count);
  if (earlier_sum) {
    std::string key(size_t(k.length), ' ');
    uint64_t sum = 0;
    const bool read = ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
      k.KeyInto(bytes, key.data());
      sum += EntryHash(key, recno);
      look(recno, bytes);
    });
    if (read && sum == *earlier_sum) return std::move(*earlier);
  }
  KeyList keys(k.length, descending);
  keys.Reserve(count);
  (void)ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
    k.KeyInto(bytes, keys.Append(recno));
    if (!earlier_sum) look(recno, bytes);
  });
  keys.Sort();
  return keys;
}

KeyList WorkArea::BuildKeys(const KeyExpression& k, bool descending, KeyList* earlier) {
  return BuildKeys(k, descending, earlier, [](uint32_t, std::string_view) {});
}

}  // namespace dbf
