#pragma once
// The objects behind the handles, for the raster's own files only.
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::internal {

// Pixel memory of the raster's bitmaps and brushes. Large blocks of deleted objects are kept
// for the next object of the same size: the programs remake page and window backgrounds of the
// same sizes again and again, and memory given back to the system returns a page fault at a
// time. Single-threaded, like the raster.
void* TakePixelMemory(size_t bytes);
void GivePixelMemory(void* block, size_t bytes) noexcept;

// The allocator of pixel vectors: memory from the kept blocks, and elements made without
// clearing them, so memory written in full right after (a copy, a pattern) is not first
// filled with zeros.
template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(TakePixelMemory(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { GivePixelMemory(p, n * sizeof(T)); }
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const PixelAllocator<U>&) const noexcept {
    return true;
  }
};
using Pixels = std::vector<uint32_t, PixelAllocator<uint32_t>>;

struct BitmapObj {
  int width = 0;
  int height = 0;
  // Shared with the pattern brushes made from the bitmap until the bitmap is drawn on: a brush
  // made from a bitmap that is never drawn on again (a page or window background) costs no copy.
  std::shared_ptr<Pixels> store;
  bool bottom_up = false;  // a bottom-up DIB section
  HDC selected_in = 0;
  bool dib = false;
  bool stock = false;
  // Whether the fourth byte of every pixel is known to be 0: so for a bitmap made cleared, kept
  // by each drawing call that writes 0 there or copies from pixels known to hold 0 there, and
  // lost for good once the pixels are handed out to be written or come from given bytes.
  bool zero_byte3 = false;
  // The pixels to draw on: a store a brush shares is copied first, so the brush keeps the
  // pattern it was made with. Empty when that copy cannot be made.
  PixelView View();
  // The pixels to read.
  PixelView ReadView() const;
};

struct BrushObj {
  bool pattern = false;
  bool null = false;
  bool stock = false;
  COLORREF color = 0;
  uint32_t pixel = 0;
  int width = 0;
  int height = 0;
  std::shared_ptr<const Pixels> pat;  // width * height, rows from the top
  bool zero_byte3 = true;  // what a fill with it writes into the fourth bytes: 0, if known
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

// A new bitmap of w x h (black, or not cleared for a caller that writes every pixel next), or
// 0 when the size is out of range or memory runs out.
HBITMAP NewBitmap(int w, int h, bool bottom_up_dib = false, bool clear = true);

// Fills the part of rect inside v with brush b, a pattern laid from org.
void FillClipped(const PixelView& v, RECT rect, const BrushObj& b, POINT org);

// After a drawing call on dc: the fourth bytes it wrote are 0 (zero) or not known to be.
void Wrote(HDC dc, bool zero_byte3);
// Whether the bitmap selected into dc holds 0 in every fourth byte.
bool ZeroByte3(HDC dc);

// The surface a DC draws on: an empty view when it has none.
PixelView Surface(HDC dc);
PixelView SurfaceOf(const DcObj& dc);
// The surface a DC is read from (the source of a copy).
PixelView ReadSurface(HDC dc);

}  // namespace gdi::internal
