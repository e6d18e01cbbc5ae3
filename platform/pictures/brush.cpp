#include "platform/pictures/brush.h"

#include <cassert>

#include "platform/runtime/files.h"

namespace tk {

TBrush* TBrush::Solid(gdi::COLORREF nColor) {
  return new TBrush(gdi::CreateSolidBrush(nColor & 0xFFFFFF), 0);
}

TBrush* TBrush::FromFile(const std::string& cBmpFile) {
  return new TBrush(gdi::LoadPatternBrush(rt::ResolvePath(cBmpFile).string()), 0);
}

TBrush* TBrush::FromBitmap(gdi::HBITMAP hBitmap) {
  return new TBrush(gdi::CreatePatternBrush(hBitmap), hBitmap);
}

TBrush* TBrush::FromHandle(gdi::HBRUSH hBrush) { return new TBrush(hBrush, 0); }

TBrush* TBrush::AddRef() {
  assert(count_ > 0 && "a brush is taken after its last End");
  ++count_;
  return this;
}

void TBrush::End() {
  assert(count_ > 0 && "a brush is ended more often than it was taken");
  if (--count_ == 0) delete this;
}

TBrush::~TBrush() {
  // DeleteObject leaves the stock brushes alone.
  if (hBrush_) gdi::DeleteObject(hBrush_);
  if (hBitmap_) gdi::DeleteObject(hBitmap_);
}

}  // namespace tk
