#include <gtest/gtest.h>

#include "platform/runtime/num.h"
#include "platform/runtime/text.h"

namespace rt {
namespace {

TEST(NumTest, TextCarriesTheDecimals) {
  struct Case {
    Num n;
    const char* text;
  };
  const Case cases[] = {
      {Num(0.5, 1), "0.5"},     {Num(0.1, 2), "0.10"},   {Num(0.0, 1), "0.0"},
      {Num(255, 0), "255"},     {Num(-23.5, 1), "-23.5"}, {Num(22.5, 0), "23"},
      {Num(-22.5, 0), "-23"},   {Num(1.005, 2), "1.01"},  {Num(-0.04, 1), "0.0"},
      {Num(16777215), "16777215"}, {Num(0.35, 2), "0.35"}, {Num(9.995, 2), "10.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.n.Text(), c.text) << c.n.value();
}

TEST(NumTest, ParseTakesDecimalsFromTheText) {
  struct Case {
    const char* text;
    double value;
    int decimals;
  };
  const Case cases[] = {
      {"0.10", 0.1, 2}, {"  12 ", 12, 0}, {"-3.5", -3.5, 1}, {"+7", 7, 0},
      {".5", 0.5, 1},   {"5.", 5, 0},     {"-.25", -0.25, 2},
  };
  for (const Case& c : cases) {
    auto n = Num::Parse(c.text);
    ASSERT_TRUE(n) << c.text;
    EXPECT_DOUBLE_EQ(n->value(), c.value) << c.text;
    EXPECT_EQ(n->decimals(), c.decimals) << c.text;
  }
  for (const char* bad : {"", "  ", "-", ".", "1.2.3", "1e5", "12a", "0x10", "1 2"})
    EXPECT_FALSE(Num::Parse(bad)) << bad;
}

TEST(NumTest, FieldsRoundHalfAwayFromZeroAndRefuseOverflow) {
  struct Case {
    double value;
    int width, decimals;
    std::optional<std::string> field;
  };
  const Case cases[] = {
      {0.5, 3, 1, "0.5"},        {0.05, 4, 1, " 0.1"},     {-0.05, 4, 1, "-0.1"},
      {2.5, 3, 0, "  3"},        {-2.5, 3, 0, " -3"},      {0.125, 5, 2, " 0.13"},
      {16777215, 8, 0, "16777215"}, {16777216, 7, 0, std::nullopt},
      {-10, 2, 0, std::nullopt}, {99.96, 4, 1, std::nullopt}, {0.1, 0, 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Num(c.value).ToField(c.width, c.decimals), c.field) << c.value;
}

TEST(NumTest, FieldTextReadsWithTheFieldsDecimals) {
  auto blank = Num::FromField("     ", 2);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->Text(), "0.00");
  auto pos = Num::FromField("  0.5", 1);
  ASSERT_TRUE(pos);
  EXPECT_EQ(pos->Text(), "0.5");
  auto whole = Num::FromField("   3", 2);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->Text(), "3.00");
  EXPECT_FALSE(Num::FromField("  ab", 0));
}

TEST(NumTest, ArithmeticFollowsTheDecimalsRule) {
  struct Case {
    Num n;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {Num(0.5, 1) + Num(0.25, 2), 2, "0.75"},
      {Num(1, 0) - Num(0.5, 1), 1, "0.5"},
      {Num(0.5, 1) * Num(0.25, 2), 3, "0.125"},
      {Num(10) / Num(4), kDivisionDecimals, "2.50"},
      {Num(1) / Num(0), 0, "0"},
      {-Num(0.10, 2), 2, "-0.10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.n.decimals(), c.decimals) << c.text;
    EXPECT_EQ(c.n.Text(), c.text);
  }
  EXPECT_EQ(Num(0.5, 1).Round(0).Text(), "1");
  EXPECT_LT(Num(0.1, 1), Num(0.25, 2));
}

TEST(NumTest, StrAndAlltrim) {
  EXPECT_EQ(STR(Num(12)), "        12");
  EXPECT_EQ(STR(Num(0.5, 1)), "         0.5");
  EXPECT_EQ(STR(Num(3.14159), 6, 2), "  3.14");
  EXPECT_EQ(STR(Num(123456), 4), "****");
  EXPECT_EQ(ALLTRIM(STR(Num(0.1, 2))), "0.10");
  EXPECT_EQ(ALLTRIM("  a b  "), "a b");
  EXPECT_EQ(ALLTRIM("   "), "");
}

TEST(NumTest, RtrimKeepsTheLeadingBlanks) {
  struct Case {
    const char* text;
    const char* trimmed;
  };
  const Case cases[] = {{"  lead  ", "  lead"}, {"a b", "a b"}, {"    ", ""}, {"", ""}, {"tab\t ", "tab\t"}};
  for (const Case& c : cases) EXPECT_EQ(RTRIM(c.text), c.trimmed) << c.text;
}

TEST(NumTest, ToInt32TruncatesTowardZeroAndSaturates) {
  struct Case {
    double in;
    int32_t out;
  };
  const Case cases[] = {{9.5, 9},     {-0.5, 0},           {-23.5, -23},
                        {22.5, 22},   {1e12, INT32_MAX},   {-1e12, INT32_MIN},
                        {2147483647.9, INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(ToInt32(c.in), c.out) << c.in;
  EXPECT_EQ(ToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace rt
