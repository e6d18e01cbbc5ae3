#include <gtest/gtest.h>

#include <set>
#include <string>

#include "colours/colour.h"
#include "colours/named_colours.h"

namespace colours {
namespace {

TEST(Swatches, CornersAndSharedColours) {
  EXPECT_EQ(SwatchColour(201), NRGB(255, 128, 128));
  EXPECT_EQ(SwatchColour(208), NRGB(255, 128, 255));
  EXPECT_EQ(SwatchColour(241), 0);
  EXPECT_EQ(SwatchColour(248), kWhite);
  EXPECT_EQ(SwatchColour(229), NRGB(0, 0, 255));  // row 3, column 4
  EXPECT_EQ(SwatchColour(217), 64);
  EXPECT_EQ(SwatchColour(233), 64);
  EXPECT_EQ(SwatchColour(239), 4194368);
  EXPECT_EQ(SwatchColour(247), 4194368);
  std::set<int> distinct;
  for (int id = 201; id <= 248; ++id) distinct.insert(SwatchColour(id));
  EXPECT_EQ(distinct.size(), 46u);
}

struct Row {
  const char* name;
  int value, red, green, blue;
};

void ExpectRows(const NamedList& list, std::initializer_list<Row> rows) {
  ASSERT_EQ(list.rows.size(), rows.size()) << list.header;
  std::size_t i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(list.rows[i].name, r.name);
    EXPECT_EQ(list.rows[i].colour, r.value);
    EXPECT_EQ(NRGB(r.red, r.green, r.blue), r.value);
    EXPECT_LE(list.rows[i].name.size(), 15u);  // the width of the stored name
    ++i;
  }
}

TEST(NamedLists, EveryNameAndValue) {
  EXPECT_EQ(DarkList().grid_id, 520);
  EXPECT_EQ(DarkList().header, "   DARK");
  EXPECT_DOUBLE_EQ(DarkList().row_height, 28.6);
  ExpectRows(DarkList(), {{"CLR_BLACK", 0, 0, 0, 0},
                          {"CLR_BLUE", 8388608, 0, 0, 128},
                          {"CLR_GREEN", 32768, 0, 128, 0},
                          {"CLR_CYAN", 8421376, 0, 128, 128},
                          {"CLR_RED", 128, 128, 0, 0},
                          {"CLR_MAGENTA", 8388736, 128, 0, 128},
                          {"CLR_BROWN", 32896, 128, 128, 0}});
  EXPECT_EQ(LightList().grid_id, 530);
  EXPECT_EQ(LightList().header, "   LIGHT");
  EXPECT_DOUBLE_EQ(LightList().row_height, 28.6);
  ExpectRows(LightList(), {{"CLR_GRAY", 8421504, 128, 128, 128},
                           {"CLR_HBLUE", 16711680, 0, 0, 255},
                           {"CLR_HGREEN", 65280, 0, 255, 0},
                           {"CLR_HCYAN", 16776960, 0, 255, 255},
                           {"CLR_HRED", 255, 255, 0, 0},
                           {"CLR_HMAGENTA", 16711935, 255, 0, 255},
                           {"CLR_YELLOW", 65535, 255, 255, 0},
                           {"CLR_WHITE", 16777215, 255, 255, 255}});
  EXPECT_EQ(MetroList().grid_id, 510);
  EXPECT_EQ(MetroList().header, "   METRO");
  EXPECT_DOUBLE_EQ(MetroList().row_height, 29.5);
  ExpectRows(MetroList(), {{"METRO_LIME", 50340, 164, 196, 0},
                           {"METRO_GREEN", 1550688, 96, 169, 23},
                           {"METRO_EMERALD", 35328, 0, 138, 0},
                           {"METRO_TEAL", 11119360, 0, 171, 169},
                           {"METRO_CYAN", 14852379, 27, 161, 226},
                           {"METRO_COBALT", 15683584, 0, 80, 239},
                           {"METRO_INDIGO", 16711786, 106, 0, 255},
                           {"METRO_VIOLET", 16711850, 170, 0, 255},
                           {"METRO_PINK", 13660916, 244, 114, 208},
                           {"METRO_MAGENTA", 7536856, 216, 0, 115},
                           {"METRO_CRIMSON", 2424994, 162, 0, 37},
                           {"METRO_RED", 5349, 229, 20, 0},
                           {"METRO_ORANGE", 26874, 250, 104, 0},
                           {"METRO_AMBER", 697328, 240, 163, 10},
                           {"METRO_YELLOW", 51427, 227, 200, 0},
                           {"METRO_BROWN", 2906754, 130, 90, 44},
                           {"METRO_OLIVE", 6588269, 109, 135, 100},
                           {"METRO_STEEL", 8877668, 100, 118, 135},
                           {"METRO_MAUVE", 9068662, 118, 96, 138},
                           {"METRO_TAUPE", 5142919, 135, 121, 78}});
}

}  // namespace
}  // namespace colours
