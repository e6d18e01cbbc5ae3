// BMP files in. Every header field is checked before it is used: sizes are computed in 64 bits
// and every offset is tested against the end of the file, so a damaged file gives an error
// and never a read outside it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "platform/gdi/objects.h"

namespace gdi {
using namespace internal;

namespace {

constexpr uint64_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;   // the oldest header: 16-bit sizes, 3-byte palette
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kV3AlphaHeaderSize = 56;
constexpr uint32_t kCompressionJpeg = 4, kCompressionPng = 5;
// No picture in range needs more than 4 bytes a pixel (a row of one 32-bit pixel, or one RLE
// run and an end of line each), beside headers and palette: a longer file is not read in.
constexpr uint64_t kMaxFileBytes = 4 * uint64_t(kMaxPicturePixels) + (uint64_t{1} << 16);

class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> d) : d_(d) {}
  uint64_t size() const { return d_.size(); }
  bool Has(uint64_t at, uint64_t n) const { return at <= d_.size() && n <= d_.size() - at; }
  // Callers test Has first.
  uint8_t U8(uint64_t at) const { return d_[at]; }
  uint32_t U16(uint64_t at) const { return d_[at] | (uint32_t(d_[at + 1]) << 8); }
  uint32_t U32(uint64_t at) const { return U16(at) | (U16(at + 2) << 16); }
  int32_t I32(uint64_t at) const { return static_cast<int32_t>(U32(at)); }

 private:
  std::span<const uint8_t> d_;
};

// One colour mask: where its bits start and how many there are.
struct Mask {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  uint32_t Take(uint32_t v) const {
    if (max == 0) return 0;
    // 64 bits: a mask of more than 24 bits times 255 does not fit 32.
    uint64_t c = (v & mask) >> shift;
    return static_cast<uint32_t>((c * 255 + max / 2) / max);
  }
};

bool MakeMask(uint32_t m, int bits, Mask* out) {
  out->mask = m;
  if (m == 0) return true;
  if (bits < 32 && (m >> bits) != 0) return false;
  int shift = std::countr_zero(m);
  uint32_t run = m >> shift;
  if ((run & (run + 1)) != 0) return false;  // the bits must be contiguous
  out->shift = shift;
  out->max = run;
  return true;
}

struct Header {
  int64_t width = 0, height = 0;
  bool top_down = false;
  uint32_t bpp = 0, compression = BI_RGB;
  uint64_t pixels_at = 0, pixels_end = 0;
  std::vector<uint32_t> palette;  // raster pixel words
  Mask r, g, b, a;
  bool masks = false;
};

uint64_t RowStride(const Header& h) { return ((uint64_t(h.width) * h.bpp + 31) / 32) * 4; }

// Bytes the rows of an uncompressed picture take; the last row may lack its padding.
uint64_t RowsBytes(const Header& h) {
  return RowStride(h) * (h.height - 1) + (uint64_t(h.width) * h.bpp + 7) / 8;
}

rt::Status BadDepth() { return rt::Status::Damaged("a depth the compression does not take"); }
rt::Status RleCutShort() { return rt::Status::Truncated("the compressed pixels end early"); }

rt::Status ParseHeader(const Bytes& f, Header* h) {
  if (!f.Has(0, kFileHeaderSize + 4) || f.U8(0) != 'B' || f.U8(1) != 'M')
    return rt::Status::WrongFormat("no BMP signature");
  uint64_t off_bits = f.U32(10);
  uint32_t hsize = f.U32(14);
  if (hsize != kCoreHeaderSize && hsize < kInfoHeaderSize)
    return rt::Status::Unsupported("a header of " + std::to_string(hsize) + " bytes");
  if (!f.Has(kFileHeaderSize, hsize)) return rt::Status::Truncated("the header runs past the end");
  const uint64_t i = kFileHeaderSize;
  uint32_t planes, clr_used = 0;
  uint64_t size_image = 0;
  size_t entry = 4;
  if (hsize == kCoreHeaderSize) {
    h->width = f.U16(i + 4);
    h->height = f.U16(i + 6);
    planes = f.U16(i + 8);
    h->bpp = f.U16(i + 10);
    entry = 3;
  } else {
    h->width = f.I32(i + 4);
    int32_t hh = f.I32(i + 8);
    h->top_down = hh < 0;
    h->height = hh < 0 ? -int64_t{hh} : hh;
    planes = f.U16(i + 12);
    h->bpp = f.U16(i + 14);
    h->compression = f.U32(i + 16);
    size_image = f.U32(i + 20);
    clr_used = f.U32(i + 32);
  }
  if (planes != 1 || h->width <= 0 || h->height <= 0)
    return rt::Status::Damaged("no picture of that size or planes");
  if (h->width * h->height > kMaxPicturePixels) return rt::Status::TooLarge("more pixels than a picture may have");

  switch (h->compression) {
    case BI_RGB:
      if (h->bpp != 1 && h->bpp != 4 && h->bpp != 8 && h->bpp != 16 && h->bpp != 24 &&
          h->bpp != 32)
        return BadDepth();
      break;
    case BI_RLE8:
    case BI_RLE4:
      if (h->bpp != (h->compression == BI_RLE8 ? 8u : 4u) || h->top_down) return BadDepth();
      break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
      if (h->bpp != 16 && h->bpp != 32) return BadDepth();
      break;
    case kCompressionJpeg:
    case kCompressionPng:
      return rt::Status::Unsupported("a JPEG or PNG picture inside");
    default:
      return rt::Status::Damaged("no such compression");
  }

  uint64_t table_at = i + hsize;
  if (h->compression == BI_BITFIELDS || h->compression == BI_ALPHABITFIELDS) {
    bool alpha = h->compression == BI_ALPHABITFIELDS;
    uint64_t at = i + kInfoHeaderSize;
    // R, G, B, and an alpha mask where the compression or the header has one. They follow a
    // short header; a header of another size may still end before them.
    uint64_t n = alpha || hsize >= kV3AlphaHeaderSize ? 16 : 12;
    if (!f.Has(at, n)) return rt::Status::Truncated("the colour masks run past the end");
    if (hsize == kInfoHeaderSize) table_at += n;
    uint32_t am = n == 16 ? f.U32(at + 12) : 0;
    if (!MakeMask(f.U32(at), h->bpp, &h->r) || !MakeMask(f.U32(at + 4), h->bpp, &h->g) ||
        !MakeMask(f.U32(at + 8), h->bpp, &h->b) || !MakeMask(am, h->bpp, &h->a))
      return rt::Status::Damaged("a colour mask that is no run of bits");
    h->masks = true;
  } else if (h->bpp == 16) {
    MakeMask(0x7C00, 16, &h->r);
    MakeMask(0x03E0, 16, &h->g);
    MakeMask(0x001F, 16, &h->b);
    h->masks = true;
  }

  if (h->bpp <= 8) {
    uint64_t full = uint64_t{1} << h->bpp;
    uint64_t n = clr_used == 0 ? full : std::min<uint64_t>(clr_used, full);
    // Writers of the old header (and some others) leave out the entries no pixel uses: the
    // table ends where the pixels begin.
    if (off_bits >= table_at) n = std::min<uint64_t>(n, (off_bits - table_at) / entry);
    if (!f.Has(table_at, n * entry)) return rt::Status::Truncated("the palette runs past the end");
    h->palette.resize(n);
    for (uint64_t k = 0; k < n; ++k) {
      uint64_t at = table_at + k * entry;
      h->palette[k] = f.U8(at) | (uint32_t(f.U8(at + 1)) << 8) | (uint32_t(f.U8(at + 2)) << 16);
    }
  }

  if (off_bits < i + hsize || off_bits >= f.size())
    return rt::Status::Damaged("the pixels begin outside the file");
  h->pixels_at = off_bits;
  h->pixels_end = f.size();
  if (h->compression == BI_RLE8 || h->compression == BI_RLE4) {
    if (size_image != 0) h->pixels_end = std::min<uint64_t>(f.size(), off_bits + size_image);
  } else if (!f.Has(h->pixels_at, RowsBytes(*h))) {
    // Before the bitmap is made: a header's size costs nothing.
    return rt::Status::Truncated("the pixels run past the end");
  }
  return rt::Status::Ok();
}

uint32_t PaletteAt(const Header& h, uint32_t index) {
  return index < h.palette.size() ? h.palette[index] : 0;
}

// The header check has found every row inside the file.
void DecodeRows(const Bytes& f, const Header& h, const PixelView& v) {
  const uint64_t stride = RowStride(h);
  for (int64_t y = 0; y < h.height; ++y) {
    uint64_t at = h.pixels_at + stride * (h.top_down ? y : h.height - 1 - y);
    uint32_t* out = v.Row(static_cast<int>(y));
    for (int64_t x = 0; x < h.width; ++x) {
      uint32_t p;
      switch (h.bpp) {
        case 1: p = PaletteAt(h, (f.U8(at + x / 8) >> (7 - x % 8)) & 1); break;
        case 4: p = PaletteAt(h, (f.U8(at + x / 2) >> (x % 2 ? 0 : 4)) & 0xF); break;
        case 8: p = PaletteAt(h, f.U8(at + x)); break;
        case 24:
          p = f.U8(at + 3 * x) | (uint32_t(f.U8(at + 3 * x + 1)) << 8) |
              (uint32_t(f.U8(at + 3 * x + 2)) << 16);
          break;
        default: {
          uint32_t raw = h.bpp == 16 ? f.U16(at + 2 * x) : f.U32(at + 4 * x);
          if (!h.masks) {
            p = raw;  // plain 32 bits: B, G, R and the fourth byte as stored
          } else {
            p = h.b.Take(raw) | (h.g.Take(raw) << 8) | (h.r.Take(raw) << 16) |
                (h.a.Take(raw) << 24);
          }
        }
      }
      out[x] = p;
    }
  }
}

// RLE8 and RLE4: rows from the bottom; pixels the data skips stay black.
rt::Status DecodeRle(const Bytes& f, const Header& h, const PixelView& v) {
  const bool four = h.compression == BI_RLE4;
  uint64_t at = h.pixels_at;
  const uint64_t end = h.pixels_end;
  int64_t x = 0, y = 0;  // y counts from the bottom row
  auto put = [&](uint32_t index) {
    if (x < h.width && y < h.height)
      v.Row(static_cast<int>(h.height - 1 - y))[x] = PaletteAt(h, index);
    ++x;
  };
  while (true) {
    if (at + 2 > end) return RleCutShort();
    uint32_t count = f.U8(at), value = f.U8(at + 1);
    at += 2;
    if (count > 0) {
      for (uint32_t k = 0; k < count; ++k)
        put(four ? (k % 2 ? value & 0xF : value >> 4) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of picture
      return rt::Status::Ok();
    } else if (value == 2) {  // move right and up
      if (at + 2 > end) return RleCutShort();
      x += f.U8(at);
      y += f.U8(at + 1);
      at += 2;
    } else {  // value literal pixels, padded to a 16-bit boundary
      uint64_t bytes = four ? (value + 1) / 2 : value;
      uint64_t padded = (bytes + 1) & ~uint64_t{1};
      if (at + padded > end) return RleCutShort();
      for (uint32_t k = 0; k < value; ++k) {
        uint32_t byte = f.U8(at + (four ? k / 2 : k));
        put(four ? (k % 2 ? byte & 0xF : byte >> 4) : byte);
      }
      at += padded;
    }
    if (y >= h.height) return rt::Status::Ok();  // moved past the top: nothing more to draw
  }
}

rt::Status OpenError(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return rt::Status::NotFound(path + " does not exist");
    case EACCES:
    case EPERM:
      return rt::Status::AccessDenied(path + " may not be read");
    default:
      return rt::Status::IoError(path + ": " + std::strerror(error));
  }
}

rt::Status NotAFile(const std::string& path) { return rt::Status::NotAFile(path + " is not a file"); }

rt::Status ReadOpenFile(const std::string& path, int fd, std::vector<uint8_t>* bytes) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return OpenError(path, errno);
  if (!S_ISREG(st.st_mode)) return NotAFile(path);
  if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes)
    return rt::Status::TooLarge(path + " is longer than any picture in range");
  try {
    bytes->resize(static_cast<size_t>(st.st_size));
  } catch (const std::bad_alloc&) {
    return rt::Status::NoMemory("reading " + path);
  }
  size_t got = 0;
  while (got < bytes->size()) {
    const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return OpenError(path, errno);
    if (n == 0) break;  // cut short since the fstat: the reader finds what is missing
    got += static_cast<size_t>(n);
  }
  bytes->resize(got);
  return rt::Status::Ok();
}

}  // namespace

rt::StatusOr<HBITMAP> ReadBmp(std::span<const uint8_t> file) {
  Bytes f(file);
  Header h;
  try {  // the palette is the one allocation before the bitmap
    if (rt::Status e = ParseHeader(f, &h); !e) return e;
  } catch (const std::bad_alloc&) {
    return rt::Status::NoMemory("the palette");
  }
  HBITMAP hb = NewBitmap(static_cast<int>(h.width), static_cast<int>(h.height));
  // The size is in range: only memory refuses it.
  if (!hb) return rt::Status::NoMemory("a bitmap of " + std::to_string(h.width) + " x " + std::to_string(h.height));
  BitmapObj* b = FindBitmap(hb);
  b->zero_byte3 = false;  // a 32-bit picture brings its own
  PixelView v = b->View();
  rt::Status e = rt::Status::Ok();
  if (h.compression == BI_RLE8 || h.compression == BI_RLE4)
    e = DecodeRle(f, h, v);
  else
    DecodeRows(f, h, v);
  if (!e) {
    DeleteObject(hb);
    return e;
  }
  return hb;
}

rt::Status ReadPictureFile(const std::string& path, std::vector<uint8_t>* bytes) {
  // A folder, a pipe or a device is told by its name and never opened; should a pipe take the
  // file's place after that, O_NONBLOCK keeps it from blocking the open and fstat tells it.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return OpenError(path, errno);
  if (!S_ISREG(st.st_mode)) return NotAFile(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OpenError(path, errno);
  rt::Status e = ReadOpenFile(path, fd, bytes);
  ::close(fd);
  return e;
}

rt::StatusOr<HBITMAP> LoadBmpFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (rt::Status e = ReadPictureFile(path, &bytes); !e) return e;
  return ReadBmp(bytes);
}

HBRUSH LoadPatternBrush(const std::string& path) {
  const rt::StatusOr<HBITMAP> r = LoadBmpFile(path);
  if (!r) return 0;
  HBRUSH brush = CreatePatternBrush(r.value());
  DeleteObject(r.value());
  return brush;
}

}  // namespace gdi
