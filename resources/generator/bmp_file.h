#pragma once
// Writes pictures as the programs read them: uncompressed 24-bit BMP, rows from the bottom.
#include <QImage>
#include <QString>

namespace pictures {

// False when the file cannot be written whole.
bool WriteBmp24(const QImage& image, const QString& path);

}  // namespace pictures
