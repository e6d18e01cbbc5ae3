#pragma once
// Where the engine locks a table: byte ranges beyond the end of the file, in the layout of
// tables with a compound index or in the plain one. Every program sharing a table must agree.
#include <cstdint>

namespace dbf {

enum class LockLayout { kCompoundIndex, kPlain };

constexpr int64_t kCompoundLockBase = 0x7FFFFFFE;  // append lock; record n at base - n
constexpr int64_t kCompoundTableLockLength = 0x07FFFFFF;
constexpr int64_t kPlainLockBase = 0x40000000;     // append lock; record n at its offset + base
constexpr int64_t kPlainTableLockLength = 0x3FFFFFFD;
// The index file is locked on this byte: shared to read, exclusive to change.
constexpr int64_t kIndexLockByte = 0x7FFFFFFE;
// Stands in for the platform's share modes: shared opens hold it shared, an exclusive open
// exclusively. Neither layout uses it.
constexpr int64_t kShareModeByte = 0x7FFFFFFF;

constexpr int64_t RecordLockOffset(LockLayout layout, uint32_t recno, uint32_t header_length,
                                   uint32_t record_length) {
  return layout == LockLayout::kCompoundIndex
             ? kCompoundLockBase - int64_t(recno)
             : kPlainLockBase + int64_t(header_length) +
                   (int64_t(recno) - 1) * int64_t(record_length);
}

constexpr int64_t AppendLockOffset(LockLayout layout) {
  return layout == LockLayout::kCompoundIndex ? kCompoundLockBase : kPlainLockBase;
}

}  // namespace dbf
