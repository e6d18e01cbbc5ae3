#pragma once
// Writes pictures as the programs read them: uncompressed BMP, rows from the bottom; 24 bits,
// or 32 with the alpha channel in the fourth byte (colours premultiplied, as AlphaBlend takes
// them, so a fully transparent pixel is all zero).
#include <QImage>
#include <QString>

namespace pictures {

// False when the file cannot be written whole.
bool WriteBmp(const QImage& image, const QString& path, bool lAlpha = false);

}  // namespace pictures
