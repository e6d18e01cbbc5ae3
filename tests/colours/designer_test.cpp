#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/num.h"
#include "colours/designer.h"

namespace colours {
namespace {

TEST(GradTexts, PositionKeepsItsDecimals) {
  struct Case {
    rt::Num pos;
    const char* array;
  };
  const Case cases[] = {
      {rt::Num(0), "aGrad := { { 0, 16711680, 255 }, { 0, 255, 16711680 } }"},        // picked "0"
      {rt::Num(0, 1), "aGrad := { { 0.0, 16711680, 255 }, { 0.0, 255, 16711680 } }"},  // stored 0
      {rt::Num(0.5, 1), "aGrad := { { 0.5, 16711680, 255 }, { 0.5, 255, 16711680 } }"},
      {rt::Num(1), "aGrad := { { 1, 16711680, 255 }, { 1, 255, 16711680 } }"},
      {rt::Num(2.5, 1), "aGrad := { { 2.5, 16711680, 255 }, { 2.5, 255, 16711680 } }"},
  };
  for (const auto& c : cases) {
    const DesignerTexts t = GradTexts(16711680, 255, c.pos);
    EXPECT_EQ(t.cRGB1, "nRGB( 0, 0, 255 )");
    EXPECT_EQ(t.cRGB2, "nRGB( 255, 0, 0 )");
    EXPECT_EQ(t.cGradArr, c.array);
  }
}

TEST(GradTexts, PickedItemReadsAsStoredOne) {
  const auto items = LinearPositionItems();
  EXPECT_EQ(GradTexts(1, 2, items[5].value).cGradArr, GradTexts(1, 2, rt::Num(0.5, 1)).cGradArr);
  EXPECT_EQ(items[0].value.Text(), "0");
  EXPECT_EQ(items[1].value.Text(), "0.1");
  EXPECT_EQ(items[10].value.Text(), "1");
}

// A value read back from a field of the given decimals, as the table engine hands it.
rt::Num Stored(const std::string& text, int decimals) { return *rt::Num::FromField(text, decimals); }

TEST(Preselect, EveryStoredLinearPositionSelectsItsItem) {
  for (int tenth = 0; tenth <= 10; ++tenth) {
    const std::string text = std::to_string(tenth / 10) + "." + std::to_string(tenth % 10);
    SCOPED_TRACE(text);
    EXPECT_EQ(PreselectIndex(LinearPositionItems(), Stored(text, 1)), tenth + 1);
    // The same value computed in binary, as a sum of tenths gives it, still selects its item.
    double sum = 0;
    for (int i = 0; i < tenth; ++i) sum += 0.1;
    EXPECT_EQ(PreselectIndex(LinearPositionItems(), rt::Num(sum, 1)), tenth + 1);
  }
  EXPECT_EQ(PreselectIndex(LinearPositionItems(), Stored("2.5", 1)), 1);
  EXPECT_EQ(PreselectIndex(LinearPositionItems(), Stored("-0.1", 1)), 1);
  EXPECT_EQ(PreselectIndex(LinearPositionItems(), rt::Num(1)), 11);
}

TEST(Preselect, EveryStoredDiagonalPositionSelectsItsItem) {
  const auto items = DiagonalPositionItems();
  ASSERT_EQ(items.size(), 17u);
  for (int k = 1; k <= 17; ++k) {
    const int hundredths = 5 + 5 * k;
    const std::string text = "0." + std::string(hundredths < 10 ? "0" : "") + std::to_string(hundredths);
    SCOPED_TRACE(text);
    EXPECT_EQ(items[k - 1].text, text);
    EXPECT_EQ(PreselectIndex(items, Stored(text, 2)), k);
    // 0.05 + 0.05 k in binary is not the stored double for several k (0.15, 0.35 ...).
    EXPECT_EQ(PreselectIndex(items, rt::Num(0.05 + 0.05 * k, 2)), k);
  }
  EXPECT_EQ(PreselectIndex(items, Stored("0.11", 2)), 1);  // a new project's value
  EXPECT_EQ(PreselectIndex(items, Stored("0.95", 2)), 1);
  EXPECT_EQ(items[0].value.Text(), "0.10");
}

TEST(Preselect, CircleOffsets) {
  const auto items = CircleOffsetItems();
  for (int i = 0; i < 11; ++i) {
    const int offset = -50 + 10 * i;
    EXPECT_EQ(PreselectIndex(items, rt::Num(offset)), i + 1) << offset;
    EXPECT_EQ(items[i].text, std::to_string(offset));
  }
  EXPECT_EQ(PreselectIndex(items, rt::Num(15)), 1);  // edited directly: "-50"
  EXPECT_EQ(PreselectIndex(items, rt::Num(30)), 9);
}

TEST(Preselect, Directions) {
  EXPECT_EQ(DirectionIndex(true), 1);
  EXPECT_EQ(DirectionIndex(false), 2);
  EXPECT_TRUE(DirectionOf(1));
  EXPECT_FALSE(DirectionOf(2));
}

}  // namespace
}  // namespace colours
