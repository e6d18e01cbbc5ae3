#pragma once
// How the painters read their arguments: numbers as 32-bit integers truncated toward zero,
// a missing or nil element as 0. For the painters' own files only.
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

}  // namespace render::internal
