#pragma once
// The bytes of a table file: the 32-byte header, the field descriptors, the records.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/record.h"
#include "platform/dbf/value.h"

namespace dbf {

constexpr uint8_t kVersionNoMemo = 0x03;
constexpr int kHeaderPrefixLength = 32;
constexpr int kDescriptorLength = 32;
constexpr int kFieldNameLength = 11;  // ten characters and a zero byte
constexpr uint8_t kHeaderEnd = 0x0D;
constexpr char kEndOfFile = 0x1A;
constexpr int kFlagsOffset = 28;
constexpr uint8_t kFlagStructuralIndex = 0x01;
constexpr int kCountOffset = 4;
constexpr int kMaxCharacterLength = 254;
constexpr int kMaxNumericLength = 20;

struct TableHeader {
  uint8_t version = kVersionNoMemo;
  uint32_t record_count = 0;
  uint32_t header_length = 0;
  uint32_t record_length = 0;
  uint8_t flags = 0;
  std::shared_ptr<const Structure> structure;
};

// Checks a field list for creation; names come back upper-cased.
Status CheckFields(std::vector<FieldDef>& fields);
// The whole header of a new table: prefix, descriptors, 0x0D and 0x00.
std::string BuildHeader(const Structure& structure, uint32_t record_count, uint8_t flags);
// Year - 1900, month, day of today's local date.
void PutHeaderDate(char* three_bytes);
// Reads the header from the first bytes of the file; every count is checked against the size.
Status ParseHeader(std::string_view bytes, uint64_t file_size, TableHeader* header);

// Records whose bytes the file holds, from its size.
uint32_t RecordsInSize(uint64_t file_size, uint32_t header_length, uint32_t record_length);

// A record with every field blank and no deletion mark.
std::string BlankRecord(const Structure& structure);
// Puts a value into a record's field bytes; refuses what does not fit.
Status EncodeField(const FieldDef& field, const Value& value, char* out);

}  // namespace dbf
