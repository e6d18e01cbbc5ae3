#include "platform/toolkit/qt/round_corners.h"

#include <algorithm>

namespace tk {

void RoundCorners(QImage& face, const QImage& background, int nRadius) {
  const int w = face.width();
  const int h = face.height();
  const double r = nRadius;
  for (int y = 0; y < std::min(h, nRadius); ++y) {
    for (int x = 0; x < std::min(w, nRadius); ++x) {
      const double dx = r - (x + 0.5);
      const double dy = r - (y + 0.5);
      if (dx * dx + dy * dy <= r * r) continue;
      for (const QPoint p : {QPoint(x, y), QPoint(w - 1 - x, y), QPoint(x, h - 1 - y),
                             QPoint(w - 1 - x, h - 1 - y)}) {
        face.setPixel(p, background.pixel(p));
      }
    }
  }
}

}  // namespace tk
