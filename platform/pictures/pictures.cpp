#include "platform/pictures/pictures.h"

#include "platform/runtime/files.h"

namespace tk {
namespace {

// A memory DC with a bitmap selected for the length of one call.
class SelectedBitmap {
 public:
  explicit SelectedBitmap(gdi::HBITMAP bitmap)
      : dc_(gdi::CreateCompatibleDC(0)), old_(gdi::SelectObject(dc_, bitmap)) {}
  ~SelectedBitmap() {
    if (old_) gdi::SelectObject(dc_, old_);
    gdi::DeleteDC(dc_);
  }
  SelectedBitmap(const SelectedBitmap&) = delete;
  SelectedBitmap& operator=(const SelectedBitmap&) = delete;
  bool ok() const { return old_ != 0; }
  gdi::HDC dc() const { return dc_; }

 private:
  gdi::HDC dc_;
  gdi::HGDIOBJ old_;
};

gdi::HBITMAP Stretched(gdi::HBITMAP source, int w, int h, int mode) {
  const Size size = BitmapSize(source);
  if (size.width <= 0 || size.height <= 0 || w <= 0 || h <= 0) return 0;
  gdi::HBITMAP copy = gdi::CreateBitmap(w, h, 1, 32, nullptr);
  if (!copy) return 0;
  SelectedBitmap from(source);
  SelectedBitmap to(copy);
  if (!from.ok() || !to.ok()) {
    gdi::DeleteObject(copy);
    return 0;
  }
  gdi::SetStretchBltMode(to.dc(), mode);
  gdi::StretchBlt(to.dc(), 0, 0, w, h, from.dc(), 0, 0, size.width, size.height, gdi::SRCCOPY);
  return copy;
}

}  // namespace

void FILLRECT(gdi::HDC hDC, const Rect& rect, gdi::HBRUSH hBrush) {
  if (hBrush == 0) return;
  const gdi::RECT r{rect.left, rect.top, rect.right, rect.bottom};
  gdi::FillRect(hDC, &r, hBrush);
}

void FillSolid(gdi::HDC hDC, const Rect& rect, gdi::COLORREF c) {
  const gdi::HBRUSH brush = gdi::CreateSolidBrush(c);
  FILLRECT(hDC, rect, brush);
  gdi::DeleteObject(brush);
}

int64_t GETPIXEL(gdi::HDC hDC, int x, int y) {
  const gdi::COLORREF c = gdi::GetPixel(hDC, x, y);
  return c == gdi::CLR_INVALID ? -1 : static_cast<int64_t>(c);
}

gdi::HBITMAP READBITMAP(gdi::HDC /*hDC*/, const std::string& path) { return ReadBitmapFile(path).value_or(0); }

rt::StatusOr<gdi::HBITMAP> ReadBitmapFile(const std::string& path) {
  return gdi::LoadBmpFile(rt::ResolvePath(path).string());
}

Size BitmapSize(gdi::HBITMAP hBitmap) {
  gdi::BITMAP bm;
  if (gdi::GetObject(hBitmap, sizeof bm, &bm) == 0) return {};
  return {bm.bmWidth, bm.bmHeight};
}

bool HASALPHA(gdi::HBITMAP hBitmap) {
  const gdi::HDC screen = gdi::GetDC(0);
  const int depth = gdi::GetDeviceCaps(screen, gdi::BITSPIXEL);
  gdi::ReleaseDC(0, screen);
  if (depth != 32) return false;
  const gdi::PixelView v = gdi::GetBitmapPixels(hBitmap);
  for (int y = 0; y < v.height; ++y) {
    const uint32_t* row = v.Row(y);
    for (int x = 0; x < v.width; ++x) {
      if (row[x] >> 24) return true;
    }
  }
  return false;
}

gdi::HBITMAP RESIZEIMG(gdi::HBITMAP hBitmap, int w, int h) {
  return Stretched(hBitmap, w, h, gdi::COLORONCOLOR);
}

gdi::HBITMAP RESIZEBMP(gdi::HBITMAP hBitmap, int w, int h, bool lSmooth) {
  return Stretched(hBitmap, w, h, lSmooth ? gdi::HALFTONE : gdi::COLORONCOLOR);
}

void PALBMPDRAW(gdi::HDC hDC, int x, int y, gdi::HBITMAP hBitmap, uint32_t /*hPalette*/, int w,
                int h) {
  const Size size = BitmapSize(hBitmap);
  if (size.width <= 0 || size.height <= 0) return;
  SelectedBitmap from(hBitmap);
  if (!from.ok()) return;
  if (w == 0 || h == 0 || (w == size.width && h == size.height)) {
    gdi::BitBlt(hDC, x, y, size.width, size.height, from.dc(), 0, 0, gdi::SRCCOPY);
    return;
  }
  const int old_mode = gdi::SetStretchBltMode(hDC, gdi::COLORONCOLOR);
  gdi::StretchBlt(hDC, x, y, w, h, from.dc(), 0, 0, size.width, size.height, gdi::SRCCOPY);
  gdi::SetStretchBltMode(hDC, old_mode);
}

void ABPAINT(gdi::HDC hDC, int x, int y, gdi::HBITMAP hBitmap, int nAlpha) {
  const Size size = BitmapSize(hBitmap);
  if (size.width <= 0 || size.height <= 0) return;
  SelectedBitmap from(hBitmap);
  if (!from.ok()) return;
  gdi::BLENDFUNCTION blend;
  blend.SourceConstantAlpha = static_cast<uint8_t>(nAlpha < 0 ? 0 : nAlpha > 255 ? 255 : nAlpha);
  blend.AlphaFormat = gdi::AC_SRC_ALPHA;
  gdi::AlphaBlend(hDC, x, y, size.width, size.height, from.dc(), 0, 0, size.width, size.height,
                  blend);
}

}  // namespace tk
