// Compound indexes: any bytes parse or are found damaged; an index that parses is written
// again and reads back the same; and the engine opens a table with it as its index, keeping
// it or rebuilding it, and walks the table in its order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/table_walk.h"
#include "platform/dbf/cdx.h"
#include "tests/dbf/temp_folder.h"

namespace {

bool SameIndex(const dbf::IndexImage& a, const dbf::IndexImage& b) {
  if (a.tags.size() != b.tags.size()) return false;
  for (size_t i = 0; i < a.tags.size(); ++i) {
    const dbf::IndexTag& x = a.tags[i];
    const dbf::IndexTag& y = b.tags[i];
    if (x.name != y.name || x.expression != y.expression || x.keys.size() != y.keys.size())
      return false;
    for (size_t k = 0; k < x.keys.size(); ++k)
      if (x.keys.key(k) != y.keys.key(k) || x.keys.recno(k) != y.keys.recno(k)) return false;
  }
  return true;
}

// The table the index is opened with: made once, as the seeds' is.
const std::string& Table(const dbf_test::TempFolder& folder) {
  static const std::string table = [&] {
    const std::string path = folder / "T.DBF";
    dbf::Engine e;
    if (!e.Create(path, {{"CPROJECT", 'C', 50, 0}, {"LSELECTED", 'L', 1, 0}})) std::abort();
    if (!e.Use(path, "T", dbf::Share::kExclusive)) std::abort();
    for (const char* name : {"Blue", "amber", "Green", "blue"}) {
      if (!e.Append() || !e.FieldPut("CPROJECT", name) || !e.Unlock()) std::abort();
    }
    if (!e.Close()) std::abort();
    return dbf_test::ReadFile(path);
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  dbf::IndexImage image;
  if (dbf::ParseIndex(file, &image).ok()) {
    std::string written;
    if (dbf::BuildIndex(image, &written).ok()) {
      dbf::IndexImage again;
      if (!dbf::ParseIndex(written, &again).ok() || !SameIndex(image, again)) std::abort();
    }
  }
  static const dbf_test::TempFolder folder;
  const std::string table = folder / "T.DBF";
  // The table's header names its structural index; each run starts from the same bytes.
  dbf_test::WriteFile(table, Table(folder));
  dbf_test::WriteFile(folder / "T.CDX", std::string(file));
  fuzz::OpenAndWalk(table, dbf::Share::kShared);
  return 0;
}
