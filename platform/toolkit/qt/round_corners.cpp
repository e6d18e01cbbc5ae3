#include "platform/toolkit/qt/round_corners.h"

#include <algorithm>

namespace tk {

void RoundCorners(QImage& face, const QImage& background, int nRadius, QRect area, bool lBottom) {
  if (area.isEmpty()) area = face.rect();
  const int w = area.width();
  const int h = area.height();
  const double r = nRadius;
  for (int y = 0; y < std::min(h, nRadius); ++y) {
    for (int x = 0; x < std::min(w, nRadius); ++x) {
      const double dx = r - (x + 0.5);
      const double dy = r - (y + 0.5);
      if (dx * dx + dy * dy <= r * r) continue;
      const QPoint corners[] = {{x, y}, {w - 1 - x, y}, {x, h - 1 - y}, {w - 1 - x, h - 1 - y}};
      for (int c = 0; c < (lBottom ? 4 : 2); ++c) {
        const QPoint at = area.topLeft() + corners[c];
        if (face.rect().contains(at)) face.setPixel(at, background.pixel(corners[c]));
      }
    }
  }
}

}  // namespace tk
