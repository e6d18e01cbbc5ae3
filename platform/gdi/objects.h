#pragma once
// The objects behind the handles, for the raster's own files only.
#include <cstdint>
#include <variant>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::internal {

struct BitmapObj {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> store;
  uint8_t* row0 = nullptr;  // the top row
  ptrdiff_t stride = 0;
  HDC selected_in = 0;
  bool dib = false;
  bool stock = false;
  PixelView View() { return PixelView{row0, width, height, stride}; }
};

struct BrushObj {
  bool pattern = false;
  bool null = false;
  bool stock = false;
  COLORREF color = 0;
  uint32_t pixel = 0;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pat;  // width * height, rows from the top
};

struct DcObj {
  HBITMAP bitmap = 0;
  HBRUSH brush = 0;
  POINT brush_org;
  int stretch_mode = BLACKONWHITE;
  bool screen = false;
};

// Lookups give nullptr for 0, a stale handle or another kind.
BitmapObj* FindBitmap(HGDIOBJ h);
BrushObj* FindBrush(HGDIOBJ h);
DcObj* FindDc(HGDIOBJ h);

HGDIOBJ AddBitmap(BitmapObj&& b);
HGDIOBJ AddBrush(BrushObj&& b);
HGDIOBJ AddDc(DcObj&& d);
void Remove(HGDIOBJ h);

// A new bitmap of w x h (black), or 0 when the size is out of range.
HBITMAP NewBitmap(int w, int h, bool bottom_up_dib = false);

// Fills the part of rect inside v with brush b, a pattern laid from org.
void FillClipped(const PixelView& v, RECT rect, const BrushObj& b, POINT org);

// The surface a DC draws on: an empty view when it has none.
PixelView Surface(HDC dc);

}  // namespace gdi::internal
