#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/generator/periodic_noise.h"
#include "resources/generator/pictures.h"

namespace pictures {

QImage Marble(int width, int height) {
  const PeriodicNoise noise(0x6D61726Cu);
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double u = static_cast<double>(x) / width;
      const double v = static_cast<double>(y) / height;
      // Whole-number factors of u and v keep the veins periodic with the tile.
      const double turbulence = noise.Fractal(u, v, 3, 3, 6);
      const double phase = 2 * std::numbers::pi * (u + v) + 10.0 * turbulence;
      const double fine = 2 * std::numbers::pi * (3 * u - v) + 6.0 * noise.Fractal(u, v, 4, 4, 5);
      const double vein = std::max(std::pow(1.0 - std::abs(std::sin(phase)), 6.0),
                                   0.45 * std::pow(1.0 - std::abs(std::sin(fine)), 12.0));
      const double cloud = noise.Fractal(u, v, 8, 8, 3);
      const double grain = noise.Value(u, v, 64, 64, 9);
      // Warm white stone, soft clouds, grey-blue veins.
      double r = 238 - 14 * cloud - 4 * grain;
      double g = 234 - 14 * cloud - 4 * grain;
      double b = 226 - 10 * cloud - 4 * grain;
      r += (150 - r) * vein * 0.75;
      g += (156 - g) * vein * 0.75;
      b += (170 - b) * vein * 0.75;
      image.setPixel(x, y, qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
    }
  }
  return image;
}

}  // namespace pictures
