#pragma once
// Writes pictures as the programs read them: uncompressed 24-bit BMP, or 32-bit with alpha,
// rows from the bottom.
#include <QImage>
#include <QString>

namespace pictures {

// False when the file cannot be written whole.
bool WriteBmp24(const QImage& image, const QString& path);
// 32-bit BMP whose fourth byte is the alpha channel, colours premultiplied by it (as an
// alpha blend of the picture takes them), rows from the bottom.
bool WriteBmp32(const QImage& image, const QString& path);

}  // namespace pictures
