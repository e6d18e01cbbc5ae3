// Creating, selecting and deleting brushes, bitmaps and device contexts.
#include <cstring>
#include <new>

#include "platform/gdi/objects.h"

namespace gdi {
using namespace internal;

namespace {

struct Stock {
  HBRUSH white = 0, black = 0, null = 0;
  HBITMAP bitmap = 0;  // the 1 x 1 bitmap a new memory DC starts with
  HDC screen = 0;
};

HBRUSH MakeSolid(COLORREF color, bool stock, bool null) {
  BrushObj b;
  b.color = color & 0x00FFFFFF;
  b.pixel = PixelOf(b.color);
  b.stock = stock;
  b.null = null;
  return AddBrush(std::move(b));
}

Stock& Stocks() {
  static Stock s = [] {
    Stock st;
    st.white = MakeSolid(RGB(255, 255, 255), true, false);
    st.black = MakeSolid(0, true, false);
    st.null = MakeSolid(0, true, true);
    st.bitmap = internal::NewBitmap(1, 1);
    FindBitmap(st.bitmap)->stock = true;
    DcObj screen;
    screen.screen = true;
    screen.brush = st.white;
    st.screen = AddDc(std::move(screen));
    return st;
  }();
  return s;
}

bool ValidDcOrNone(HDC dc) { return dc == 0 || FindDc(dc) != nullptr; }

}  // namespace

namespace internal {

HBITMAP NewBitmap(int w, int h, bool bottom_up_dib, bool clear) {
  if (w <= 0 || h <= 0 || int64_t{w} * h > kMaxPixels) return 0;
  BitmapObj b;
  b.width = w;
  b.height = h;
  b.bottom_up = bottom_up_dib;
  // Out of memory is a refused bitmap, as the platform's calls report it.
  try {
    b.store = std::make_shared<Pixels>();
    if (clear) {
      b.store->assign(static_cast<size_t>(w) * h, 0u);
      b.zero_byte3 = true;
    } else {
      b.store->resize(static_cast<size_t>(w) * h);
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return AddBitmap(std::move(b));
}

PixelView BitmapObj::ReadView() const {
  uint8_t* base = reinterpret_cast<uint8_t*>(store->data());
  const ptrdiff_t row = ptrdiff_t{width} * 4;
  return bottom_up ? PixelView{base + (height - 1) * row, width, height, -row}
                   : PixelView{base, width, height, row};
}

PixelView BitmapObj::View() {
  if (store.use_count() > 1) {
    try {
      store = std::make_shared<Pixels>(*store);
    } catch (const std::bad_alloc&) {
      return PixelView{};
    }
  }
  return ReadView();
}

void Wrote(HDC dc, bool zero_byte3) {
  const DcObj* d = FindDc(dc);
  if (BitmapObj* b = d ? FindBitmap(d->bitmap) : nullptr; b && !zero_byte3) b->zero_byte3 = false;
}

bool ZeroByte3(HDC dc) {
  const DcObj* d = FindDc(dc);
  const BitmapObj* b = d ? FindBitmap(d->bitmap) : nullptr;
  return b && b->zero_byte3;
}

PixelView Surface(HDC dc) {
  DcObj* d = FindDc(dc);
  return d ? SurfaceOf(*d) : PixelView{};
}

PixelView SurfaceOf(const DcObj& d) {
  BitmapObj* b = FindBitmap(d.bitmap);
  // The stock bitmap of a fresh memory DC is shared by all of them: nothing draws on it.
  return b && !b->stock ? b->View() : PixelView{};
}

PixelView ReadSurface(HDC dc) {
  const DcObj* d = FindDc(dc);
  const BitmapObj* b = d ? FindBitmap(d->bitmap) : nullptr;
  return b && !b->stock ? b->ReadView() : PixelView{};
}

}  // namespace internal

HBRUSH CreateSolidBrush(COLORREF color) {
  Stocks();
  return MakeSolid(color, false, false);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  Stocks();
  BitmapObj* b = FindBitmap(bitmap);
  if (!b) return 0;
  BrushObj brush;
  brush.pattern = true;
  brush.width = b->width;
  brush.height = b->height;
  brush.zero_byte3 = b->zero_byte3;
  if (!b->dib) {
    // The pattern is the bitmap's own pixels until the bitmap is drawn on again.
    brush.pat = b->store;
    return AddBrush(std::move(brush));
  }
  // A section's pixels are written through the pointer it gave out, and its rows may run from
  // the bottom: the brush takes a copy, rows from the top.
  try {
    auto pat = std::make_shared<Pixels>(static_cast<size_t>(b->width) * b->height);
    const PixelView v = b->ReadView();
    for (int y = 0; y < v.height; ++y)
      std::memcpy(pat->data() + static_cast<size_t>(y) * v.width, v.Row(y), size_t(v.width) * 4);
    brush.pat = std::move(pat);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return AddBrush(std::move(brush));
}

HBRUSH CreatePatternBrushAndDelete(HBITMAP bitmap) {
  BitmapObj* b = FindBitmap(bitmap);
  if (!b || b->stock || b->selected_in != 0) return 0;
  if (b->bottom_up) {  // rows need turning
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);
    return brush;
  }
  BrushObj brush;
  brush.pattern = true;
  brush.width = b->width;
  brush.height = b->height;
  brush.zero_byte3 = b->zero_byte3;
  brush.pat = std::move(b->store);
  Remove(bitmap);
  return AddBrush(std::move(brush));
}

HGDIOBJ GetStockObject(int kind) {
  Stock& s = Stocks();
  switch (kind) {
    case WHITE_BRUSH: return s.white;
    case BLACK_BRUSH: return s.black;
    case NULL_BRUSH: return s.null;
    default: return 0;
  }
}

HBITMAP CreateBitmap(int w, int h, unsigned planes, unsigned bits_per_pixel, const void* bits) {
  Stocks();
  if (planes != 1 || bits_per_pixel != 32) return 0;
  HBITMAP hb = NewBitmap(w, h, false, bits == nullptr);
  if (hb && bits) {
    BitmapObj* b = FindBitmap(hb);
    std::memcpy(b->store->data(), bits, b->store->size() * 4);
  }
  return hb;
}

HBITMAP CreateBitmapPainted(int w, int h, const std::function<void(const PixelView&)>& paint) {
  Stocks();
  const HBITMAP hb = NewBitmap(w, h, false, false);
  if (hb) paint(FindBitmap(hb)->View());
  return hb;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int w, int h) {
  Stocks();
  if (!ValidDcOrNone(dc)) return 0;
  return NewBitmap(w, h);
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFOHEADER* info, uint32_t usage, void** bits) {
  Stocks();
  if (bits) *bits = nullptr;
  if (!info || !ValidDcOrNone(dc) || usage != DIB_RGB_COLORS) return 0;
  if (info->biSize < sizeof(BITMAPINFOHEADER) || info->biPlanes != 1 ||
      info->biBitCount != 32 || info->biCompression != BI_RGB)
    return 0;
  if (info->biHeight == INT32_MIN) return 0;
  int h = info->biHeight < 0 ? -info->biHeight : info->biHeight;
  HBITMAP hb = NewBitmap(info->biWidth, h, info->biHeight > 0);
  if (!hb) return 0;
  BitmapObj* b = FindBitmap(hb);
  b->dib = true;
  b->zero_byte3 = false;  // written through the pointer, unseen
  if (bits) *bits = b->store->data();
  return hb;
}

HDC CreateCompatibleDC(HDC dc) {
  Stock& s = Stocks();
  if (!ValidDcOrNone(dc)) return 0;
  DcObj d;
  d.bitmap = s.bitmap;
  d.brush = s.white;
  return AddDc(std::move(d));
}

HDC GetDC(uint32_t window) {
  (void)window;  // every window draws through the toolkit; this is the screen's format
  return Stocks().screen;
}

int ReleaseDC(uint32_t window, HDC dc) {
  (void)window;
  return dc == Stocks().screen ? 1 : 0;
}

BOOL DeleteDC(HDC dc) {
  Stocks();
  DcObj* d = FindDc(dc);
  if (!d || d->screen) return 0;
  if (BitmapObj* b = FindBitmap(d->bitmap); b && b->selected_in == dc) b->selected_in = 0;
  Remove(dc);
  return 1;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DcObj* d = FindDc(dc);
  if (!d) return 0;
  if (BrushObj* br = FindBrush(object)) {
    (void)br;
    HBRUSH old = d->brush;
    d->brush = object;
    return old;
  }
  BitmapObj* b = FindBitmap(object);
  if (!b || d->screen) return 0;
  if (d->bitmap == object) return object;
  if (!b->stock && b->selected_in != 0) return 0;
  HBITMAP old = d->bitmap;
  if (BitmapObj* ob = FindBitmap(old); ob && !ob->stock) ob->selected_in = 0;
  if (!b->stock) b->selected_in = dc;
  d->bitmap = object;
  return old;
}

HGDIOBJ GetCurrentObject(HDC dc, uint32_t kind) {
  DcObj* d = FindDc(dc);
  if (!d) return 0;
  if (kind == OBJ_BITMAP) return d->bitmap;
  if (kind == OBJ_BRUSH) return d->brush;
  return 0;
}

int GetDeviceCaps(HDC dc, int index) {
  if (!FindDc(dc)) return 0;
  if (index == BITSPIXEL) return 32;
  if (index == PLANES) return 1;
  return 0;
}

BOOL DeleteObject(HGDIOBJ object) {
  if (BrushObj* br = FindBrush(object)) {
    if (!br->stock) Remove(object);
    return 1;
  }
  if (BitmapObj* b = FindBitmap(object)) {
    if (b->stock) return 1;
    if (b->selected_in != 0 && FindDc(b->selected_in)) return 0;
    Remove(object);
    return 1;
  }
  return 0;
}

uint32_t GetObjectType(HGDIOBJ object) {
  if (FindBrush(object)) return OBJ_BRUSH;
  if (FindBitmap(object)) return OBJ_BITMAP;
  if (DcObj* d = FindDc(object)) return d->screen ? OBJ_DC : OBJ_MEMDC;
  return 0;
}

int GetObject(HGDIOBJ object, int size, void* out) {
  BitmapObj* b = FindBitmap(object);
  if (!b || !out || size < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP bm;
  bm.bmWidth = b->width;
  bm.bmHeight = b->height;
  bm.bmWidthBytes = b->width * 4;
  bm.bmBits = b->dib ? b->store->data() : nullptr;
  std::memcpy(out, &bm, sizeof bm);
  return sizeof bm;
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) {
  DcObj* d = FindDc(dc);
  if (!d) return 0;
  if (old) *old = d->brush_org;
  d->brush_org = POINT{x, y};
  return 1;
}

BOOL GetBrushOrgEx(HDC dc, POINT* org) {
  DcObj* d = FindDc(dc);
  if (!d || !org) return 0;
  *org = d->brush_org;
  return 1;
}

int SetStretchBltMode(HDC dc, int mode) {
  DcObj* d = FindDc(dc);
  if (!d || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  int old = d->stretch_mode;
  d->stretch_mode = mode;
  return old;
}

PixelView GetBitmapPixels(HBITMAP bitmap) {
  BitmapObj* b = FindBitmap(bitmap);
  if (!b || b->stock) return PixelView{};
  b->zero_byte3 = false;  // whatever the caller writes
  return b->View();
}

PixelView GetDCPixels(HDC dc) {
  DcObj* d = FindDc(dc);
  return d ? GetBitmapPixels(d->bitmap) : PixelView{};
}

PixelView GetDCColourPixels(HDC dc, bool* zero_byte3) {
  if (zero_byte3) *zero_byte3 = ZeroByte3(dc);
  return Surface(dc);
}

PixelView GetBrushPattern(HBRUSH brush) {
  BrushObj* b = FindBrush(brush);
  if (!b || !b->pattern) return {};
  return PixelView{reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(b->pat->data())), b->width, b->height,
                   ptrdiff_t{b->width} * 4};
}

COLORREF GetBrushColor(HBRUSH brush) {
  BrushObj* b = FindBrush(brush);
  return b && !b->pattern && !b->null ? b->color : CLR_INVALID;
}

}  // namespace gdi
