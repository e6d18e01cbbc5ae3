#include <gtest/gtest.h>

#include "colours/colour.h"
#include "colours/colour_update.h"

namespace colours {
namespace {

TEST(Colour, PacksAndUnpacksComponents) {
  EXPECT_EQ(NRGB(255, 0, 0), 255);
  EXPECT_EQ(NRGB(0, 0, 255), 16711680);
  const int c = NRGB(27, 161, 226);
  EXPECT_EQ(c, 14852379);
  EXPECT_EQ(NRGBRED(c), 27);
  EXPECT_EQ(NRGBGREEN(c), 161);
  EXPECT_EQ(NRGBBLUE(c), 226);
}

TEST(ColourUpdate, BrightnessTextAndLook) {
  struct Case {
    int colour;
    const char* text;
    int brightness;
    int text_colour;
  };
  const Case cases[] = {
      {8421504, "nRGB( 128, 128, 128 )", 127, kBlack},  // the double sum is 127.99999999999999
      {16777215, "nRGB( 255, 255, 255 )", 255, kRed},
      {0, "nRGB( 0, 0, 0 )", 0, kBlack},
      {14852379, "nRGB( 27, 161, 226 )", 128, kRed},
      {2906754, "nRGB( 130, 90, 44 )", 96, kBlack},
      {255, "nRGB( 255, 0, 0 )", 76, kBlack},
      {16711680, "nRGB( 0, 0, 255 )", 29, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    project::WorkState s;
    s.nResBright = 1;
    s.nResDark = 2;
    const BrightnessLook look = ColourUpdate(s, c.colour, "");
    EXPECT_EQ(s.cTextRGB, c.text);
    EXPECT_EQ(s.nBrightRGB, c.brightness);
    EXPECT_EQ(look.text, c.text_colour);
    EXPECT_EQ(look.back, kWhite);
    for (int v : {s.nValRGB, s.nResRGB, s.nBrightGrd, s.nDarkGrd, s.nResBright, s.nResDark}) {
      EXPECT_EQ(v, c.colour);
    }
  }
}

TEST(ColourUpdate, NameIsReplacedEveryTime) {
  project::WorkState s;
  ColourUpdate(s, 255, "CLR_HRED");
  EXPECT_EQ(s.cWordRGB, "CLR_HRED");
  ColourUpdate(s, 255, "");
  EXPECT_EQ(s.cWordRGB, "");
}

}  // namespace
}  // namespace colours
