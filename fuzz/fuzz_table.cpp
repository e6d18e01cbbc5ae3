// Tables: the engine opens any bytes as a table, shared and exclusive, or refuses them, and
// reads every record it counts.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "fuzz/table_walk.h"
#include "tests/dbf/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const dbf_test::TempFolder folder;
  const std::string table = folder / "F.DBF";
  dbf_test::WriteFile(table, std::string(reinterpret_cast<const char*>(data), size));
  std::filesystem::remove(folder / "F.CDX");  // a header that names an index finds none
  fuzz::OpenAndWalk(table, dbf::Share::kShared);
  fuzz::OpenAndWalk(table, dbf::Share::kExclusive);
  return 0;
}
