#pragma once
// FILOADIMG: a picture file of any format into a bitmap of our raster. BMP files are read by
// our own reader; other formats (the JPEG of a stretched background) go through Qt's image
// readers in place of the platform's external library.
#include <string>

#include "platform/gdi/gdi.h"

namespace tk {

// A new bitmap the caller owns, or 0 when the file cannot be read as a picture. Pictures with
// transparency keep it as premultiplied alpha in the fourth byte; others leave that byte 0.
gdi::HBITMAP FILOADIMG(const std::string& cFile);
// The same read, with why it gave no bitmap. The file is read once, as the BMP reader opens
// it (a folder or pipe is never opened to block); Qt decodes the bytes read.
rt::StatusOr<gdi::HBITMAP> LoadImageFile(const std::string& cFile);

}  // namespace tk
