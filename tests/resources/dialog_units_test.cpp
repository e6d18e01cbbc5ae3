// Template and layout units to screen pixels.
#include <gtest/gtest.h>

#include "platform/toolkit/rc_template.h"

namespace {

TEST(DialogUnits, StandardBaseUnitsGiveTwoPixelsAUnit) {
  EXPECT_EQ(tk::DluToPixels({-185, 30, 501, 327}), (tk::RcRect{-370, 60, 1002, 654}));
  tk::RcDialog d;
  d.rect = {-182, -82, 380, 192};
  EXPECT_EQ(tk::DialogClientRect(d), (tk::RcRect{0, 0, 760, 384}));
}

TEST(DialogUnits, OtherBaseUnitsRoundToTheNearestPixel) {
  const tk::BaseUnits small{6, 13};
  struct Case {
    int dlu, x, y;
  };
  // x * 6 / 4 and y * 13 / 8, halves away from zero.
  const Case cases[] = {{1, 2, 2}, {3, 5, 5}, {5, 8, 8}, {-3, -5, -5}, {8, 12, 13}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(tk::DluToPixelsX(c.dlu, small), c.x) << c.dlu;
    EXPECT_EQ(tk::DluToPixelsY(c.dlu, small), c.y) << c.dlu;
  }
}

TEST(DialogUnits, LayoutUnitsAreWrittenTruncatedIntoTheTemplate) {
  // At the standard units a layout unit is one template unit, two pixels.
  EXPECT_EQ(tk::LayoutToTemplate({185, 325, 46, 29}), (tk::RcRect{185, 325, 46, 29}));
  EXPECT_EQ(tk::LayoutToPixels({185, 325, 46, 29}), (tk::RcRect{370, 650, 92, 58}));
  // Elsewhere 8 * x / base.x and 16 * y / base.y, truncated toward zero.
  const tk::BaseUnits wide{7, 15};
  EXPECT_EQ(tk::LayoutToTemplate({10, 10, -3, 1}, wide), (tk::RcRect{11, 10, -3, 1}));
  // The frame: 4 * x / base.x and 8 * y / base.y; an odd pixel size loses a pixel.
  EXPECT_EQ(tk::FrameToTemplate({0, 0, 800, 590}), (tk::RcRect{0, 0, 400, 295}));
  const tk::RcRect odd = tk::FrameToTemplate({0, 0, 801, 591});
  EXPECT_EQ(odd, (tk::RcRect{0, 0, 400, 295}));
  EXPECT_EQ(tk::DluToPixels(odd), (tk::RcRect{0, 0, 800, 590}));
}

}  // namespace
