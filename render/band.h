#pragma once
// The values the gradient painters take: bands of a gradient array and rectangles read from
// arrays whose elements may be missing or nil.
#include <optional>
#include <vector>

namespace render {

// One band of an aGrad array: its share of the extent and the colours it runs between.
// Colours are numbers as a caller holds them; the painters read them as 32-bit integers.
struct Band {
  double fraction = 0;
  double from = 0;
  double to = 0;
};
using Grad = std::vector<Band>;

// An array of numbers as the painters read it: an element that is missing or nil reads as 0.
using Values = std::vector<std::optional<double>>;

// The two-step look {{p, c1, c2}, {p, c2, c1}}: c1 at the start edge, c2 at p, c1 again at the
// far edge.
Grad TwoStep(double position, double c1, double c2);

// The six-band diagonal look {{0, c1, c1}, {0, c1, c1}, {p, c1, c2}, {p, c2, c1}, {1, c1, c1},
// {1, c1, c1}}: c1 at the starting corner, c2 at p of height plus width, c1 again at 2p.
Grad DiagonalLook(double c1, double c2, double position);

}  // namespace render
