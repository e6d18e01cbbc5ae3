#pragma once
// The fixed palettes of the main window: 48 swatches and the three named lists.
#include <array>
#include <span>
#include <string_view>

namespace colours {

constexpr int kFirstSwatchId = 201;
constexpr int kSwatchRows = 6;
constexpr int kSwatchColumns = 8;
constexpr int kSwatchCount = kSwatchRows * kSwatchColumns;

// The colour of swatch id 201 + 8 r + c (ids 201 to 248).
int SwatchColour(int id);

struct NamedColour {
  std::string_view name;
  int colour;
};

struct NamedList {
  int grid_id;                 // control id in template RGB
  std::string_view header;     // group header over both columns
  double row_height;
  std::span<const NamedColour> rows;
};

// "   DARK" (520), "   LIGHT" (530) and "   METRO" (510).
const NamedList& DarkList();
const NamedList& LightList();
const NamedList& MetroList();

}  // namespace colours
