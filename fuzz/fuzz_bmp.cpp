// BMP pictures: any bytes give a bitmap or an error, and a bitmap read survives a 32-bit
// round trip through the writer unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/gdi/gdi.h"

namespace {

bool SamePixels(gdi::HBITMAP a, gdi::HBITMAP b) {
  const gdi::PixelView va = gdi::GetBitmapPixels(a);
  const gdi::PixelView vb = gdi::GetBitmapPixels(b);
  if (va.width != vb.width || va.height != vb.height) return false;
  for (int y = 0; y < va.height; ++y)
    if (std::memcmp(va.Row(y), vb.Row(y), size_t(va.width) * 4) != 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t live = gdi::LiveObjectCount();
  const gdi::BmpResult r = gdi::ReadBmp(std::span<const uint8_t>(data, size));
  if ((r.bitmap != 0) != (r.error == gdi::BmpError::None)) std::abort();
  if (r.bitmap) {
    const gdi::BmpResult again = gdi::ReadBmp(gdi::EncodeBmp(r.bitmap, 32));
    if (again.error != gdi::BmpError::None || !SamePixels(r.bitmap, again.bitmap)) std::abort();
    gdi::DeleteObject(again.bitmap);
    gdi::DeleteObject(r.bitmap);
  }
  if (gdi::LiveObjectCount() != live) std::abort();  // a refused picture leaves no object
  return 0;
}
