#include "resources/favorite_icon.h"

#include <QImage>
#include <QPixmap>

#include "resources/favorite_icon_data.h"

namespace res {

QIcon FavoriteIcon() {
  QIcon icon;
  for (int i = 0; i < kFavoriteIconImageCount; ++i) {
    const FavoriteIconImage& image = kFavoriteIconImages[i];
    QImage decoded;
    if (decoded.loadFromData(image.png, static_cast<int>(image.length), "PNG"))
      icon.addPixmap(QPixmap::fromImage(decoded));
  }
  return icon;
}

}  // namespace res
