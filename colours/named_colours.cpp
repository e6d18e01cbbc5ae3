#include "colours/named_colours.h"

#include <cassert>

#include "colours/colour.h"

namespace colours {
namespace {

constexpr std::array<int, kSwatchCount> kSwatches = {
    NRGB(255, 128, 128), NRGB(255, 255, 128), NRGB(128, 255, 128), NRGB(0, 255, 128),
    NRGB(128, 255, 255), NRGB(0, 128, 255),   NRGB(255, 128, 192), NRGB(255, 128, 255),
    NRGB(255, 0, 0),     NRGB(255, 255, 0),   NRGB(128, 255, 0),   NRGB(0, 255, 64),
    NRGB(0, 255, 255),   NRGB(0, 128, 192),   NRGB(128, 128, 192), NRGB(255, 0, 255),
    NRGB(64, 0, 0),      NRGB(255, 128, 64),  NRGB(0, 255, 0),     NRGB(0, 128, 128),
    NRGB(0, 64, 128),    NRGB(128, 128, 255), NRGB(128, 0, 64),    NRGB(255, 0, 128),
    NRGB(128, 0, 0),     NRGB(255, 128, 0),   NRGB(0, 128, 0),     NRGB(0, 128, 64),
    NRGB(0, 0, 255),     NRGB(0, 0, 160),     NRGB(128, 0, 128),   NRGB(128, 0, 255),
    NRGB(64, 0, 0),      NRGB(128, 64, 0),    NRGB(0, 64, 0),      NRGB(0, 64, 64),
    NRGB(0, 0, 128),     NRGB(0, 0, 64),      NRGB(64, 0, 64),     NRGB(64, 0, 128),
    NRGB(0, 0, 0),       NRGB(128, 128, 0),   NRGB(128, 128, 64),  NRGB(128, 128, 128),
    NRGB(64, 128, 128),  NRGB(192, 192, 192), NRGB(64, 0, 64),     NRGB(255, 255, 255),
};

constexpr NamedColour kDark[] = {
    {"CLR_BLACK", 0},          {"CLR_BLUE", 8388608}, {"CLR_GREEN", 32768}, {"CLR_CYAN", 8421376},
    {"CLR_RED", 128},          {"CLR_MAGENTA", 8388736}, {"CLR_BROWN", 32896},
};

constexpr NamedColour kLight[] = {
    {"CLR_GRAY", 8421504}, {"CLR_HBLUE", 16711680},    {"CLR_HGREEN", 65280}, {"CLR_HCYAN", 16776960},
    {"CLR_HRED", 255},     {"CLR_HMAGENTA", 16711935}, {"CLR_YELLOW", 65535}, {"CLR_WHITE", 16777215},
};

constexpr NamedColour kMetro[] = {
    {"METRO_LIME", 50340},       {"METRO_GREEN", 1550688},   {"METRO_EMERALD", 35328},
    {"METRO_TEAL", 11119360},    {"METRO_CYAN", 14852379},   {"METRO_COBALT", 15683584},
    {"METRO_INDIGO", 16711786},  {"METRO_VIOLET", 16711850}, {"METRO_PINK", 13660916},
    {"METRO_MAGENTA", 7536856},  {"METRO_CRIMSON", 2424994}, {"METRO_RED", 5349},
    {"METRO_ORANGE", 26874},     {"METRO_AMBER", 697328},    {"METRO_YELLOW", 51427},
    {"METRO_BROWN", 2906754},    {"METRO_OLIVE", 6588269},   {"METRO_STEEL", 8877668},
    {"METRO_MAUVE", 9068662},    {"METRO_TAUPE", 5142919},
};

}  // namespace

int SwatchColour(int id) {
  assert(id >= kFirstSwatchId && id < kFirstSwatchId + kSwatchCount && "swatch ids run 201 to 248");
  return kSwatches[static_cast<std::size_t>(id - kFirstSwatchId)];
}

const NamedList& DarkList() {
  static const NamedList list{520, "   DARK", 28.6, kDark};
  return list;
}

const NamedList& LightList() {
  static const NamedList list{530, "   LIGHT", 28.6, kLight};
  return list;
}

const NamedList& MetroList() {
  static const NamedList list{510, "   METRO", 29.5, kMetro};
  return list;
}

}  // namespace colours
