// The compound index: what other xBase tools read from it, what the engine reads from files
// FoxPro wrote, and how copies of the engine keep each other's index current.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "platform/dbf/key_expression.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;
using rt::Code;
using rt::Status;
using dbf_test::ReadFile;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 50, 0}, {"LSELECTED", 'L', 1, 0}};

std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

bool HaveIndexDump() { return std::system("command -v index_dump >/dev/null 2>&1") == 0; }

void AddProjects(Engine& e, const std::vector<std::string>& names) {
  for (const auto& n : names) {
    ASSERT_TRUE(e.Append());
    ASSERT_TRUE(e.FieldPut("CPROJECT", n));
    ASSERT_TRUE(e.Unlock());
  }
}

// "key recno" lines in index order, as index_dump prints them.
std::string KeysInOrder(Engine& e) {
  std::ostringstream out;
  for (auto r = e.GoTop(); !e.Eof(); r = e.Skip(1)) {
    EXPECT_TRUE(r);
    std::string key = dbf::UPPER(e.FieldGet("CPROJECT").text());
    out << key.substr(0, key.find_last_not_of(' ') + 1) << " " << e.RecNo() << "\n";
  }
  return out.str();
}

uint32_t Counter(const std::string& cdx) { return dbf::IndexCounter(ReadFile(cdx)); }

TEST(Index, OtherToolsReadTheKeysInOrder) {
  if (!HaveIndexDump()) GTEST_SKIP() << "index_dump (libdbd-xbase-perl) is not installed";
  struct Case {
    const char* what;
    int records;
  };
  for (const Case& c : {Case{"one leaf", 5}, Case{"interior nodes", 1500}}) {
    dbf_test::TempFolder dir;
    Engine e;
    ASSERT_TRUE(e.Create(dir / "PROJECT.DBF", kFields));
    ASSERT_TRUE(e.Use(dir / "PROJECT.DBF", "SET", Share::kShared));
    std::vector<std::string> names;
    for (int i = 0; i < c.records; ++i)
      names.push_back(i % 7 == 3 ? "same name" : "Project " + std::to_string((i * 7919) % 10007));
    AddProjects(e, names);
    ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
    std::string expected = KeysInOrder(e);
    std::string cdx = dir / "PROJECT.CDX";
    EXPECT_EQ(RunCommand("index_dump -type=char " + cdx), "PROJECT\n") << c.what;
    EXPECT_EQ(RunCommand("index_dump -type=char " + cdx + " PROJECT"), expected) << c.what;
    if (c.records > 1000) {
      EXPECT_GT(ReadFile(cdx).size(), 20u * dbf::kCdxPageLength) << "spread over many pages";
    }
    Engine reader;
    ASSERT_TRUE(reader.Use(dir / "PROJECT.DBF", "SET", Share::kShared, dbf::Access::kReadOnly));
    ASSERT_TRUE(reader.SetOrder(1));
    EXPECT_EQ(KeysInOrder(reader), expected) << c.what << ": read back through the tree";
  }
}

TEST(Index, EqualKeysStandInRecordOrder) {
  dbf_test::TempFolder dir;
  Engine e;
  ASSERT_TRUE(e.Create(dir / "T.DBF", kFields));
  ASSERT_TRUE(e.Use(dir / "T.DBF", "T", Share::kShared));
  AddProjects(e, {"beta", "Alpha", "BETA", "alpha", "Beta"});
  ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  EXPECT_EQ(KeysInOrder(e), "ALPHA 2\nALPHA 4\nBETA 1\nBETA 3\nBETA 5\n");
  // A key change moves the record; a rename to an equal key keeps record order.
  ASSERT_TRUE(e.Goto(1));
  ASSERT_TRUE(e.RLock());
  ASSERT_TRUE(e.FieldPut("CPROJECT", "aLpHa"));
  ASSERT_TRUE(e.Unlock());
  EXPECT_EQ(KeysInOrder(e), "ALPHA 1\nALPHA 2\nALPHA 4\nBETA 3\nBETA 5\n");
  // Reopened, the engine reads back what it wrote.
  ASSERT_TRUE(e.Close());
  ASSERT_TRUE(e.Use(dir / "T.DBF", "T", Share::kShared));
  ASSERT_TRUE(e.SetOrder(1));
  EXPECT_EQ(e.IndexKey(1), "UPPER(CPROJECT)");
  EXPECT_EQ(KeysInOrder(e), "ALPHA 1\nALPHA 2\nALPHA 4\nBETA 3\nBETA 5\n");
}

TEST(Index, KeysUpperCaseOnlyTheLettersAToZ) {
  const dbf::Structure s = dbf::Structure::FromFields({{"CPROJECT", 'C', 50, 0}});
  const auto key = dbf::KeyExpression::Compile("UPPER(CPROJECT)", s);
  ASSERT_TRUE(key);
  // Every byte at every place of the key, beside its neighbours in the code page.
  for (int b = 0; b < 256; ++b) {
    std::string field(50, ' ');
    for (size_t i = 0; i < field.size(); ++i) field[i] = char((b + int(i) * 37) % 256);
    for (size_t i = 0; i < field.size(); i += 3) field[i] = char(b);
    const std::string record = "*" + field;
    EXPECT_EQ(key->Key(record), dbf::UPPER(field)) << "byte " << b;
  }
}

TEST(Index, AKeyIsHashedInTheRecordAsTheKeyItMakes) {
  // The start sums every record's key where it lies; the sums must be those of the keys.
  for (int length : {1, 7, 8, 9, 15, 16, 17, 50}) {
    const dbf::Structure s = dbf::Structure::FromFields({{"NAME", 'C', length, 0}});
    for (const char* text : {"NAME", "UPPER(NAME)"}) {
      SCOPED_TRACE(std::to_string(length) + " " + text);
      const auto key = dbf::KeyExpression::Compile(text, s);
      ASSERT_TRUE(key);
      const bool upper = std::string(text) != "NAME";
      for (int b = 0; b < 256; ++b) {
        std::string field(size_t(length), ' ');
        for (size_t i = 0; i < field.size(); ++i) field[i] = char((b + int(i) * 37) % 256);
        const std::string record = "*" + field;
        const std::string made = upper ? dbf::UPPER(field) : field;
        EXPECT_EQ(key->KeyHash(record, uint32_t(b + 1)), dbf::EntryHash(made, uint32_t(b + 1))) << "byte " << b;
        // A record cut short holds blanks past its end.
        const std::string cut = record.substr(0, record.size() / 2);
        std::string blanked = field.substr(0, cut.size() - 1) + std::string(field.size() - (cut.size() - 1), ' ');
        if (upper) blanked = dbf::UPPER(blanked);
        EXPECT_EQ(key->KeyHash(cut, 7), dbf::EntryHash(blanked, 7)) << "cut short, byte " << b;
      }
    }
  }
}

TEST(Index, ReadsTheTagFoxProWrote) {
  std::string folder = TINTARA_FIXTURES_DIR "/foxpro";
  if (!std::filesystem::exists(folder + "/setup.cdx"))
    GTEST_SKIP() << "fixtures folder " << folder << " is absent";
  Engine e;
  ASSERT_TRUE(e.Use(folder + "/setup.dbf", "SETUP", Share::kShared, dbf::Access::kReadOnly));
  EXPECT_EQ(e.Layout(), dbf::LockLayout::kCompoundIndex);
  ASSERT_EQ(e.TagNames(), std::vector<std::string>{"KEY_NAME"});
  ASSERT_TRUE(e.SetOrder("KEY_NAME"));
  std::ostringstream out;
  for (auto r = e.GoTop(); !e.Eof(); r = e.Skip(1)) {
    std::string key = e.FieldGet("KEY_NAME").text();
    out << key.substr(0, key.find_last_not_of(' ') + 1) << " " << e.RecNo() << "\n";
  }
  EXPECT_EQ(out.str(), "CALLS 1\nCONTACTS 2\nCONTACT_TYPES 3\n");
  // The same keys straight from the index file.
  dbf::IndexImage image;
  ASSERT_TRUE(dbf::ParseIndex(ReadFile(folder + "/setup.cdx"), &image));
  ASSERT_EQ(image.tags.size(), 1u);
  EXPECT_EQ(image.tags[0].expression, "key_name");
  ASSERT_EQ(image.tags[0].keys.size(), 3u);
  EXPECT_EQ(image.tags[0].keys.key(2), "CONTACT_TYPES" + std::string(37, ' '));
}

TEST(Index, TagsOverNamesTheTableLacksAreAnotherTables) {
  const dbf::Structure s = dbf::Structure::FromFields(kFields);
  struct Case {
    const char* expression;
    bool this_tables;
  };
  const Case cases[] = {
      {"UPPER(CPROJECT)", true},       {"cproject", true},
      {"LOWER(CPROJECT)", true},       {"SET->CPROJECT + 'key_name'", true},
      {"IIF(LSELECTED, CPROJECT, [x y])", true}, {"LSELECTED .AND. .T.", true},
      {"STR(12.5) + CPROJECT", true},  {"key_name", false},
      {"UPPER(CPROJECT) + NAME", false}, {"", false},
      {"   ", false},                  {"CPROJECT + 'open", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dbf::KeyExpression::ReadsOnlyFieldsOf(c.expression, s), c.this_tables) << c.expression;
}

TEST(Index, CopiesSeeEachOthersChanges) {
  dbf_test::TempFolder dir;
  Engine a, b;
  ASSERT_TRUE(a.Create(dir / "PROJECT.DBF", kFields));
  ASSERT_TRUE(a.Use(dir / "PROJECT.DBF", "SET", Share::kShared));
  AddProjects(a, {"m", "c"});
  ASSERT_TRUE(a.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  std::string cdx = dir / "PROJECT.CDX";
  uint32_t before = Counter(cdx);
  ASSERT_TRUE(b.Use(dir / "PROJECT.DBF", "SET", Share::kShared));
  ASSERT_TRUE(b.SetOrder(1));
  EXPECT_EQ(KeysInOrder(b), "C 2\nM 1\n");
  AddProjects(a, {"a"});  // an append and a key change: two index writes
  EXPECT_EQ(Counter(cdx), before + 2);
  EXPECT_EQ(KeysInOrder(b), "A 3\nC 2\nM 1\n");
  ASSERT_TRUE(b.GoTop());
  ASSERT_TRUE(b.RLock());
  ASSERT_TRUE(b.FieldPut("CPROJECT", "z"));
  ASSERT_TRUE(b.Unlock());
  EXPECT_EQ(Counter(cdx), before + 3);
  EXPECT_EQ(KeysInOrder(a), "C 2\nM 1\nZ 3\n");
  // Rebuilding the tag from another copy, and the header flag it sets.
  ASSERT_TRUE(b.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  EXPECT_EQ(Counter(cdx), before + 4);
  EXPECT_EQ(ReadFile(dir / "PROJECT.DBF")[28], 1);
}

TEST(Index, ARebuildThatChangesNothingMovesOnlyTheCounters) {
  // Every start makes its tag anew. Over a tag that holds the keys it makes, the file keeps its
  // pages (here a spare one another writer left at the end) and the counter moves on in every
  // header, so each copy reads again and finds what a write of the whole file would give.
  dbf_test::TempFolder dir;
  const std::string table = dir / "PROJECT.DBF", cdx = dir / "PROJECT.CDX";
  Engine a, b;
  ASSERT_TRUE(a.Create(table, kFields));
  ASSERT_TRUE(a.Use(table, "SET", Share::kShared));
  AddProjects(a, {"m", "c", "x"});
  ASSERT_TRUE(a.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  a.CloseAll();
  std::string bytes = ReadFile(cdx) + std::string(512, '\0');
  dbf_test::WriteFile(cdx, bytes);
  ASSERT_TRUE(b.Use(table, "SET", Share::kShared));
  ASSERT_TRUE(b.SetOrder("PROJECT"));
  const std::string order = "C 2\nM 1\nX 3\n";
  ASSERT_EQ(KeysInOrder(b), order);
  auto put32 = [](std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + size_t(i)] = char(v >> (8 * i));
  };
  for (dbf::IndexCheck check : {dbf::IndexCheck::kAtOpen, dbf::IndexCheck::kInIndexOn}) {
    SCOPED_TRACE(check == dbf::IndexCheck::kAtOpen ? "checked at the open" : "checked in the rebuild");
    ASSERT_EQ(a.Use(table, "SET", Share::kShared, dbf::Access::kReadWrite, check).code(), Code::kOk);
    ASSERT_EQ(a.IndexOn("PROJECT", "UPPER(CPROJECT)").code(), Code::kOk);
    const uint32_t counter = dbf::IndexCounter(bytes) + 1;
    put32(bytes, dbf::kCdxCounterOffset, counter);          // the bag's header
    put32(bytes, 0x600 + dbf::kCdxCounterOffset, counter);  // the tag's, after the bag's page
    EXPECT_EQ(ReadFile(cdx), bytes);
    EXPECT_EQ(KeysInOrder(a), order);
    EXPECT_EQ(KeysInOrder(b), order);
    a.CloseAll();
  }
  // A save writes the file whole again, and the copy whose keys were left in the file reads it.
  ASSERT_TRUE(a.Use(table, "SET", Share::kShared, dbf::Access::kReadWrite, dbf::IndexCheck::kInIndexOn));
  ASSERT_TRUE(a.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  ASSERT_TRUE(b.Goto(3));
  ASSERT_TRUE(b.RLock());
  ASSERT_TRUE(b.FieldPut("CPROJECT", "a"));
  ASSERT_TRUE(b.Unlock());
  EXPECT_EQ(KeysInOrder(a), "A 3\nC 2\nM 1\n");
  EXPECT_EQ(dbf::IndexCounter(ReadFile(cdx)), dbf::IndexCounter(bytes) + 2) << "the start's, then the save's";
  EXPECT_LT(ReadFile(cdx).size(), bytes.size()) << "written whole, in this engine's layout";
}

}  // namespace
