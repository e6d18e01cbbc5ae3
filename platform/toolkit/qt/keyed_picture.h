#pragma once
// A picture without an alpha channel as the toolkit draws it on a face: its top-left pixel's
// colour is transparent.
#include <QImage>

#include "platform/gdi/gdi.h"

namespace tk {

QImage KeyedPicture(gdi::HBITMAP hBitmap);

}  // namespace tk
