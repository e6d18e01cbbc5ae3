// The rounded outline a selector cuts its track to, against the outline tested at every pixel.
#include <QPainterPath>

#include "platform/toolkit/qt/round_corners.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

TEST(RoundedRectTest, EveryPixelOutsideTheOutlineShowsWhatLayBeneath) {
  struct Case {
    QRect area;
    double radius;
  };
  const Case cases[] = {
      {{4, 3, 40, 20}, 10},  {{4, 3, 40, 20}, 2.5}, {{0, 0, 50, 30}, 0},   // plain radii, none
      {{2, 2, 15, 12}, 10},  {{1, 1, 12, 30}, 40},                         // cut to half a side
      {{5, 5, 1, 1}, 10},    {{0, 0, 1, 9}, 3},     {{3, 0, 20, 1}, 3},    // one pixel across
      {{0, 0, 48, 32}, -4},                                                // a negative radius
  };
  for (const Case& k : cases) {
    QImage face(56, 40, QImage::Format_RGB32), beneath(56, 40, QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
      for (int x = 0; x < face.width(); ++x) {
        face.setPixel(x, y, qRgb(x * 4, y * 5, 200));
        beneath.setPixel(x, y, qRgb(y * 3, 100, x * 2));
      }
    }
    QImage want = face;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(k.area), k.radius, k.radius);
    for (int y = k.area.top(); y <= k.area.bottom(); ++y)
      for (int x = k.area.left(); x <= k.area.right(); ++x)
        if (!outline.contains(QPointF(x + 0.5, y + 0.5))) want.setPixel(x, y, beneath.pixel(x, y));
    tk::CutToRoundedRect(face, beneath, k.area, k.radius);
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x)
        ASSERT_EQ(face.pixel(x, y), want.pixel(x, y))
            << k.area.x() << "," << k.area.y() << " " << k.area.width() << "x" << k.area.height()
            << " radius " << k.radius << " at " << x << "," << y;
  }
}

}  // namespace
