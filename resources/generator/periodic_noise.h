#pragma once
// Value noise that repeats with the tile: a picture built from it tiles without seams.
#include <cstdint>

namespace pictures {

class PeriodicNoise {
 public:
  explicit PeriodicNoise(std::uint32_t seed) : seed_(seed) {}

  // Smooth noise in [0, 1] at (u, v) in tile fractions; it repeats with period 1 in both
  // directions, over a lattice of cells_u by cells_v cells per tile.
  // Another salt gives another, unrelated field.
  double Value(double u, double v, int cells_u, int cells_v, int salt = 0) const;

  // Octaves of Value, each with twice the cells and half the weight; in [0, 1].
  double Fractal(double u, double v, int cells_u, int cells_v, int octaves) const;

  // A repeatable number in [0, 1] for a lattice point or a brick, from the seed.
  double Hash(int x, int y) const;

 private:
  std::uint32_t seed_;
};

}  // namespace pictures
