#pragma once
// A project table of many records for the benchmarks, written at once rather than appended
// record by record: each a copy of the first record NEW_DBF writes, with its own name and mark.
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/dbf/engine.h"
#include "project/project_table.h"

namespace bench {

// Writes `file` with n records, record i (from 0) named name_of(i) and marked when marked(i);
// returns the records' bytes.
inline std::string WriteProjectTable(const std::string& file, int64_t n,
                                     const std::function<std::string(int64_t)>& name_of,
                                     const std::function<bool(int64_t)>& marked) {
  {
    dbf::Engine maker;
    (void)maker.Create(file, project::ProjectStructure());
    (void)maker.Use(file, "SET", dbf::Share::kExclusive);
    (void)maker.Append();
    for (const project::ProjectField& f : project::ProjectFields()) (void)maker.FieldPut(f.def.name, f.first);
    (void)maker.Close();
  }
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const std::string first = bytes.substr(project::kHeaderLength, project::kRecordLength);
  std::string records;
  records.reserve(size_t(n) * project::kRecordLength);
  for (int64_t i = 0; i < n; ++i) {
    std::string r = first;
    std::string name = name_of(i);
    name.resize(50, ' ');
    r.replace(1, 50, name);
    r[51] = marked(i) ? 'T' : 'F';
    records += r;
  }
  std::string out = bytes.substr(0, project::kHeaderLength);
  for (int k = 0; k < 4; ++k) out[4 + k] = char((uint32_t(n) >> (8 * k)) & 0xFF);
  out += records;
  out += '\x1A';
  std::ofstream(file, std::ios::binary) << out;
  return records;
}

}  // namespace bench
