#include <algorithm>

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include "resources/generator/pictures.h"

namespace pictures {
namespace {

constexpr const char* kName = "Tintara";

// A ring of every hue, fading to white at its hub: the program's mark.
void ColourWheel(QPainter& p, QPointF centre, double radius) {
  QConicalGradient hues(centre, 90);
  for (int i = 0; i <= 6; ++i)
    hues.setColorAt(i / 6.0, QColor::fromHsvF(static_cast<float>(i % 6) / 6.0f, 1.0f, 1.0f));
  p.setPen(Qt::NoPen);
  p.setBrush(hues);
  p.drawEllipse(centre, radius, radius);
  QRadialGradient hub(centre, radius);
  hub.setColorAt(0.0, QColor(255, 255, 255, 255));
  hub.setColorAt(0.25, QColor(255, 255, 255, 230));
  hub.setColorAt(0.7, QColor(255, 255, 255, 0));
  p.setBrush(hub);
  p.drawEllipse(centre, radius, radius);
}

}  // namespace

QImage Logo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient sky(0, 0, width, height);
  sky.setColorAt(0, QColor(22, 40, 96));
  sky.setColorAt(1, QColor(18, 110, 140));
  p.fillRect(image.rect(), sky);

  // A band of the spectrum along the foot, as on a swatch card.
  const int band = height / 10;
  const int swatches = 12;
  for (int i = 0; i < swatches; ++i) {
    const QRectF r(width * i / double(swatches), height - band, width / double(swatches) + 1,
                   band);
    p.fillRect(r, QColor::fromHsvF(static_cast<float>(i) / swatches, 0.85f, 0.95f));
  }

  const double radius = height * 0.28;
  const QPointF centre(radius + width * 0.07, (height - band) / 2.0);
  p.setPen(QPen(QColor(255, 255, 255, 180), 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius + 2, radius + 2);
  ColourWheel(p, centre, radius);

  QFont font("Liberation Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(static_cast<int>(height * 0.22));
  const QRectF text_box(centre.x() + radius + width * 0.05, 0,
                        width - (centre.x() + radius + width * 0.05) - width * 0.04,
                        height - band);
  QPainterPath name;
  name.addText(0, 0, font, kName);
  // Scale the name into its box whatever the font's exact metrics.
  const QRectF bounds = name.boundingRect();
  const double scale = std::min(text_box.width() / bounds.width(), 1.4);
  QTransform place;
  place.translate(text_box.left(), text_box.center().y() + bounds.height() * scale / 2);
  place.scale(scale, scale);
  place.translate(-bounds.left(), -bounds.bottom());
  const QPainterPath placed = place.map(name);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawPath(placed.translated(2, 3));
  QLinearGradient letters(0, placed.boundingRect().top(), 0, placed.boundingRect().bottom());
  letters.setColorAt(0, QColor(255, 255, 255));
  letters.setColorAt(1, QColor(205, 230, 245));
  p.setBrush(letters);
  p.drawPath(placed);
  return image;
}

QImage FavoriteIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QLinearGradient tile(0, 0, s, s);
  tile.setColorAt(0, QColor(22, 40, 96));
  tile.setColorAt(1, QColor(18, 110, 140));
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
  ColourWheel(p, QPointF(s / 2, s / 2), s * 0.36);
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace pictures
