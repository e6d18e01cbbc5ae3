#include <initializer_list>

#include <QLinearGradient>
#include <QPolygonF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "resources/generator/pictures.h"

namespace pictures {
namespace {

// Glyphs are drawn in a 24 by 24 design square and scaled to the picture's size.
constexpr double kDesign = 24.0;

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(corners)));
  path.closeSubpath();
  return path;
}

// A shaded disc, the base of the round glyphs.
void Disc(QPainter& p, QColor light, QColor dark) {
  QRadialGradient fill(QPointF(9, 8), 14);
  fill.setColorAt(0, light);
  fill.setColorAt(1, dark);
  p.setPen(QPen(dark.darker(140), 1.2));
  p.setBrush(fill);
  p.drawEllipse(QRectF(2, 2, 20, 20));
}

void DrawPaint(QPainter& p) {
  // A painter's palette with four dabs of colour and a thumb hole.
  QPainterPath palette;
  palette.addEllipse(QRectF(1.5, 3.5, 21, 17));
  QPainterPath hole;
  hole.addEllipse(QRectF(13.5, 13, 5, 4));
  palette = palette.subtracted(hole);
  QLinearGradient wood(0, 3, 0, 21);
  wood.setColorAt(0, Rgb(236, 200, 140));
  wood.setColorAt(1, Rgb(196, 146, 84));
  p.setPen(QPen(Rgb(120, 80, 40), 1.1));
  p.setBrush(wood);
  p.drawPath(palette);
  const struct { double x, y; QColor c; } dabs[] = {
      {5, 8, Rgb(220, 30, 30)}, {10, 6, Rgb(250, 200, 0)},
      {15.5, 7, Rgb(30, 160, 40)}, {6, 13.5, Rgb(30, 80, 220)}};
  p.setPen(Qt::NoPen);
  for (const auto& d : dabs) {
    p.setBrush(d.c);
    p.drawEllipse(QRectF(d.x, d.y, 4, 4));
  }
}

void DrawSelect(QPainter& p) {
  // A green disc with a pointer: "take this".
  Disc(p, Rgb(140, 230, 120), Rgb(30, 140, 40));
  const QPainterPath arrow = Polygon({{9, 6.5}, {17.5, 12}, {9, 17.5}});
  p.setPen(QPen(Rgb(20, 90, 30), 0.8));
  p.setBrush(Rgb(252, 252, 252));
  p.drawPath(arrow);
}

void DrawSign(QPainter& p, bool plus) {
  if (plus)
    Disc(p, Rgb(150, 200, 255), Rgb(30, 90, 200));
  else
    Disc(p, Rgb(255, 170, 140), Rgb(200, 50, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(252, 252, 252));
  p.drawRoundedRect(QRectF(6.5, 10.5, 11, 3), 1, 1);
  if (plus) p.drawRoundedRect(QRectF(10.5, 6.5, 3, 11), 1, 1);
}

void DrawSave(QPainter& p) {
  // A disk: body, metal shutter, paper label.
  const QPainterPath body = Polygon({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}});
  QLinearGradient blue(0, 3, 0, 21);
  blue.setColorAt(0, Rgb(70, 110, 200));
  blue.setColorAt(1, Rgb(30, 55, 130));
  p.setPen(QPen(Rgb(20, 35, 90), 1));
  p.setBrush(blue);
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(200, 205, 215));
  p.drawRect(QRectF(7, 3.5, 9, 6));
  p.setBrush(Rgb(40, 60, 120));
  p.drawRect(QRectF(12.5, 4.5, 2, 4));
  p.setBrush(Rgb(250, 250, 244));
  p.drawRect(QRectF(6, 13, 12, 7));
  p.setPen(QPen(Rgb(150, 160, 180), 0.8));
  p.drawLine(QPointF(8, 15.5), QPointF(16, 15.5));
  p.drawLine(QPointF(8, 17.8), QPointF(16, 17.8));
}

void DrawExit(QPainter& p) {
  // An open door and an arrow leaving through it.
  p.setPen(QPen(Rgb(90, 60, 30), 1));
  p.setBrush(Rgb(120, 120, 120));
  p.drawRect(QRectF(3, 2.5, 11, 19));
  const QPainterPath door = Polygon({{3, 2.5}, {10, 4.5}, {10, 23}, {3, 21.5}});
  QLinearGradient wood(3, 0, 10, 0);
  wood.setColorAt(0, Rgb(200, 130, 60));
  wood.setColorAt(1, Rgb(150, 90, 40));
  p.setBrush(wood);
  p.drawPath(door);
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(250, 220, 80));
  p.drawEllipse(QRectF(7.5, 12, 1.6, 1.6));
  const QPainterPath arrow =
      Polygon({{11, 10.5}, {16, 10.5}, {16, 7}, {22.5, 12}, {16, 17}, {16, 13.5}, {11, 13.5}});
  p.setPen(QPen(Rgb(140, 10, 10), 0.8));
  p.setBrush(Rgb(225, 35, 35));
  p.drawPath(arrow);
}

void DrawAlert(QPainter& p) {
  const QPainterPath triangle = Polygon({{12, 1.5}, {23, 21.5}, {1, 21.5}});
  QLinearGradient yellow(0, 2, 0, 22);
  yellow.setColorAt(0, Rgb(255, 230, 80));
  yellow.setColorAt(1, Rgb(240, 170, 0));
  p.setPen(QPen(Rgb(150, 100, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(yellow);
  p.drawPath(triangle);
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(20, 20, 20));
  p.drawRoundedRect(QRectF(10.4, 7, 3.2, 8.5), 1.2, 1.2);
  p.drawEllipse(QRectF(10.3, 16.5, 3.4, 3.4));
}

void DrawInfo(QPainter& p) {
  Disc(p, Rgb(120, 180, 255), Rgb(20, 70, 190));
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(252, 252, 252));
  p.drawEllipse(QRectF(10.2, 5, 3.6, 3.6));
  p.drawRoundedRect(QRectF(10.3, 10, 3.4, 9), 1, 1);
}

void DrawCheck(QPainter& p, bool on) {
  QLinearGradient paper(0, 3, 0, 21);
  paper.setColorAt(0, Rgb(250, 250, 250));
  paper.setColorAt(1, Rgb(222, 226, 232));
  p.setPen(QPen(Rgb(90, 100, 120), 1.6));
  p.setBrush(paper);
  p.drawRoundedRect(QRectF(3, 3, 18, 18), 2.5, 2.5);
  if (!on) return;
  QPainterPath tick;
  tick.moveTo(6.5, 12.5);
  tick.lineTo(10.5, 17);
  tick.lineTo(18.5, 6.5);
  p.setPen(QPen(Rgb(20, 150, 40), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
}

// Lays the drawing on the key colour; a drawn pixel that came out as the key is nudged off
// it, so only the background is keyed away.
QImage OnKey(const QImage& drawing) {
  QImage out(drawing.size(), QImage::Format_RGB32);
  for (int y = 0; y < drawing.height(); ++y) {
    for (int x = 0; x < drawing.width(); ++x) {
      const QRgb d = drawing.pixel(x, y);  // not premultiplied
      const int a = qAlpha(d);
      if (a == 0) {
        out.setPixel(x, y, kPictureKey);
        continue;
      }
      auto ch = [a](int c, int k) { return (c * a + k * (255 - a) + 127) / 255; };
      QRgb c = qRgb(ch(qRed(d), qRed(kPictureKey)), ch(qGreen(d), qGreen(kPictureKey)),
                    ch(qBlue(d), qBlue(kPictureKey)));
      if ((c | 0xFF000000) == (kPictureKey | 0xFF000000)) c = qRgb(254, 254, 254);
      out.setPixel(x, y, c);
    }
  }
  return out;
}

}  // namespace

QImage ButtonPicture(Glyph glyph, int size) { return OnKey(AlphaPicture(glyph, size)); }

QImage AlphaPicture(Glyph glyph, int size) {
  QImage drawing(size, size, QImage::Format_ARGB32);
  drawing.fill(Qt::transparent);
  {
    QPainter p(&drawing);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDesign, size / kDesign);
    switch (glyph) {
      case Glyph::Paint: DrawPaint(p); break;
      case Glyph::Select: DrawSelect(p); break;
      case Glyph::Minus: DrawSign(p, false); break;
      case Glyph::Plus: DrawSign(p, true); break;
      case Glyph::Save: DrawSave(p); break;
      case Glyph::Exit: DrawExit(p); break;
      case Glyph::Alert: DrawAlert(p); break;
      case Glyph::Info: DrawInfo(p); break;
      case Glyph::CheckOn: DrawCheck(p, true); break;
      case Glyph::CheckOff: DrawCheck(p, false); break;
    }
  }
  return drawing;
}

}  // namespace pictures
