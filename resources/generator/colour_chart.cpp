#include <QColor>

#include "resources/generator/pictures.h"

namespace pictures {
namespace {

constexpr double kGreyShare = 0.1;  // the grey ramp's share of the chart's height

QRgb Mix(QRgb a, QRgb b, double t) {
  auto ch = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

}  // namespace

QImage ColourChart(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  const int grey_rows = static_cast<int>(height * kGreyShare);
  const int field_rows = height - grey_rows;
  for (int x = 0; x < width; ++x) {
    const QRgb hue = QColor::fromHsvF(static_cast<float>(x) / width, 1.0f, 1.0f).rgb();
    for (int y = 0; y < field_rows; ++y) {
      // The middle row holds the full hue; white above it, black below.
      const double t = static_cast<double>(y) / (field_rows - 1);
      const QRgb c = t < 0.5 ? Mix(qRgb(255, 255, 255), hue, t * 2)
                             : Mix(hue, qRgb(0, 0, 0), (t - 0.5) * 2);
      image.setPixel(x, y, c);
    }
    // Greys from white at the left to black at the right.
    const int g = 255 - static_cast<int>(255.0 * x / (width - 1) + 0.5);
    for (int y = field_rows; y < height; ++y) image.setPixel(x, y, qRgb(g, g, g));
  }
  return image;
}

}  // namespace pictures
