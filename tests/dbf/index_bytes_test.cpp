// The index and the packed table, byte for byte as the engine has always written them for the
// same table, whichever way the order is found: sorted afresh, taken from the tag a rebuild
// replaces (right or stale), or kept through a pack.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;
using dbf_test::ReadFile;

const std::vector<dbf::FieldDef> kFields = {
    {"CPROJECT", 'C', 50, 0}, {"LSELECTED", 'L', 1, 0}, {"CTEXTRGB", 'C', 25, 0}};

// Names with blanks before, inside and after, lower case, Windows-1252 letters, equal keys
// and the empty name; enough of them for interior pages and record numbers above 255.
std::string NameOf(int i) {
  static const char* const kStems[] = {"alpha", "Alpha", "ALPHA ", "  lead", "b", "\u00e9t\u00e9",
                                       "\u00c9T\u00c9", "\u00ff", "\u20ac euro", "", "zeta",
                                       "Zeta  zeta", "same", "same", "~tilde", "0 zero"};
  std::string name = kStems[i % 16];
  if (i % 3 != 0) name += " " + std::to_string((i * 7919) % 10007);
  return name;
}

constexpr int kRecords = 3000;

// FNV-1a over the bytes.
uint64_t Fingerprint(const std::string& bytes) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

// The table file without the date of its last header write.
uint64_t TableFingerprint(const std::string& path) {
  std::string bytes = ReadFile(path);
  bytes.replace(1, 3, "   ");
  return Fingerprint(bytes);
}

// The fingerprints are of the files the engine wrote for these steps before its sort, its
// rebuild over an existing tag and its pack took the order from the keys it already had.
class IndexBytes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e_.Create(table_, kFields));
    ASSERT_TRUE(e_.Use(table_, "T", Share::kExclusive));
    for (int i = 0; i < kRecords; ++i) {
      ASSERT_TRUE(e_.Append());
      ASSERT_TRUE(e_.FieldPut("CPROJECT", NameOf(i)));
      ASSERT_TRUE(e_.FieldPut("CTEXTRGB", NameOf(kRecords - i)));
      if (i % 7 == 3) {
        ASSERT_TRUE(e_.Delete());
      }
    }
  }
  uint64_t Index() const { return Fingerprint(ReadFile(dir_ / "T.CDX")); }
  void Rename(uint32_t recno, const std::string& name) {
    ASSERT_TRUE(e_.Goto(recno));
    ASSERT_TRUE(e_.FieldPut("CPROJECT", name));
    ASSERT_TRUE(e_.Commit());
  }

  dbf_test::TempFolder dir_;
  std::string table_ = dir_ / "T.DBF";
  Engine e_;
};

TEST_F(IndexBytes, RebuildsWriteTheSameBytesAsEver) {
  ASSERT_TRUE(e_.IndexOn("TEXT", "CTEXTRGB"));
  ASSERT_TRUE(e_.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  EXPECT_EQ(Index(), 0x386f3305cc0e8747ull) << "two new tags";
  ASSERT_TRUE(e_.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  EXPECT_EQ(Index(), 0x5da508d2fda8b092ull) << "the tag rebuilt over itself";
  // Changed behind the index's back: the tag it replaces no longer tells the order.
  ASSERT_TRUE(e_.Close());
  {
    std::string bytes = ReadFile(table_);
    const size_t name_of_first = 32 + 3 * 32 + 2 + 1;  // past the header and the deletion flag
    bytes.replace(name_of_first, 5, "ZZZZZ");
    dbf_test::WriteFile(table_, bytes);
  }
  ASSERT_TRUE(e_.Use(table_, "T", Share::kExclusive).ok());
  ASSERT_TRUE(e_.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  EXPECT_EQ(Index(), 0xb73f01cc7b2fa82eull) << "the tag rebuilt after its table changed";
  Rename(kRecords, "AAA first now");
  Rename(1, "zzz last now");
  ASSERT_TRUE(e_.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  EXPECT_EQ(Index(), 0x884f93ddce360efeull) << "the tag rebuilt after two renames";
}

TEST_F(IndexBytes, PacksWriteTheSameBytesAsEver) {
  ASSERT_TRUE(e_.IndexOn("TEXT", "CTEXTRGB"));
  ASSERT_TRUE(e_.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  ASSERT_TRUE(e_.Pack());
  EXPECT_EQ(TableFingerprint(table_), 0x6cf7cc1bc43c273eull);
  EXPECT_EQ(Index(), 0x362477be2eb369d0ull);
  // Deleted again and renamed, so the kept order moves.
  ASSERT_TRUE(e_.Goto(2));
  ASSERT_TRUE(e_.Delete());
  Rename(5, "\u00e9 moved");
  ASSERT_TRUE(e_.Pack());
  EXPECT_EQ(TableFingerprint(table_), 0xd0821f1bcaee2ba4ull);
  EXPECT_EQ(Index(), 0xe3267afb5b480888ull);
}

}  // namespace
