#pragma once
// The one rectangle of the layers above the raster: the painters, the toolkit's controls and the
// programs' windows pass it. The raster's own calls take gdi::RECT, in the Windows field order.

namespace tk {

// A rectangle as the system passes it: {top, left, bottom, right} in pixels.
struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

}  // namespace tk
