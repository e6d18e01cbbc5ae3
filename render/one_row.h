#pragma once
// A row to paint bands into before the rows of a target are copied from it. For the painters'
// own files only.
#include "platform/gdi/gdi.h"

namespace render::internal {

// A bitmap one row high, selected into a DC of its own, and the handles a band's lines may hold
// at once kept free beside it: with those to spare, a band paints the row as it would paint any
// row of a target that has them. Empty (dc 0) when the handles are not there.
class OneRow {
 public:
  explicit OneRow(int width) {
    dc_ = gdi::CreateCompatibleDC(0);
    bitmap_ = gdi::CreateCompatibleBitmap(dc_, width, 1);
    old_ = gdi::SelectObject(dc_, bitmap_);
    // A band holds a line's brush and the next one's.
    const gdi::HBRUSH spare[2] = {gdi::CreateSolidBrush(0), gdi::CreateSolidBrush(0)};
    const bool room = dc_ && bitmap_ && old_ && spare[0] && spare[1];
    for (const gdi::HBRUSH b : spare)
      if (b) gdi::DeleteObject(b);
    if (!room) Release();
  }
  ~OneRow() { Release(); }
  OneRow(const OneRow&) = delete;
  OneRow& operator=(const OneRow&) = delete;

  gdi::HDC dc() const { return dc_; }

 private:
  void Release() {
    if (old_) gdi::SelectObject(dc_, old_);
    if (bitmap_) gdi::DeleteObject(bitmap_);
    if (dc_) gdi::DeleteDC(dc_);
    dc_ = bitmap_ = old_ = 0;
  }
  gdi::HDC dc_ = 0;
  gdi::HBITMAP bitmap_ = 0;
  gdi::HGDIOBJ old_ = 0;
};

}  // namespace render::internal
