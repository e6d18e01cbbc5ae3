#include "resources/favorite_icon.h"

#include <QImage>
#include <QPixmap>

#include "resources/favorite_icon_data.h"

namespace res {

QIcon FavoriteIcon() {
  QIcon icon;
  for (int i = 0; i < kFavoriteIconImageCount; ++i) {
    const FavoriteIconImage& image = kFavoriteIconImages[i];
    // The pixels stay where the program holds them; the pixmap takes its own copy.
    const QImage pixels(reinterpret_cast<const uchar*>(image.argb), image.size, image.size,
                        QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(pixels));
  }
  return icon;
}

}  // namespace res
