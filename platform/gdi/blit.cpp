// BitBlt, StretchBlt and AlphaBlend. Every copy is cut to both bitmaps: pixels outside the
// target are not written, pixels outside the source are not read.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/objects.h"

namespace gdi {
using namespace internal;

namespace {

int32_t Sat(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// A copy of the source pixels when source and target share memory, so rows never overlap.
struct SourceCopy {
  std::vector<uint32_t> store;
  PixelView Take(const PixelView& sv, const PixelView& dv) {
    if (sv.bits != dv.bits) return sv;
    store.resize(static_cast<size_t>(sv.width) * sv.height);
    for (int y = 0; y < sv.height; ++y)
      std::memcpy(&store[static_cast<size_t>(y) * sv.width], sv.Row(y), size_t(sv.width) * 4);
    return PixelView{reinterpret_cast<uint8_t*>(store.data()), sv.width, sv.height,
                     ptrdiff_t{sv.width} * 4};
  }
};

bool FillWithRop(HDC dst, int x, int y, int cx, int cy, uint32_t rop) {
  DcObj* d = FindDc(dst);
  if (!d) return false;
  PixelView v = Surface(dst);
  if (!v.bits) return true;
  RECT r{x, y, Sat(int64_t{x} + cx), Sat(int64_t{y} + cy)};
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  BrushObj solid;
  const BrushObj* b = &solid;
  if (rop == PATCOPY) {
    b = FindBrush(d->brush);
    if (!b) return true;
  } else {
    solid.pixel = rop == WHITENESS ? 0x00FFFFFF : 0;
  }
  FillClipped(v, r, *b, d->brush_org);
  Wrote(dst, !b->pattern || b->zero_byte3);
  return true;
}

// Source taps of one target pixel along one axis.
struct Tap {
  int index;
  double weight;
};

// For target offsets i of [0, dn) whose target coordinate d0 + i lies in [0, dlimit): the
// source coordinates (within [0, slimit)) and weights that make up pixel i.
struct Axis {
  int first = 0;  // first target offset inside the target
  std::vector<std::vector<Tap>> taps;
};

Axis MakeAxis(int64_t d0, int64_t dn, int dlimit, int64_t s0, int64_t sn, int slimit,
              bool flip, bool smooth) {
  Axis a;
  int64_t i0 = std::max<int64_t>(0, -d0);
  int64_t i1 = std::min<int64_t>(dn, dlimit - d0);
  if (i1 <= i0) return a;
  a.first = static_cast<int>(i0);
  a.taps.resize(static_cast<size_t>(i1 - i0));
  // Offsets j of the source rectangle that lie inside the source bitmap.
  auto abs_of = [&](int64_t j) { return s0 + (flip ? sn - 1 - j : j); };
  auto inside = [&](int64_t j) { int64_t s = abs_of(j); return s >= 0 && s < slimit; };
  for (int64_t i = i0; i < i1; ++i) {
    std::vector<Tap>& t = a.taps[static_cast<size_t>(i - i0)];
    if (!smooth) {
      // The source pixel under the target pixel's centre; 128 bits keep huge extents exact.
      int64_t j = static_cast<int64_t>((static_cast<__int128>(2 * i + 1) * sn) / (2 * dn));
      if (inside(j)) t.push_back({static_cast<int>(abs_of(j)), 1.0});
    } else if (sn > dn) {
      // Shrinking: the average of the source pixels the target pixel covers.
      double lo = static_cast<double>(i) * sn / dn, hi = static_cast<double>(i + 1) * sn / dn;
      int64_t jlo = static_cast<int64_t>(std::floor(lo));
      int64_t jhi = static_cast<int64_t>(std::ceil(hi));
      // Only source pixels inside the bitmap count; this also bounds the loop.
      int64_t vlo = flip ? s0 + sn - slimit : -s0, vhi = flip ? s0 + sn : slimit - s0;
      jlo = std::max(jlo, vlo);
      jhi = std::min(jhi, vhi);
      for (int64_t j = jlo; j < jhi; ++j) {
        double w = std::min<double>(hi, j + 1) - std::max<double>(lo, j);
        if (w > 0 && inside(j)) t.push_back({static_cast<int>(abs_of(j)), w});
      }
    } else {
      // Enlarging: linear between the two nearest source pixel centres.
      double c = (i + 0.5) * sn / dn - 0.5;
      double f0 = std::floor(c);
      double f = c - f0;
      int64_t j0 = std::clamp<int64_t>(static_cast<int64_t>(f0), 0, sn - 1);
      int64_t j1 = std::clamp<int64_t>(static_cast<int64_t>(f0) + 1, 0, sn - 1);
      if (inside(j0)) t.push_back({static_cast<int>(abs_of(j0)), 1.0 - f});
      if (inside(j1) && f > 0) t.push_back({static_cast<int>(abs_of(j1)), f});
    }
  }
  return a;
}

uint32_t Blend(const PixelView& sv, const std::vector<Tap>& ty, const std::vector<Tap>& tx,
               bool* ok) {
  if (ty.size() == 1 && tx.size() == 1) {
    *ok = true;
    return sv.Row(ty[0].index)[tx[0].index];
  }
  double acc[4] = {0, 0, 0, 0}, total = 0;
  for (const Tap& a : ty) {
    const uint32_t* row = sv.Row(a.index);
    for (const Tap& b : tx) {
      double w = a.weight * b.weight;
      uint32_t p = row[b.index];
      for (int c = 0; c < 4; ++c) acc[c] += w * ((p >> (8 * c)) & 0xFF);
      total += w;
    }
  }
  *ok = total > 0;
  if (!*ok) return 0;
  uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    long v = std::lround(acc[c] / total);
    out |= static_cast<uint32_t>(std::clamp<long>(v, 0, 255)) << (8 * c);
  }
  return out;
}

// Moves a negative extent's start so the extent is positive; true when it mirrored.
bool Normalise(int64_t& pos, int64_t& extent) {
  if (extent >= 0) return false;
  pos += extent;
  extent = -extent;
  return true;
}

uint32_t Div255(uint32_t v) { return (v + 127) / 255; }

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, uint32_t rop) {
  if (rop == PATCOPY || rop == BLACKNESS || rop == WHITENESS)
    return FillWithRop(dst, x, y, cx, cy, rop);
  if (rop != SRCCOPY || !FindDc(dst) || !FindDc(src)) return 0;
  PixelView dv = Surface(dst), sv0 = ReadSurface(src);
  if (!dv.bits || !sv0.bits || cx <= 0 || cy <= 0) return 1;
  int64_t dx = x, dy = y, sx = x1, sy = y1, w = cx, h = cy;
  auto cut = [](int64_t& a, int64_t& b, int64_t& n) {
    if (a < 0) { b -= a; n += a; a = 0; }
  };
  cut(dx, sx, w);
  cut(sx, dx, w);
  cut(dy, sy, h);
  cut(sy, dy, h);
  w = std::min({w, dv.width - dx, sv0.width - sx});
  h = std::min({h, dv.height - dy, sv0.height - sy});
  if (w <= 0 || h <= 0) return 1;
  Wrote(dst, ZeroByte3(src));
  SourceCopy copy;
  PixelView sv = copy.Take(sv0, dv);
  for (int64_t r = 0; r < h; ++r)
    std::memcpy(dv.Row(static_cast<int>(dy + r)) + dx, sv.Row(static_cast<int>(sy + r)) + sx,
                static_cast<size_t>(w) * 4);
  return 1;
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                uint32_t rop) {
  if (rop != SRCCOPY) return rop == PATCOPY || rop == BLACKNESS || rop == WHITENESS
                                 ? FillWithRop(dst, x, y, w, h, rop) : 0;
  DcObj* d = FindDc(dst);
  if (!d || !FindDc(src)) return 0;
  if (w == ws && h == hs && w > 0 && h > 0) return BitBlt(dst, x, y, w, h, src, xs, ys, SRCCOPY);
  PixelView dv = Surface(dst), sv0 = ReadSurface(src);
  if (!dv.bits || !sv0.bits || w == 0 || h == 0 || ws == 0 || hs == 0) return 1;
  int64_t dx = x, dy = y, dw = w, dh = h, sx = xs, sy = ys, sw = ws, sh = hs;
  bool fx = Normalise(dx, dw) != Normalise(sx, sw);
  bool fy = Normalise(dy, dh) != Normalise(sy, sh);
  bool smooth = d->stretch_mode == HALFTONE;
  Axis ax = MakeAxis(dx, dw, dv.width, sx, sw, sv0.width, fx, smooth);
  Axis ay = MakeAxis(dy, dh, dv.height, sy, sh, sv0.height, fy, smooth);
  Wrote(dst, ZeroByte3(src));  // an average of zeros is zero
  SourceCopy copy;
  PixelView sv = copy.Take(sv0, dv);
  for (size_t r = 0; r < ay.taps.size(); ++r) {
    if (ay.taps[r].empty()) continue;
    uint32_t* out = dv.Row(static_cast<int>(dy + ay.first + static_cast<int64_t>(r)));
    for (size_t c = 0; c < ax.taps.size(); ++c) {
      if (ax.taps[c].empty()) continue;
      bool ok = false;
      uint32_t p = Blend(sv, ay.taps[r], ax.taps[c], &ok);
      if (ok) out[dx + ax.first + static_cast<int64_t>(c)] = p;
    }
  }
  return 1;
}

BOOL AlphaBlend(HDC dst, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                BLENDFUNCTION blend) {
  if (!FindDc(dst) || !FindDc(src) || blend.BlendOp != AC_SRC_OVER) return 0;
  if (w <= 0 || h <= 0 || ws <= 0 || hs <= 0) return 0;
  PixelView dv = Surface(dst), sv0 = ReadSurface(src);
  if (!sv0.bits) return 0;
  if (xs < 0 || ys < 0 || int64_t{xs} + ws > sv0.width || int64_t{ys} + hs > sv0.height) return 0;
  if (!dv.bits) return 1;
  Axis ax = MakeAxis(x, w, dv.width, xs, ws, sv0.width, false, false);
  Axis ay = MakeAxis(y, h, dv.height, ys, hs, sv0.height, false, false);
  Wrote(dst, ZeroByte3(src));  // a blend of zeros is zero, whatever the alpha
  SourceCopy copy;
  PixelView sv = copy.Take(sv0, dv);
  const uint32_t sca = blend.SourceConstantAlpha;
  const bool per_pixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
  for (size_t r = 0; r < ay.taps.size(); ++r) {
    const uint32_t* in = sv.Row(ay.taps[r][0].index);
    uint32_t* out = dv.Row(static_cast<int>(y + ay.first + static_cast<int64_t>(r)));
    for (size_t c = 0; c < ax.taps.size(); ++c) {
      uint32_t s = in[ax.taps[c][0].index];
      uint32_t& o = out[x + ax.first + static_cast<int64_t>(c)];
      uint32_t result = 0;
      if (per_pixel) {
        // Premultiplied source: scale it by the constant alpha, then lay it over.
        uint32_t sa = Div255(((s >> 24) & 0xFF) * sca);
        for (int k = 0; k < 4; ++k) {
          uint32_t sc = k == 3 ? sa : Div255(((s >> (8 * k)) & 0xFF) * sca);
          uint32_t dc = (o >> (8 * k)) & 0xFF;
          uint32_t v = std::min<uint32_t>(255, sc + Div255(dc * (255 - sa)));
          result |= v << (8 * k);
        }
      } else {
        for (int k = 0; k < 4; ++k) {
          uint32_t sc = (s >> (8 * k)) & 0xFF, dc = (o >> (8 * k)) & 0xFF;
          result |= Div255(sc * sca + dc * (255 - sca)) << (8 * k);
        }
      }
      o = result;
    }
  }
  return 1;
}

}  // namespace gdi
