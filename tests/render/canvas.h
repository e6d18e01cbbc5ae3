#pragma once
// The raster tests' canvas, and a count of live objects for leak checks.
#include "platform/gdi/gdi.h"
#include "tests/gdi/canvas.h"

namespace render::testing {

using Canvas = gdi::testing::Canvas;

// Objects in the raster's table, the stock ones made first so they never count as a leak.
inline size_t LiveObjects() {
  gdi::GetStockObject(gdi::WHITE_BRUSH);
  return gdi::LiveObjectCount();
}

}  // namespace render::testing
