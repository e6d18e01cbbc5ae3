// Writes the fuzz targets' first inputs: small files of each kind, made as the tests make them.
//   make_fuzz_seeds FOLDER   ->  FOLDER/bmp, FOLDER/table, FOLDER/index, FOLDER/rc
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/engine.h"
#include "platform/gdi/gdi.h"
#include "tests/dbf/project_fields.h"
#include "tests/dbf/temp_folder.h"
#include "tests/gdi/bmp_layout.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  dbf_test::WriteFile(path.string(), std::string(bytes.begin(), bytes.end()));
}

void Pictures(const fs::path& out) {
  int n = 0;
  for (const gdi::testing::PictureVariant& v : gdi::testing::PictureVariants())
    Write(out / ("variant" + std::to_string(++n) + ".bmp"), gdi::testing::Build(v.layout));
  Write(out / "rle8_claim.bmp", gdi::testing::Build(gdi::testing::ClaimsRle8(64, 64)));
  const uint32_t pixels[6] = {0x00FF0000, 0x8000FF00, 0xFF0000FF, 0x7F123456, 0, 0x01FFFFFF};
  const gdi::HBITMAP b = gdi::CreateBitmap(3, 2, 1, 32, pixels);
  for (int bpp : {24, 32}) Write(out / ("written" + std::to_string(bpp) + ".bmp"), gdi::EncodeBmp(b, bpp));
  gdi::DeleteObject(b);
}

bool Check(const rt::Status& r, const char* what) {
  if (!r) std::fprintf(stderr, "make_fuzz_seeds: %s failed\n", what);
  return r.ok();
}

// A table with `names` in its first field and, with `tag`, an index on UPPER of it; the
// files are copied to the seed folders.
bool Table(const std::vector<dbf::FieldDef>& fields, const std::vector<std::string>& names,
           bool tag, const std::string& seed, const fs::path& out) {
  const dbf_test::TempFolder folder;
  const std::string path = folder / "SEED.DBF";
  dbf::Engine e;
  if (!Check(e.Create(path, fields), "create") ||
      !Check(e.Use(path, "SEED", dbf::Share::kExclusive), "use"))
    return false;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!Check(e.Append(), "append") || !Check(e.FieldPut(1, names[i]), "field") ||
        (i % 3 == 1 && !Check(e.Delete(), "delete")) || !Check(e.Unlock(), "unlock"))
      return false;
  }
  if (tag && !Check(e.IndexOn("PROJECT", "UPPER(" + fields[0].name + ")"), "index")) return false;
  if (!Check(e.Close(), "close")) return false;
  fs::copy_file(path, out / "table" / (seed + ".dbf"), fs::copy_options::overwrite_existing);
  if (tag)
    fs::copy_file(folder / "SEED.CDX", out / "index" / (seed + ".cdx"),
                  fs::copy_options::overwrite_existing);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  for (const char* kind : {"bmp", "table", "index", "rc"}) fs::create_directories(out / kind);
  Pictures(out / "bmp");

  const std::vector<dbf::FieldDef> two = {{"CPROJECT", 'C', 50, 0}, {"LSELECTED", 'L', 1, 0}};
  std::vector<std::string> many;  // enough keys for pages above the leaves
  for (int i = 0; i < 400; ++i) many.push_back("Project " + std::to_string(i * 7919 % 1000));
  const bool tables = Table(dbf_test::ProjectFields(), {"Start", "Blue sky", "amber"}, true,
                            "project", out) &&
                      Table(two, {}, false, "empty", out) && Table(two, many, true, "many", out);
  if (!tables) return 1;

  for (const char* rc : {"workbench.rc", "folder.rc"})
    fs::copy_file(fs::path(TINTARA_SOURCE_DIR) / "resources" / rc, out / "rc" / rc,
                  fs::copy_options::overwrite_existing);
  return 0;
}
