// The search filter on the controlling order's key: what the index range admits, counts and
// steps through is exactly what the predicate over each record's key admits.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dbf/codepage.h"
#include "platform/dbf/engine.h"
#include "temp_folder.h"

namespace {

using dbf::Engine;
using dbf::Share;

const std::vector<dbf::FieldDef> kFields = {{"CPROJECT", 'C', 50, 0}, {"LSELECTED", 'L', 1, 0}};

// Blanks before, inside and after, lower case, Windows-1252 letters, equal keys, the empty
// name, the first and the last key; the names at odd places are marked deleted.
const std::vector<std::string> kNames = {
    "alpha",  "Alpha", "ALPHA beta", "  lead", "alp", "\u00e9t\u00e9", "\u00c9t\u00e9", "\u00ff last",
    "\u20ac", "",      "zeta",       "Zeta",  "b",   "B a",           "a b",          "same",
    "same",   "0",     "~",          "ALPHA", "alpha  x"};

class KeyPrefix : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e_.Create(dir_ / "T.DBF", kFields));
    ASSERT_TRUE(e_.Use(dir_ / "T.DBF", "T", Share::kExclusive));
    for (size_t i = 0; i < kNames.size(); ++i) {
      ASSERT_TRUE(e_.Append());
      ASSERT_TRUE(e_.FieldPut("CPROJECT", kNames[i]));
      if (i % 2 == 1) {
        ASSERT_TRUE(e_.Delete());
      }
    }
    ASSERT_TRUE(e_.IndexOn("PROJECT", "UPPER(CPROJECT)"));
  }

  // The search texts: every beginning of every key up to `longest` bytes (blanks inside and
  // after included), texts no key begins with, and one longer than the key.
  std::vector<std::string> Prefixes(size_t longest) {
    std::set<std::string> texts = {"ZZZ", "\xFF\xFF", "A\xE9", std::string(51, 'A'), " ", "  LEAD "};
    for (const std::string& n : kNames) {
      std::string key = dbf::UPPER(*dbf::Utf8ToCp1252(n));
      key.resize(50, ' ');
      for (size_t len = 0; len <= longest; ++len) texts.insert(key.substr(0, len));
    }
    return {texts.begin(), texts.end()};
  }

  // The predicate the search used before it went through the index.
  dbf::Filter Predicate(const std::string& prefix) {
    const auto key = e_.OrderKey();
    return [key, prefix](const dbf::Record& r) { return key(r).compare(0, prefix.size(), prefix) == 0; };
  }

  std::vector<uint32_t> Scan(const dbf::Filter& f) {
    std::vector<uint32_t> recnos;
    EXPECT_TRUE(e_.OrderScan(&recnos, f));
    return recnos;
  }

  // Where the work area's filter lets the steps go: forward from the top, back from the bottom
  // (never more steps than records), and on and back from each record, as "recno bof eof" words.
  std::string Walks() {
    std::ostringstream out;
    const uint32_t n = e_.RecCount();
    uint32_t steps = 0;
    for (auto r = e_.GoTop(); !e_.Eof() && steps++ <= n; r = e_.Skip(1)) out << e_.RecNo() << " ";
    out << "| ";
    steps = 0;
    for (auto r = e_.GoBottom(); !e_.Bof() && !e_.Eof() && steps++ <= n; r = e_.Skip(-1))
      out << e_.RecNo() << " ";
    out << "| ";
    for (uint32_t recno = 1; recno <= e_.RecCount(); ++recno) {
      for (int64_t n : {1, -1, 2}) {
        EXPECT_TRUE(e_.Goto(recno));
        EXPECT_TRUE(e_.Skip(n));
        out << e_.RecNo() << (e_.Bof() ? "B" : "") << (e_.Eof() ? "E" : "") << " ";
      }
    }
    out << "| " << e_.OrdKeyCount();
    return out.str();
  }

  dbf_test::TempFolder dir_;
  Engine e_;
};

TEST_F(KeyPrefix, TheRangeAdmitsWhatThePredicateAdmits) {
  for (const std::string& p : Prefixes(12)) {
    SCOPED_TRACE("prefix \"" + p + "\"");
    const dbf::Filter range = e_.KeyPrefixFilter(p);
    ASSERT_TRUE(range);
    EXPECT_EQ(Scan(range), Scan(Predicate(p)));
    std::vector<uint32_t> first;
    ASSERT_TRUE(e_.OrderScan(&first, range, 1));
    std::vector<uint32_t> all = Scan(Predicate(p));
    EXPECT_EQ(first, std::vector<uint32_t>(all.begin(), all.begin() + std::min<size_t>(1, all.size())));
  }
}

TEST_F(KeyPrefix, StepsGoWhereThePredicateLetsThem) {
  for (const std::string& p : Prefixes(3)) {
    SCOPED_TRACE("prefix \"" + p + "\"");
    e_.SetFilter(Predicate(p));
    const std::string expected = Walks();
    e_.SetFilter(e_.KeyPrefixFilter(p));
    EXPECT_EQ(Walks(), expected);
  }
}

TEST_F(KeyPrefix, InAnotherOrderItIsAPredicate) {
  const dbf::Filter range = e_.KeyPrefixFilter("ALPHA");
  const dbf::Filter predicate = Predicate("ALPHA");
  ASSERT_TRUE(e_.SetOrder(0));
  EXPECT_EQ(Scan(range), (std::vector<uint32_t>{1, 2, 3, 20, 21}));
  EXPECT_EQ(Scan(range), Scan(predicate));
  e_.SetFilter(range);
  const std::string walks = Walks();
  e_.SetFilter(predicate);
  EXPECT_EQ(walks, Walks());
  ASSERT_TRUE(e_.SetOrder(1));
  EXPECT_EQ(Scan(range), (std::vector<uint32_t>{1, 2, 20, 21, 3}));
}

TEST_F(KeyPrefix, AnotherCopysChangesShowInTheRange) {
  Engine other;
  ASSERT_TRUE(e_.Close());
  ASSERT_TRUE(e_.Use(dir_ / "T.DBF", "T", Share::kShared));
  ASSERT_TRUE(e_.SetOrder(1));
  ASSERT_TRUE(other.Use(dir_ / "T.DBF", "T", Share::kShared));
  ASSERT_TRUE(other.SetOrder(1));
  e_.SetFilter(e_.KeyPrefixFilter("ZETA"));
  EXPECT_EQ(Scan(nullptr), (std::vector<uint32_t>{11, 12}));
  ASSERT_TRUE(other.Goto(5));  // "alp"
  ASSERT_TRUE(other.RLock());
  ASSERT_TRUE(other.FieldPut("CPROJECT", "zeta too"));
  ASSERT_TRUE(other.Unlock());
  ASSERT_TRUE(other.Append());
  ASSERT_TRUE(other.FieldPut("CPROJECT", "Zeta"));
  ASSERT_TRUE(other.Unlock());
  EXPECT_EQ(Scan(nullptr), (std::vector<uint32_t>{11, 12, 22, 5}));
  EXPECT_EQ(e_.OrdKeyCount(), 4u);
  ASSERT_TRUE(e_.GoBottom());
  EXPECT_EQ(e_.RecNo(), 5u);
}

}  // namespace
