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
  const rt::StatusOr<gdi::HBITMAP> r = gdi::ReadBmp(std::span<const uint8_t>(data, size));
  if (r.ok() != (r.value_or(0) != 0) || r.ok() != r.status().ok()) std::abort();
  if (r.ok()) {
    const rt::StatusOr<gdi::HBITMAP> again = gdi::ReadBmp(gdi::EncodeBmp(r.value(), 32));
    if (!again.ok() || !SamePixels(r.value(), again.value())) std::abort();
    gdi::DeleteObject(again.value());
    gdi::DeleteObject(r.value());
  }
  if (gdi::LiveObjectCount() != live) std::abort();  // a refused picture leaves no object
  return 0;
}
