// Damaged tables are refused with an error; damaged indexes are rebuilt from the table.
// Nothing is ever read outside a file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <functional>

#include "platform/dbf/cdx.h"
#include "platform/dbf/engine.h"
#include "temp_folder.h"
#include "with_tag.h"

namespace {

using dbf::Engine;
using dbf::Share;
using rt::Code;
using rt::Status;
using dbf_test::ReadFile;
using dbf_test::WithTag;
using dbf_test::WriteFile;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 50, 0}, {"NVALUE", 'N', 4, 1}};

void Put16(std::string& b, size_t at, uint32_t v) {
  b[at] = char(v);
  b[at + 1] = char(v >> 8);
}
void Put32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char(v >> (8 * i));
}
uint32_t Get32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
  return v;
}

class Damaged : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine e;
    ASSERT_TRUE(e.Create(table, kFields));
    ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
    for (const char* n : {"c", "a", "b"}) {
      ASSERT_TRUE(e.Append());
      ASSERT_TRUE(e.FieldPut("CPROJECT", n));
    }
    ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
    ASSERT_TRUE(e.Close());
    good_table = ReadFile(table);
    good_index = ReadFile(index);
  }
  std::string Order(Engine& e) {
    std::string s;
    for (auto r = e.GoTop(); !e.Eof(); r = e.Skip(1)) s += std::to_string(e.RecNo());
    return s;
  }
  // A save of record 1 ("d") and an append ("0") go through, and the order shows both.
  void ExpectWritesGoThrough(Engine& e) {
    ASSERT_TRUE(e.Goto(1));
    ASSERT_TRUE(e.RLock());
    ASSERT_TRUE(e.FieldPut("CPROJECT", "d"));
    ASSERT_TRUE(e.Append());
    ASSERT_TRUE(e.FieldPut("CPROJECT", "0"));
    ASSERT_TRUE(e.Unlock());
    EXPECT_EQ(Order(e), "4231");
  }

  dbf_test::TempFolder dir;
  std::string table = dir / "PROJECT.DBF";
  std::string index = dir / "PROJECT.CDX";
  std::string good_table, good_index;
};

TEST_F(Damaged, TablesAreRefused) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"empty file", [](std::string& b) { b.clear(); }},
      {"short header", [](std::string& b) { b.resize(20); }},
      {"cut in the descriptors", [](std::string& b) { b.resize(50); }},
      {"header length beyond the file", [](std::string& b) { Put16(b, 8, 60000); }},
      {"header length too small", [](std::string& b) { Put16(b, 8, 40); }},
      {"record length not the fields'", [](std::string& b) { Put16(b, 10, 99); }},
      {"record length zero", [](std::string& b) { Put16(b, 10, 0); }},
      {"count beyond the file", [](std::string& b) { Put32(b, 4, 1000); }},
      {"count at the limit", [](std::string& b) { Put32(b, 4, 0xFFFFFFFF); }},
      {"bad type letter", [](std::string& b) { b[32 + 11] = '#'; }},
      {"zero width", [](std::string& b) { b[32 + 32 + 16] = 0; }},
      {"decimals beyond the width", [](std::string& b) { b[32 + 32 + 17] = 9; }},
      {"logical of width 2", [](std::string& b) { b[32 + 32 + 11] = 'L'; }},
      {"empty field name", [](std::string& b) { b[32] = 0; }},
      {"no end of descriptors", [](std::string& b) { b[32 + 64] = 'X'; }},
  };
  for (const Case& c : cases) {
    std::string bytes = good_table;
    c.damage(bytes);
    WriteFile(table, bytes);
    Engine e;
    rt::Status r = e.Use(table, "SET", Share::kShared);
    EXPECT_EQ(r.code(), Code::kDamaged) << c.what << ": " << r.message();
    EXPECT_FALSE(e.Used()) << c.what;
    EXPECT_FALSE(e.NETERR()) << c.what;
  }
}

TEST_F(Damaged, IndexesAreRebuilt) {
  uint32_t tag = 0x600;  // the engine writes the first tag's header after the bag's page
  ASSERT_EQ(Get32(good_index, tag), 0xA00u) << "layout this test assumes";
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"cut short", [](std::string& b) { b.resize(100); }},
      {"bag root outside", [](std::string& b) { Put32(b, 0, 0x7FFFFF00); }},
      {"tag header outside", [](std::string& b) { b[0x400 + 24] = char(0xFF); }},
      {"tag root outside", [&](std::string& b) { Put32(b, tag, 0x40000); }},
      {"tag root not on a page", [&](std::string& b) { Put32(b, tag, 0xA01); }},
      {"key length zero", [&](std::string& b) { Put16(b, tag + 12, 0); }},
      {"too many keys", [](std::string& b) { Put16(b, 0xA02, 400); }},
      {"no bytes per entry", [](std::string& b) { b[0xA00 + 23] = 0; }},
      {"bits beyond the entry", [](std::string& b) { b[0xA00 + 20] = 30; }},
      {"page pointing at itself", [](std::string& b) {
         Put16(b, 0xA00, 1);  // an interior root...
         Put16(b, 0xA02, 1);
         for (int i = 0; i < 4; ++i) b[0xA00 + 12 + 50 + 4 + size_t(i)] = "\0\0\x0A\0"[i];
       }},
      {"keys out of order", [](std::string& b) { b[0xA00 + 511] = char(0xFF); }},
      {"expression too long", [&](std::string& b) { Put16(b, tag + 510, 900); }},
  };
  for (const Case& c : cases) {
    WriteFile(table, good_table);
    std::string bytes = good_index;
    c.damage(bytes);
    WriteFile(index, bytes);
    Engine e;
    rt::Status r = e.Use(table, "SET", Share::kShared);
    EXPECT_EQ(r.code(), Code::kIndexRebuilt) << c.what << ": " << r.message();
    ASSERT_TRUE(e.Used()) << c.what;
    std::vector<std::string> tags = e.TagNames();
    if (tags.empty()) {
      // The tag bag itself was lost: the tag is made anew, as every start does.
      ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)")) << c.what;
    }
    ASSERT_TRUE(e.SetOrder("PROJECT")) << c.what;
    EXPECT_EQ(Order(e), "231") << c.what;
    dbf::IndexImage image;
    EXPECT_TRUE(dbf::ParseIndex(ReadFile(index), &image)) << c.what << ": the file is sound again";
  }
}

TEST_F(Damaged, AnEmptyIndexFileHoldsNoTag) {
  WriteFile(index, "");
  Engine e;
  ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
  EXPECT_TRUE(e.TagNames().empty());
  EXPECT_EQ(e.Layout(), dbf::LockLayout::kCompoundIndex);
  ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  EXPECT_EQ(Order(e), "231");
}

TEST_F(Damaged, AnIndexDamagedWhileOpenIsRebuilt) {
  Engine e;
  ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
  ASSERT_TRUE(e.SetOrder(1));
  EXPECT_EQ(Order(e), "231");
  std::string bytes = good_index;
  Put32(bytes, 0x600, 0x40000);
  Put32(bytes, dbf::kCdxCounterOffset, 77);  // another copy "wrote" it
  WriteFile(index, bytes);
  EXPECT_EQ(e.GoTop().code(), Code::kIndexRebuilt);
  EXPECT_EQ(Order(e), "231");
}

TEST_F(Damaged, AnIndexLeftFromAnotherTable) {
  // A new table beside the old index: the index does not match and is rebuilt on opening.
  Engine e;
  ASSERT_TRUE(e.Create(table, kFields));
  EXPECT_EQ(ReadFile(index), good_index) << "creating a table leaves the index alone";
  rt::Status r = e.Use(table, "SET", Share::kShared);
  EXPECT_EQ(r.code(), Code::kIndexRebuilt) << r.message();
  ASSERT_TRUE(e.Append());
  ASSERT_TRUE(e.FieldPut("CPROJECT", "Test"));
  ASSERT_TRUE(e.Unlock());
  EXPECT_EQ(ReadFile(table)[28], 1) << "the flag follows the index file";
  ASSERT_TRUE(e.SetOrder(1));
  EXPECT_EQ(Order(e), "1");
}

TEST_F(Damaged, AStaleKeyIsFoundAtOpenAndRebuilt) {
  // A writer killed between the record and its key: record 1 reads "0", its key is still "C".
  std::string bytes = good_table;
  const size_t name = 32 + 2 * 32 + 2 + 1;
  ASSERT_EQ(bytes[name], 'c');
  bytes[name] = '0';
  WriteFile(table, bytes);
  {
    Engine e;
    EXPECT_EQ(e.Use(table, "SET", Share::kShared, dbf::Access::kReadOnly).code(), Code::kDamaged);
  }
  EXPECT_EQ(ReadFile(index), good_index) << "a read-only open writes nothing";
  Engine e;
  rt::Status r = e.Use(table, "SET", Share::kShared);
  EXPECT_EQ(r.code(), Code::kIndexRebuilt) << r.message();
  ASSERT_TRUE(e.SetOrder("PROJECT"));
  EXPECT_EQ(Order(e), "123");
  EXPECT_EQ(ReadFile(table), bytes) << "the table is left as it is";
}

TEST_F(Damaged, AnIndexCopiedFromAnotherTableIsRebuilt) {
  // Another table's index: FoxPro's, on a field this table lacks, and ours on a shorter field.
  std::string foxpro = TINTARA_FIXTURES_DIR "/foxpro/setup.cdx";
  dbf_test::TempFolder other;
  {
    Engine e;
    ASSERT_TRUE(e.Create(other / "PROJECT.DBF", {{"CPROJECT", 'C', 20, 0}}));
    ASSERT_TRUE(e.Use(other / "PROJECT.DBF", "SET", Share::kShared));
    ASSERT_TRUE(e.Append());
    ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  }
  struct Case {
    const char* what;
    std::string cdx;
    std::vector<std::string> tags;  // after the open
  };
  const Case cases[] = {
      {"FoxPro's setup.cdx", ReadFile(foxpro), {}},
      {"a table whose CPROJECT is shorter", ReadFile(other / "PROJECT.CDX"), {"PROJECT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.cdx.empty() && !std::filesystem::exists(foxpro)) {
      std::cout << "[ SKIPPED  ] " << c.what << ": " << foxpro << " is absent\n";
      continue;
    }
    ASSERT_FALSE(c.cdx.empty());
    WriteFile(table, good_table);
    WriteFile(index, c.cdx);
    Engine e;
    rt::Status r = e.Use(table, "SET", Share::kShared);
    EXPECT_EQ(r.code(), Code::kIndexRebuilt) << r.message();
    EXPECT_EQ(e.TagNames(), c.tags);
    ASSERT_TRUE(e.IndexOn("PROJECT", "UPPER(CPROJECT)"));
    EXPECT_EQ(Order(e), "231");
    // Saves and appends go through.
    ExpectWritesGoThrough(e);
  }
}

// Keys of a tag on CPROJECT of records "c", "a" and "b", `length` bytes long.
std::vector<std::pair<std::string, uint32_t>> KeysOfLength(size_t length) {
  std::vector<std::pair<std::string, uint32_t>> keys;
  for (auto [key, recno] : {std::pair{"A", 2u}, {"B", 3u}, {"C", 1u}})
    keys.push_back({std::string(key) + std::string(length - 1, ' '), recno});
  return keys;
}

TEST_F(Damaged, ATagTheEngineCannotKeepIsDroppedOnceAndToldAtOpen) {
  const std::string told = index + ": the index tag LEFTP on LEFT(CPROJECT,10) cannot be kept "
                           "current by this program; the index was rebuilt without it";
  struct Case {
    const char* what;
    std::string cdx;
    std::string told;
  };
  std::string damaged = WithTag(good_index, "LEFTP", "LEFT(CPROJECT,10)", KeysOfLength(10));
  const uint32_t root = Get32(damaged, damaged.find("UPPER(CPROJECT)") - 512);
  damaged[root + 511] = char(0xFF);  // PROJECT's keys out of order, its definition sound
  const Case cases[] = {
      {"a sound index", WithTag(good_index, "LEFTP", "LEFT(CPROJECT,10)", KeysOfLength(10)), told},
      {"a damaged index", damaged, told},
      {"a tag with a condition", WithTag(good_index, "LEFTP", "UPPER(CPROJECT)", KeysOfLength(50), "NVALUE > 1"),
       index + ": the index tag LEFTP on UPPER(CPROJECT) FOR NVALUE > 1 cannot be kept current "
               "by this program; the index was rebuilt without it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(table, good_table);
    WriteFile(index, c.cdx);
    {
      // A copy that only reads keeps every tag and writes nothing.
      Engine reader;
      ASSERT_TRUE(reader.Use(table, "SET", Share::kShared, dbf::Access::kReadOnly) ||
                  std::string(c.what) == "a damaged index");
      EXPECT_EQ(ReadFile(index), c.cdx);
    }
    Engine e;
    rt::Status r = e.Use(table, "SET", Share::kShared);
    EXPECT_EQ(r.code(), Code::kIndexTagDropped);
    EXPECT_EQ(r.message(), c.told);
    EXPECT_EQ(e.TagNames(), std::vector<std::string>{"PROJECT"});
    dbf::IndexImage image;
    ASSERT_TRUE(dbf::ParseIndex(ReadFile(index), &image));
    ASSERT_EQ(image.tags.size(), 1u) << "the file holds the tag no more";
    // The table takes every write: a save, an append, a rename.
    ASSERT_TRUE(e.SetOrder("PROJECT"));
    ExpectWritesGoThrough(e);
    e.CloseAll();
    // Told once: the next start finds nothing to drop.
    EXPECT_EQ(e.Use(table, "SET", Share::kShared).code(), Code::kOk);
  }
}

TEST_F(Damaged, AStartsOpenLeavesTheCheckToItsFirstUseOfTheIndex) {
  // A start opens without reading the index and makes its tag anew at once; what the open's
  // check would have found is told by the first use, whichever comes first.
  std::string stale_table = good_table;
  stale_table[32 + 2 * 32 + 2 + 1] = '0';  // record 1 reads "0", its key is still "C"
  std::vector<std::pair<std::string, uint32_t>> plain;
  for (auto [key, recno] : KeysOfLength(50)) plain.push_back({std::string(1, char(key[0] + 32)) + key.substr(1), recno});
  auto swapped = plain;
  std::swap(swapped[0].second, swapped[1].second);
  std::string out_of_order = good_index;
  out_of_order[0xA00 + 511] = char(0xFF);
  struct Case {
    const char* what;
    std::string table, cdx;
    Code told;
    std::string order;  // of PROJECT afterwards
  };
  const Case cases[] = {
      {"a sound index", good_table, good_index, Code::kOk, "231"},
      {"a stale key", stale_table, good_index, Code::kIndexRebuilt, "123"},
      {"keys out of order", good_table, out_of_order, Code::kIndexRebuilt, "231"},
      {"a sound second tag", good_table, WithTag(good_index, "PLAIN", "CPROJECT", plain), Code::kOk, "231"},
      {"a stale second tag", good_table, WithTag(good_index, "PLAIN", "CPROJECT", swapped), Code::kIndexRebuilt,
       "231"},
      {"a tag the engine cannot keep", good_table,
       WithTag(good_index, "LEFTP", "LEFT(CPROJECT,10)", KeysOfLength(10)), Code::kIndexTagDropped, "231"},
  };
  struct Use {
    const char* what;
    std::function<Status(Engine&)> first;
    std::string before;  // the records it adds, first in every order
  };
  const Use uses[] = {
      {"the start's rebuild", [](Engine& e) { return e.IndexOn("PROJECT", "UPPER(CPROJECT)"); }, ""},
      {"a walk of the order", [](Engine& e) {
         const Status ordered = e.SetOrder("PROJECT");
         return ordered.code() == Code::kOk ? e.GoTop() : ordered;
       }, ""},
      {"an append", [](Engine& e) { return e.Append(); }, "4"},
  };
  for (const Case& c : cases) {
    for (const Use& u : uses) {
      SCOPED_TRACE(std::string(c.what) + ", " + u.what);
      WriteFile(table, c.table);
      WriteFile(index, c.cdx);
      Engine e;
      ASSERT_EQ(e.Use(table, "SET", Share::kShared, dbf::Access::kReadWrite, dbf::IndexCheck::kInIndexOn).code(),
                Code::kOk);
      EXPECT_EQ(ReadFile(index), c.cdx) << "the open neither reads nor writes the index";
      const Status r = u.first(e);
      EXPECT_EQ(r.code(), c.told) << r.message();
      ASSERT_TRUE(e.SetOrder("PROJECT"));
      EXPECT_EQ(Order(e), u.before + c.order);
      for (const std::string& tag : e.TagNames()) {
        if (tag == "PROJECT") continue;
        ASSERT_TRUE(e.SetOrder(tag));
        EXPECT_EQ(Order(e), u.before + "231") << tag;
      }
      // Told once: the file matches the table now.
      e.CloseAll();
      EXPECT_EQ(e.Use(table, "SET", Share::kShared).code(), Code::kOk);
    }
  }
}

TEST_F(Damaged, ATagMadeAgainOnAnotherExpressionWithTheSameKeysIsWrittenWithIt) {
  // The file's PROJECT is on CPROJECT; the names are upper case, so UPPER(CPROJECT) makes the
  // very same keys, which are taken over, and the file takes the new expression.
  Engine maker;
  ASSERT_TRUE(maker.Use(table, "SET", Share::kShared));
  for (uint32_t r = 1; r <= 3; ++r) {
    ASSERT_TRUE(maker.Goto(r));
    ASSERT_TRUE(maker.RLock());
    ASSERT_TRUE(maker.FieldPut("CPROJECT", dbf::UPPER(maker.FieldGet("CPROJECT").text())));
    ASSERT_TRUE(maker.Unlock());
  }
  ASSERT_TRUE(maker.IndexOn("PROJECT", "CPROJECT"));
  maker.CloseAll();
  for (dbf::IndexCheck check : {dbf::IndexCheck::kAtOpen, dbf::IndexCheck::kInIndexOn}) {
    SCOPED_TRACE(check == dbf::IndexCheck::kAtOpen ? "checked at the open" : "checked in the rebuild");
    Engine e;
    ASSERT_TRUE(e.Use(table, "SET", Share::kShared, dbf::Access::kReadWrite, check));
    const Status r = e.IndexOn("PROJECT", "UPPER(CPROJECT)");
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(Order(e), "231");
    e.CloseAll();
    dbf::IndexImage image;
    ASSERT_TRUE(dbf::ParseIndex(ReadFile(index), &image));
    ASSERT_EQ(image.tags.size(), 1u);
    EXPECT_EQ(image.tags[0].expression, "UPPER(CPROJECT)");
    ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
    ASSERT_TRUE(e.IndexOn("PROJECT", "CPROJECT"));  // back, for the next round
  }
}

TEST_F(Damaged, ATagAnotherProgramAddsWhileOpenIsLeftOutByTheNextWrite) {
  Engine e;
  ASSERT_TRUE(e.Use(table, "SET", Share::kShared));
  ASSERT_TRUE(e.SetOrder("PROJECT"));
  // Another program adds a tag the engine cannot compute, after this one has opened the table;
  // its name sorts before PROJECT.
  WriteFile(index, WithTag(good_index, "LOWERP", "LOWER(CPROJECT)", KeysOfLength(50)));

  rt::Status r = e.Append();
  ASSERT_TRUE(r) << r.message();
  EXPECT_EQ(e.RecNo(), 4u);
  EXPECT_EQ(e.TagNames(), std::vector<std::string>{"PROJECT"});
  EXPECT_EQ(e.IndexOrd(), 1) << "the order stays on its tag";
  EXPECT_EQ(Order(e), "4231") << "the blank record's key stands first";
  ASSERT_TRUE(e.Goto(4));
  ASSERT_TRUE(e.RLock());
  EXPECT_TRUE(e.FieldPut("CPROJECT", "x")) << "writes go on";
  ASSERT_TRUE(e.Unlock());
  EXPECT_EQ(Order(e), "2314");
  dbf::IndexImage image;
  ASSERT_TRUE(dbf::ParseIndex(ReadFile(index), &image));
  EXPECT_EQ(image.tags.size(), 1u);
}

TEST_F(Damaged, AnIndexLargerThanTheTableCanNeedIsRebuiltWithoutReadingIt) {
  struct Case {
    const char* what;
    uint64_t size;  // the sound index, then nothing up to this size
  };
  const Case cases[] = {
      {"a megabyte beside three records", uint64_t(1) << 20},
      {"64 GiB, sparse", uint64_t(64) << 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(index, good_index);
    std::filesystem::resize_file(index, c.size);
    Engine e;
    rt::Status r = e.Use(table, "SET", Share::kShared);
    EXPECT_EQ(r.code(), Code::kIndexRebuilt) << r.message();
    EXPECT_EQ(e.TagNames(), std::vector<std::string>{"PROJECT"}) << "its tag is kept";
    EXPECT_EQ(std::filesystem::file_size(index), good_index.size());
    ASSERT_TRUE(e.SetOrder("PROJECT"));
    EXPECT_EQ(Order(e), "231");
  }
  // The open read the pages its trees reach, never the size the file claims.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss, 256 * 1024) << "kB at the peak";
}

TEST_F(Damaged, ReadOnlyOpensReportTheDamage) {
  std::string bytes = good_index;
  bytes.resize(600);
  WriteFile(index, bytes);
  Engine e;
  EXPECT_EQ(e.Use(table, "SET", Share::kShared, dbf::Access::kReadOnly).code(), Code::kDamaged);
  EXPECT_EQ(ReadFile(index), bytes) << "nothing written";
}

}  // namespace
