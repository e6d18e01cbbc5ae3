#include <algorithm>
#include <cmath>

#include "resources/generator/periodic_noise.h"
#include "resources/generator/pictures.h"

namespace pictures {
namespace {

constexpr int kBrickWidth = 64;   // mortar included
constexpr int kBrickHeight = 32;
constexpr int kMortar = 3;

int Clamp(double v) { return std::clamp(static_cast<int>(v), 0, 255); }

}  // namespace

// width must be a multiple of kBrickWidth and height of twice kBrickHeight, so that the
// bond (every other row shifted by half a brick) repeats with the tile.
QImage Brick(int width, int height) {
  const PeriodicNoise noise(0x62726B21u);
  const int per_row = width / kBrickWidth;
  const int rows = height / kBrickHeight;
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const int row = y / kBrickHeight;
    const int in_y = y % kBrickHeight;
    const int shift = (row % 2) * (kBrickWidth / 2);
    for (int x = 0; x < width; ++x) {
      const int bx = x - shift;
      const int col = static_cast<int>(std::floor(static_cast<double>(bx) / kBrickWidth));
      const int in_x = bx - col * kBrickWidth;
      const double u = static_cast<double>(x) / width;
      const double v = static_cast<double>(y) / height;
      const double grain = noise.Fractal(u, v, width / 16, height / 16, 3);
      if (in_y < kMortar || in_x < kMortar) {
        const double m = 196 + 22 * (grain - 0.5);
        image.setPixel(x, y, qRgb(Clamp(m), Clamp(m - 6), Clamp(m - 16)));
        continue;
      }
      // Each brick has its own shade; the brick index wraps with the tile.
      const double shade = noise.Hash(((col % per_row) + per_row) % per_row, row % rows);
      const double spots = noise.Value(u, v, width / 4, height / 4, 3);
      // A light top-left and a dark bottom-right edge give the bricks some depth.
      double edge = 0;
      if (in_y == kMortar || in_x == kMortar) edge = 18;
      if (in_y == kBrickHeight - 1 || in_x == kBrickWidth - 1) edge = -22;
      const double k = 0.82 + 0.3 * shade + 0.22 * (grain - 0.5) + 0.08 * (spots - 0.5);
      image.setPixel(x, y, qRgb(Clamp(168 * k + edge), Clamp(72 * k + edge * 0.6),
                                Clamp(50 * k + edge * 0.5)));
    }
  }
  return image;
}

}  // namespace pictures
