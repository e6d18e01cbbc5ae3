// The project table as NEW_DBF leaves it on disk: the header, the 66 field descriptors and the
// first record, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <iostream>

#include "project_fixture.h"
#include "tests/tableaccess/box_text.h"

namespace project_test {
namespace {

using tableaccess_test::Describe;

uint32_t Le(const std::string& bytes, int at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
  return v;
}

struct Descriptor {
  const char* name;
  char type;
  int width, decimals;
};

const Descriptor kDescriptors[] = {
    {"CPROJECT", 'C', 50, 0},   {"LSELECTED", 'L', 1, 0},   {"NRESRGB", 'N', 8, 0},
    {"NBRIGHTGRD", 'N', 8, 0},  {"NRESBRIGHT", 'N', 8, 0},  {"NDARKGRD", 'N', 8, 0},
    {"NRESDARK", 'N', 8, 0},    {"NVALRGB", 'N', 8, 0},     {"CTEXTRGB", 'C', 25, 0},
    {"CWORDRGB", 'C', 15, 0},   {"NBRIGHTRGB", 'N', 3, 0},  {"NGRADCOL1", 'N', 8, 0},
    {"CGRADCOL1", 'C', 25, 0},  {"NGRADCOL2", 'N', 8, 0},   {"CGRADCOL2", 'C', 25, 0},
    {"LGRDDIRECT", 'L', 1, 0},  {"LDDIRECT", 'L', 1, 0},    {"NGRADPOS", 'N', 3, 1},
    {"NDIAGPOS", 'N', 4, 2},    {"NCIRCLET", 'N', 4, 0},    {"NCIRCLEL", 'N', 4, 0},
    {"N1_GRADC1", 'N', 8, 0},   {"N1_GRADC2", 'N', 8, 0},   {"L1_GRADDIR", 'L', 1, 0},
    {"L1_DIAGDIR", 'L', 1, 0},  {"N1_GRADPOS", 'N', 3, 1},  {"N1_DIAGPOS", 'N', 4, 2},
    {"N1_CIRCLET", 'N', 4, 0},  {"N1_CIRCLEL", 'N', 4, 0},  {"N1_GRAD", 'N', 1, 0},
    {"N2_GRADC1", 'N', 8, 0},   {"N2_GRADC2", 'N', 8, 0},   {"L2_GRADDIR", 'L', 1, 0},
    {"L2_DIAGDIR", 'L', 1, 0},  {"N2_GRADPOS", 'N', 3, 1},  {"N2_DIAGPOS", 'N', 4, 2},
    {"N2_CIRCLET", 'N', 4, 0},  {"N2_CIRCLEL", 'N', 4, 0},  {"N2_GRAD", 'N', 1, 0},
    {"N3_GRADC1", 'N', 8, 0},   {"N3_GRADC2", 'N', 8, 0},   {"L3_GRADDIR", 'L', 1, 0},
    {"L3_DIAGDIR", 'L', 1, 0},  {"N3_GRADPOS", 'N', 3, 1},  {"N3_DIAGPOS", 'N', 4, 2},
    {"N3_CIRCLET", 'N', 4, 0},  {"N3_CIRCLEL", 'N', 4, 0},  {"N3_GRAD", 'N', 1, 0},
    {"N4_GRADC1", 'N', 8, 0},   {"N4_GRADC2", 'N', 8, 0},   {"L4_GRADDIR", 'L', 1, 0},
    {"L4_DIAGDIR", 'L', 1, 0},  {"N4_GRADPOS", 'N', 3, 1},  {"N4_DIAGPOS", 'N', 4, 2},
    {"N4_CIRCLET", 'N', 4, 0},  {"N4_CIRCLEL", 'N', 4, 0},  {"N4_GRAD", 'N', 1, 0},
    {"N5_GRADC1", 'N', 8, 0},   {"N5_GRADC2", 'N', 8, 0},   {"L5_GRADDIR", 'L', 1, 0},
    {"L5_DIAGDIR", 'L', 1, 0},  {"N5_GRADPOS", 'N', 3, 1},  {"N5_DIAGPOS", 'N', 4, 2},
    {"N5_CIRCLET", 'N', 4, 0},  {"N5_CIRCLEL", 'N', 4, 0},  {"N5_GRAD", 'N', 1, 0},
};

// One page's block of the first record: 34 bytes.
#define PAGE_BLOCK "     255" "16711680" "F" "F" "0.1" "0.11" "   0" "   0" "2"

const std::string kFirstRecord =
    " "  // not deleted
    "Test                                              "
    "T"
    "     255" "     255" "     255" "     255" "     255" "     255"
    "nRGB( 255, 0, 0 )        "
    "CLR_HRED       "
    " 76"
    "     255"
    "nRGB( 255, 0, 0 )        "
    "16711680"
    "nRGB( 0, 0, 255 )        "
    "T" "T" "0.5" "0.11" "   0" "   0"
    PAGE_BLOCK PAGE_BLOCK PAGE_BLOCK PAGE_BLOCK PAGE_BLOCK;

// Reads the file when the creation message shows, right after the table was created.
struct CreationBoxes : tk::ScriptedBoxes {
  std::string file;
  std::string seen;
  void Info(const std::string& text, const std::string& title) override {
    tk::ScriptedBoxes::Info(text, title);
    std::ifstream in(file, std::ios::binary);
    seen.assign(std::istreambuf_iterator<char>(in), {});
  }
};

class NewTable : public ProjectTest {};

TEST_F(NewTable, FreshFileIsHeaderDescriptorsAndEndMark) {
  CreationBoxes boxes;
  boxes.file = file_;
  tk::Boxes* previous = tk::SetBoxes(&boxes);
  EXPECT_TRUE(project::NEW_DBF(db_, app_));
  tk::SetBoxes(previous);

  const std::string& b = boxes.seen;
  ASSERT_EQ(b.size(), 2147u);
  EXPECT_EQ(b[0], '\x03');
  EXPECT_EQ(Le(b, 4, 4), 0u);
  EXPECT_EQ(Le(b, 8, 2), 2146u);
  EXPECT_EQ(Le(b, 10, 2), 396u);
  EXPECT_EQ(b[28], '\0');
  for (int i = 0; i < 66; ++i) {
    const Descriptor& d = kDescriptors[i];
    SCOPED_TRACE(d.name);
    std::string expected(32, '\0');
    expected.replace(0, std::string(d.name).size(), d.name);
    expected[11] = d.type;
    expected[16] = char(d.width);
    expected[17] = char(d.decimals);
    EXPECT_EQ(b.substr(32 + 32 * i, 32), expected);
  }
  EXPECT_EQ(b.substr(2144, 3), std::string("\x0D\x00\x1A", 3));
  EXPECT_EQ(Describe(boxes.Shown())[0], "info New DBF created ! ( 66 Fields ) | New Structure");
}

TEST_F(NewTable, FirstRecordAndTheTableLeftOpen) {
  EXPECT_TRUE(project::NEW_DBF(db_, app_));
  const std::string b = FileBytes();
  EXPECT_EQ(Le(b, 4, 4), 1u);
  EXPECT_EQ(Le(b, 8, 2), 2146u);
  EXPECT_EQ(Le(b, 10, 2), 396u);
  EXPECT_EQ(b[28], '\0');
  ASSERT_EQ(kFirstRecord.size(), 396u);
  EXPECT_EQ(RecordBytes(1), kFirstRecord);
  EXPECT_EQ(FieldBytes(1, "N1_GRADC1"), "     255");
  // The file's own bytes at the offsets the layout fixes: each page's block of 34 bytes from
  // 226 + 34 (k - 1), its mode the block's last byte.
  struct At {
    int offset;
    std::string bytes;
  };
  std::vector<At> at = {{1, "Test" + std::string(46, ' ')}, {51, "T"}, {140, " 76"}, {211, "0.5"}, {214, "0.11"}};
  for (int k = 1; k <= 5; ++k) {
    at.push_back({226 + 34 * (k - 1), PAGE_BLOCK});
    at.push_back({259 + 34 * (k - 1), "2"});
  }
  const std::string record = RecordBytes(1);
  for (const At& a : at) EXPECT_EQ(record.substr(a.offset, a.bytes.size()), a.bytes) << a.offset;

  // Open shared as "SET" on its one record, no order; the tag comes with the next start.
  EXPECT_EQ(db_.Alias(), "SET");
  EXPECT_TRUE(db_.Shared());
  EXPECT_EQ(db_.RecNo(), 1u);
  EXPECT_EQ(db_.IndexOrd(), 0);
  EXPECT_FALSE(db_.IsLocked(1));
  EXPECT_EQ(Describe(boxes().Shown()),
            std::vector<std::string>{"info New DBF created ! ( 66 Fields ) | New Structure"});
}

TEST_F(NewTable, NotCreatedSaysWhyAndTheProgramEnds) {
  struct Case {
    const char* name;
    std::string folder;  // cAppPath
    std::function<std::string()> prepare;  // in the child
    std::string reason;
  };
  const std::string gone = (dir_ / "gone").string() + "/";
  const std::string locked = (dir_ / "locked").string() + "/";
  const std::string mounted = (dir_ / "mounted").string() + "/";
  std::filesystem::create_directory(locked);
  std::filesystem::create_directory(mounted);
  chmod(locked.c_str(), 0555);
  const Case cases[] = {
      {"a folder that does not exist", gone, [] { return std::string(); },
       "The folder " + gone + " does not exist."},
      {"a folder the user may not write", locked, tableaccess_test::BecomeNobody,
       "The folder " + locked + " is not writable by user " + ChildUser() + "."},
      {"a folder on a read-only file system", mounted, [&] { return tableaccess_test::MountReadOnly(mounted.c_str()); },
       "The folder " + mounted + " is on a read-only file system."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string got = BoxesInChild(c.prepare, [&] { return project::NEW_DBF(db_, c.folder); });
    if (got.rfind("skip: ", 0) == 0) {
      std::cout << "[ SKIPPED  ] " << c.name << ": " << got.substr(6) << "\n";
      continue;
    }
    EXPECT_EQ(got, tableaccess_test::Lines(
                       {"alert New Project-File not created !\r\n" + c.reason + " | Project-File",
                        "nmsg File -> " + c.folder + "PROJECT.DBF is missing ! | Attention !", "ended"}));
    EXPECT_FALSE(std::filesystem::exists(c.folder + "PROJECT.DBF"));
  }
  chmod(locked.c_str(), 0755);
}

TEST_F(NewTable, ReplacesAnOldTableButKeepsItsIndexFile) {
  MakeTable({{"old one"}, {"old two"}});
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kExclusive).ok());
  ASSERT_TRUE(other_.IndexOn("PROJECT", "UPPER(CPROJECT)").ok());
  other_.CloseAll();

  EXPECT_TRUE(project::NEW_DBF(db_, app_));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "PROJECT.CDX"));
  EXPECT_EQ(FileBytes()[28] & 1, 1);
  EXPECT_EQ(db_.RecCount(), 1u);
  EXPECT_EQ(RecordBytes(1), kFirstRecord);
}

}  // namespace
}  // namespace project_test
