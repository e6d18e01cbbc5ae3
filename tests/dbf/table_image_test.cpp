// The bytes the engine writes: header, descriptors, records, the end-of-file byte.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/dbf/engine.h"
#include "project_fields.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;
using rt::Code;
using rt::Status;
using dbf::Value;
using dbf_test::ReadFile;

uint32_t Le(const std::string& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
  return v;
}

TEST(TableImage, NewTableIsHeaderAndEndByte) {
  dbf_test::TempFolder dir;
  Engine e;
  ASSERT_TRUE(e.Create(dir / "PROJECT.DBF", dbf_test::ProjectFields()));
  std::string b = ReadFile(dir / "PROJECT.DBF");
  ASSERT_EQ(b.size(), 2147u);
  EXPECT_EQ(uint8_t(b[0]), 0x03);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(uint8_t(b[1]), local.tm_year);
  EXPECT_EQ(uint8_t(b[2]), local.tm_mon + 1);
  EXPECT_EQ(uint8_t(b[3]), local.tm_mday);
  EXPECT_EQ(Le(b, 4, 4), 0u);
  EXPECT_EQ(Le(b, 8, 2), 2146u);
  EXPECT_EQ(Le(b, 10, 2), 396u);
  for (size_t i = 12; i < 32; ++i) EXPECT_EQ(b[i], 0) << "header byte " << i;
  // Descriptor of NDIAGPOS (field 19): name, zeros, type, width, decimals.
  std::string d = b.substr(32 + 18 * 32, 32);
  EXPECT_EQ(d.substr(0, 11), std::string("NDIAGPOS\0\0\0", 11));
  EXPECT_EQ(d[11], 'N');
  EXPECT_EQ(d[16], 4);
  EXPECT_EQ(d[17], 2);
  for (size_t i : {12u, 13u, 14u, 15u, 18u, 25u, 31u}) EXPECT_EQ(d[i], 0);
  EXPECT_EQ(uint8_t(b[2144]), 0x0D);
  EXPECT_EQ(uint8_t(b[2145]), 0x00);
  EXPECT_EQ(uint8_t(b[2146]), 0x1A);
}

TEST(TableImage, FirstRecordAsWritten) {
  dbf_test::TempFolder dir;
  Engine e;
  ASSERT_TRUE(e.Create(dir / "PROJECT.DBF", dbf_test::ProjectFields()));
  ASSERT_TRUE(e.Use(dir / "PROJECT.DBF", "SET", Share::kShared));
  ASSERT_TRUE(e.Append());
  EXPECT_TRUE(e.IsLocked());
  ASSERT_TRUE(e.FieldPut("CPROJECT", "Test"));
  ASSERT_TRUE(e.FieldPut("LSELECTED", true));
  ASSERT_TRUE(e.FieldPut("NBRIGHTRGB", 76));
  ASSERT_TRUE(e.FieldPut("NGRADCOL2", 16711680));
  ASSERT_TRUE(e.FieldPut("NGRADPOS", rt::Num(0.5, 1)));
  ASSERT_TRUE(e.FieldPut("L5_DIAGDIR", false));
  ASSERT_TRUE(e.FieldPut("N1_GRADC1", 255));
  ASSERT_TRUE(e.FieldPut("N5_GRAD", 2));
  ASSERT_TRUE(e.Unlock());
  std::string b = ReadFile(dir / "PROJECT.DBF");
  // A shared append writes over the end byte and leaves none after the record.
  ASSERT_EQ(b.size(), 2146u + 396u);
  EXPECT_EQ(Le(b, 4, 4), 1u);
  EXPECT_EQ(b[28], 0) << "no index file, no flag";
  std::string r = b.substr(2146);
  EXPECT_EQ(r[0], ' ');
  EXPECT_EQ(r.substr(1, 50), "Test" + std::string(46, ' '));
  EXPECT_EQ(r[51], 'T');
  EXPECT_EQ(r.substr(140, 3), " 76");
  EXPECT_EQ(r.substr(176, 8), "16711680");
  EXPECT_EQ(r.substr(211, 3), "0.5");
  EXPECT_EQ(r.substr(226, 8), "     255");
  EXPECT_EQ(r[379], 'F');
  EXPECT_EQ(r[395], '2');
  EXPECT_EQ(r.substr(60, 8), std::string(8, ' ')) << "unwritten fields stay blank";
}

TEST(TableImage, SharedCountFollowsFileSize) {
  dbf_test::TempFolder dir;
  Engine e;
  ASSERT_TRUE(e.Create(dir / "P.DBF", dbf_test::ProjectFields()));
  ASSERT_TRUE(e.Use(dir / "P.DBF", "P", Share::kExclusive));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(e.Append());
  ASSERT_TRUE(e.Close());
  std::string b = ReadFile(dir / "P.DBF");
  ASSERT_EQ(b.size(), 2146u + 3 * 396u + 1) << "exclusive appends keep the end byte";
  EXPECT_EQ(uint8_t(b.back()), 0x1A);
  // Header says 1, file holds 3 records and the end byte: shared use counts 3.
  b[4] = 1;
  dbf_test::WriteFile(dir / "P.DBF", b);
  ASSERT_TRUE(e.Use(dir / "P.DBF", "P", Share::kShared));
  EXPECT_EQ(e.RecCount(), 3u);
}

}  // namespace
