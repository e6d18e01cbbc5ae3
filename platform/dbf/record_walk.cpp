// The walks over every record of the table, read in pieces: marks for a scan and for LOCATE.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/dbf/file_io.h"
#include "platform/dbf/work_area.h"

namespace dbf {

bool WorkArea::ForEachRecord(uint32_t count, RecordVisit visit) const {
  return ForEachRecordIn(1, count, visit);
}

bool WorkArea::ForEachRecordIn(uint32_t from, uint32_t last, RecordVisit visit) const {
  constexpr size_t kPieceBytes = size_t(1) << 16;
  const uint32_t per_piece = uint32_t(std::max<size_t>(1, kPieceBytes / rl()));
  std::string buf;
  for (uint64_t first = from; first <= last; first += per_piece) {
    uint32_t n = uint32_t(std::min<uint64_t>(per_piece, last - first + 1));
    buf.resize(size_t(n) * rl());
    if (!ReadAll(fd, buf.data(), buf.size(), uint64_t(hl()) + uint64_t(first - 1) * rl()))
      return false;
    for (uint32_t i = 0; i < n; ++i)
      visit(uint32_t(first + i), std::string_view(buf).substr(size_t(i) * rl(), rl()));
  }
  return true;
}

bool WorkArea::MarkEach(uint32_t count, FunctionRef<uint8_t(const Record&)> mark,
                        std::vector<uint8_t>* marks) {
  marks->assign(size_t(count) + 1, 0);
  Record r;
  r.structure_ = header.structure;
  return ForEachRecord(count, [&](uint32_t recno, std::string_view bytes) {
    r.bytes_.assign(bytes);
    r.recno_ = recno;
    (*marks)[recno] = mark(r);
  });
}

uint8_t WorkArea::LocateMark(uint32_t recno, std::string_view bytes, const Filter& condition) {
  if (!filter && !condition) return kFound;
  scratch.structure_ = header.structure;
  scratch.bytes_.assign(bytes);
  scratch.recno_ = recno;
  if (filter && !filter(scratch)) return 0;
  return !condition || condition(scratch) ? kFound : kAdmitted;
}

}  // namespace dbf
