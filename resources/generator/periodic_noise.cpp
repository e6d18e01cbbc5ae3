#include "resources/generator/periodic_noise.h"

#include <cmath>

namespace pictures {
namespace {

int Wrap(int i, int n) { return ((i % n) + n) % n; }

// Quintic fade: the noise has no kinks at lattice lines.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

double PeriodicNoise::Hash(int x, int y) const {
  std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 0x9E3779B1u) ^
                    (static_cast<std::uint32_t>(y) * 0x85EBCA77u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double PeriodicNoise::Value(double u, double v, int cells_u, int cells_v, int salt) const {
  const double x = u * cells_u;
  const double y = v * cells_v;
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const double fx = Fade(x - ix);
  const double fy = Fade(y - iy);
  // Lattice indices wrap at the tile's edge, which makes the noise periodic.
  const int x0 = Wrap(ix, cells_u), x1 = Wrap(ix + 1, cells_u);
  const int y0 = Wrap(iy, cells_v), y1 = Wrap(iy + 1, cells_v);
  const int sx = salt * 7919, sy = salt * 104729;
  const double top = Mix(Hash(x0 + sx, y0 + sy), Hash(x1 + sx, y0 + sy), fx);
  const double bottom = Mix(Hash(x0 + sx, y1 + sy), Hash(x1 + sx, y1 + sy), fx);
  return Mix(top, bottom, fy);
}

double PeriodicNoise::Fractal(double u, double v, int cells_u, int cells_v, int octaves) const {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * Value(u, v, cells_u << o, cells_v << o, o);  // unrelated octaves
    total += weight;
    weight /= 2;
  }
  return sum / total;
}

}  // namespace pictures
