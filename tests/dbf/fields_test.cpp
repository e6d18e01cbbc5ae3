// Field values in and out: numbers with their decimals, texts in the file's code page,
// logicals, and the values the engine refuses.
#include <gtest/gtest.h>

#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;
using rt::Code;
using rt::Status;
using dbf::Value;

const std::vector<dbf::FieldDef> kFields = {
    {"CNAME", 'C', 6, 0}, {"LMARK", 'L', 1, 0}, {"NPOS", 'N', 3, 1},
    {"NDIAG", 'N', 4, 2}, {"NOFF", 'N', 4, 0},  {"NCOLOUR", 'N', 8, 0}, {"NMODE", 'N', 1, 0}};

class Fields : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e.Create(dir / "F.DBF", kFields));
    ASSERT_TRUE(e.Use(dir / "F.DBF", "F", Share::kShared));
    ASSERT_TRUE(e.Append());
  }
  std::string RawField(const char* name) { return std::string(e.Current().Raw(name)); }

  dbf_test::TempFolder dir;
  Engine e;
};

TEST_F(Fields, NumbersKeepTheFieldsDecimals) {
  struct Case {
    const char* field;
    rt::Num in;
    const char* stored;
    const char* read;  // Text() of what comes back
  };
  const Case cases[] = {
      {"NPOS", rt::Num(0.5, 1), "0.5", "0.5"},
      {"NPOS", rt::Num(1, 0), "1.0", "1.0"},
      {"NPOS", rt::Num(0.05, 2), "0.1", "0.1"},  // half away from zero
      {"NDIAG", rt::Num(0.11, 2), "0.11", "0.11"},
      {"NDIAG", rt::Num(0.1, 1), "0.10", "0.10"},
      {"NDIAG", rt::Num(0.125, 3), "0.13", "0.13"},
      {"NDIAG", rt::Num(-0.125, 3), "-.13", "-0.13"},
      {"NOFF", rt::Num(-50, 0), " -50", "-50"},
      {"NOFF", rt::Num(2.5, 1), "   3", "3"},
      {"NOFF", rt::Num(-2.5, 1), "  -3", "-3"},
      {"NCOLOUR", rt::Num(16777215, 0), "16777215", "16777215"},
      {"NCOLOUR", rt::Num(255, 0), "     255", "255"},
      {"NMODE", rt::Num(0, 0), "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.in.Text());
    rt::Status r = e.FieldPut(c.field, c.in);
    if (std::string(c.stored) == "-.13") {
      // "-0.13" is wider than the field: refused, not squeezed.
      EXPECT_EQ(r.code(), Code::kTooWide);
      continue;
    }
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(RawField(c.field), c.stored);
    ASSERT_TRUE(e.Unlock());
    ASSERT_TRUE(e.RLock());  // read back from the file
    Value v = e.FieldGet(c.field);
    ASSERT_EQ(v.kind(), Value::Kind::kNum);
    EXPECT_EQ(v.num().Text(), c.read);
  }
}

TEST_F(Fields, TooWideValuesAreRefusedAndLeaveTheField) {
  ASSERT_TRUE(e.FieldPut("NOFF", 12));
  ASSERT_TRUE(e.FieldPut("CNAME", "abc"));
  struct Case {
    const char* field;
    Value value;
    Code status;
  };
  const Case cases[] = {
      {"NOFF", 10000, Code::kTooWide},
      {"NOFF", rt::Num(-999.5, 1), Code::kTooWide},  // rounds to -1000
      {"NDIAG", rt::Num(10, 0), Code::kTooWide},     // "10.00"
      {"NMODE", 10, Code::kTooWide},
      {"NMODE", -1, Code::kTooWide},
      {"NCOLOUR", rt::Num(1e300, 0), Code::kTooWide},
      {"CNAME", "abcdefg", Code::kTooWide},
      {"CNAME", "ääääääx", Code::kTooWide},   // 7 characters
      {"CNAME", "日本", Code::kBadArgument},   // not in Windows-1252
      {"CNAME", "\xC3", Code::kBadArgument},  // cut UTF-8
      {"CNAME", 5, Code::kTypeMismatch},
      {"NOFF", "5", Code::kTypeMismatch},
      {"LMARK", 1, Code::kTypeMismatch},
      {"NOSUCH", 1, Code::kNoField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(e.FieldPut(c.field, c.value).code(), c.status);
  }
  EXPECT_EQ(e.FieldPut(99, 1).code(), Code::kNoField);
  EXPECT_EQ(RawField("NOFF"), "  12");
  EXPECT_EQ(RawField("CNAME"), "abc   ");
}

TEST_F(Fields, TextsAreWindows1252InTheFile) {
  ASSERT_TRUE(e.FieldPut("CNAME", "äöü€"));
  EXPECT_EQ(RawField("CNAME"), "\xE4\xF6\xFC\x80  ");
  ASSERT_TRUE(e.FieldPut("CNAME", "ääääää"));  // six characters fill six bytes
  ASSERT_TRUE(e.Unlock());
  ASSERT_TRUE(e.RLock());
  EXPECT_EQ(e.FieldGet("CNAME").text(), "ääääää");
  EXPECT_EQ(e.FieldGet(1).text(), "ääääää");
}

TEST_F(Fields, BlankRecordAndPastTheEnd) {
  // A new record: 0 with the field's decimals, false, blanks.
  EXPECT_EQ(e.FieldGet("NPOS"), Value(rt::Num(0, 1)));
  EXPECT_EQ(e.FieldGet("NPOS").num().Text(), "0.0");
  EXPECT_EQ(e.FieldGet("LMARK"), Value(false));
  EXPECT_EQ(e.FieldGet("CNAME"), Value("      "));
  ASSERT_TRUE(e.FieldPut("LMARK", true));
  ASSERT_TRUE(e.Unlock());
  ASSERT_TRUE(e.Skip(1));
  ASSERT_TRUE(e.Eof());
  EXPECT_EQ(e.RecNo(), 2u);
  EXPECT_TRUE(e.FieldPut("LMARK", true)) << "ignored, not an error";
  EXPECT_TRUE(e.FieldPut("CNAME", "x"));
  EXPECT_EQ(e.FieldGet("LMARK"), Value(false));
  EXPECT_EQ(e.FieldGet("NCOLOUR").num().value(), 0);
  EXPECT_EQ(e.FieldGet("CNAME"), Value("      "));
  EXPECT_TRUE(e.FieldGet("NOSUCH").IsNil());
  EXPECT_EQ(e.RecCount(), 1u);
  ASSERT_TRUE(e.Goto(1));
  EXPECT_EQ(e.FieldGet("LMARK"), Value(true));
}

TEST_F(Fields, SharedWritesNeedTheRecordLock) {
  ASSERT_TRUE(e.Unlock());
  EXPECT_EQ(e.FieldPut("NOFF", 1).code(), Code::kNotLocked);
  EXPECT_EQ(e.Delete().code(), Code::kNotLocked);
  ASSERT_TRUE(e.Close());
  ASSERT_TRUE(e.Use(dir / "F.DBF", "F", Share::kExclusive));
  EXPECT_TRUE(e.FieldPut("NOFF", 1)) << "an exclusive open needs no record lock";
  EXPECT_TRUE(e.Delete());
  EXPECT_TRUE(e.Deleted());
}

TEST_F(Fields, PendingChangesReachTheFileOnClose) {
  ASSERT_TRUE(e.FieldPut("CNAME", "kept"));
  ASSERT_TRUE(e.Close());
  ASSERT_TRUE(e.Use(dir / "F.DBF", "F", Share::kShared));
  EXPECT_EQ(e.FieldGet("CNAME").text(), "kept  ");
}

TEST_F(Fields, StructureList) {
  EXPECT_EQ(e.DbStruct(), kFields);
  EXPECT_EQ(e.FCount(), 7);
  EXPECT_EQ(e.FieldName(3), "NPOS");
  EXPECT_EQ(e.FieldPos("ndiag"), 4);
  EXPECT_EQ(e.FieldName(8), "");
  Engine other;
  EXPECT_EQ(other.FieldName(1), "") << "no table in the work area";
  EXPECT_TRUE(other.FieldGet(1).IsNil());
  EXPECT_EQ(other.FieldPut(1, 1).code(), Code::kNoTable);
}

TEST(FieldsCreate, BadStructuresAreRefused) {
  dbf_test::TempFolder dir;
  Engine e;
  struct Case {
    const char* what;
    std::vector<dbf::FieldDef> fields;
  };
  const Case cases[] = {
      {"no field", {}},
      {"long name", {{"ELEVENCHARS", 'C', 5, 0}}},
      {"bad name", {{"1ST", 'C', 5, 0}}},
      {"twice", {{"A", 'C', 5, 0}, {"a", 'N', 3, 0}}},
      {"memo", {{"M", 'M', 10, 0}}},
      {"wide character", {{"C", 'C', 255, 0}}},
      {"decimals too many", {{"N", 'N', 3, 2}}},
      {"logical width", {{"L", 'L', 2, 0}}},
      {"zero width", {{"C", 'C', 0, 0}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(e.Create(dir / "X.DBF", c.fields).code(), Code::kBadArgument) << c.what;
  EXPECT_FALSE(std::filesystem::exists(dir / "X.DBF"));
}

}  // namespace
