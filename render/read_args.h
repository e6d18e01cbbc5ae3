#pragma once
// How the painters read their arguments: numbers as 32-bit integers truncated toward zero,
// a missing or nil element as 0; and where they may paint in place. For the painters' own
// files only.
#include <cstddef>
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/runtime/num.h"
#include "render/band.h"

namespace render::internal {

inline int32_t Element(const Values& v, size_t i) {
  return i < v.size() && v[i] ? rt::ToInt32(*v[i]) : 0;
}

// {nTop, nLeft, nBottom, nRight} into a RECT.
inline gdi::RECT ReadRect(const Values& a) {
  return gdi::RECT{Element(a, 1), Element(a, 0), Element(a, 3), Element(a, 2)};
}

inline gdi::COLORREF ReadColor(double c) { return static_cast<uint32_t>(rt::ToInt32(c)); }

// Copying the area out, painting the copy and laying it back with a pattern brush changes
// only the painted pixels when the area and the pattern both start at the origin (every
// caller): then a painter paints in place, cut to the bitmap as the fill would be.
inline bool PaintsInPlace(gdi::HDC hDC, const gdi::RECT& rect) {
  gdi::POINT org;
  return rect.left == 0 && rect.top == 0 && gdi::GetBrushOrgEx(hDC, &org) && org.x == 0 &&
         org.y == 0;
}

}  // namespace render::internal
