#include "platform/toolkit/qt/round_corners.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>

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

void CutToRoundedRect(QImage& face, const QImage& beneath, const QRect& area, double nRadius) {
  if (area.isEmpty()) return;
  QPainterPath outline;
  outline.addRoundedRect(QRectF(area), nRadius, nRadius);
  // Qt cuts a radius to half the side; the arcs lie within squares of that size in the corners.
  const int cx = std::min(area.width(), static_cast<int>(std::ceil(std::min(nRadius, area.width() / 2.0))));
  const int cy = std::min(area.height(), static_cast<int>(std::ceil(std::min(nRadius, area.height() / 2.0))));
  const auto test = [&](int x, int y) {
    if (!outline.contains(QPointF(x + 0.5, y + 0.5))) face.setPixel(x, y, beneath.pixel(x, y));
  };
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const bool corner_row = y < area.top() + cy || y > area.bottom() - cy;
    if (!corner_row) continue;
    for (int x = area.left(); x <= area.right(); ++x) {
      if (x < area.left() + cx || x > area.right() - cx) test(x, y);
    }
  }
}

}  // namespace tk
