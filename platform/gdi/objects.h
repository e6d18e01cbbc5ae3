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

// The handle table: a vector indexed by the low bits of a handle, whose high bits hold the
// slot's generation, so a handle kept after its object was deleted is refused.
constexpr uint32_t kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

struct Slot {
  uint32_t generation = 1;  // never 0, so no handle is 0
  std::variant<std::monostate, DcObj, BitmapObj, BrushObj> object;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
  size_t live = 0;
};

extern constinit Table g_table;

// Lookups give nullptr for 0, a stale handle or another kind. A pointer is good only until
// the next object is made.
template <typename Obj>
inline Obj* Find(HGDIOBJ h) {
  const uint32_t index = h & kIndexMask;
  if (index >= g_table.slots.size()) return nullptr;
  Slot& s = g_table.slots[index];
  if (s.generation != h >> kIndexBits) return nullptr;
  return std::get_if<Obj>(&s.object);
}
inline BitmapObj* FindBitmap(HGDIOBJ h) { return Find<BitmapObj>(h); }
inline BrushObj* FindBrush(HGDIOBJ h) { return Find<BrushObj>(h); }
inline DcObj* FindDc(HGDIOBJ h) { return Find<DcObj>(h); }

HGDIOBJ AddBitmap(BitmapObj&& b);
HGDIOBJ AddBrush(BrushObj&& b);
HGDIOBJ AddDc(DcObj&& d);
void Remove(HGDIOBJ h);

// A new bitmap of w x h (black), or 0 when the size is out of range or memory runs out.
HBITMAP NewBitmap(int w, int h, bool bottom_up_dib = false);

// Fills the part of rect inside v with brush b, a pattern laid from org.
void FillClipped(const PixelView& v, RECT rect, const BrushObj& b, POINT org);

// The surface a DC draws on: an empty view when it has none.
PixelView Surface(HDC dc);
PixelView SurfaceOf(const DcObj& dc);

}  // namespace gdi::internal
