#pragma once
// A software raster standing in for the Windows drawing calls the programs make. Objects live
// in one handle table and are passed around as 32-bit numbers (0 = none); a stale or wrong-kind
// handle is refused. Bitmaps hold 32 bits per pixel, rows from the top, bytes B, G, R, x.
// Every operation clips to its target: nothing is written outside a bitmap, and nothing is read
// outside one. Single-threaded, like the GUI thread that calls it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/status.h"

namespace gdi {

using HGDIOBJ = uint32_t;
using HDC = uint32_t;
using HBITMAP = uint32_t;
using HBRUSH = uint32_t;
using COLORREF = uint32_t;  // 0x00BBGGRR
using BOOL = int;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF c) { return c & 0xFF; }
constexpr uint8_t GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr uint8_t GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

struct RECT {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
struct POINT {
  int32_t x = 0, y = 0;
};

// Raster operations of BitBlt.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t PATCOPY = 0x00F00021;
constexpr uint32_t BLACKNESS = 0x00000042;
constexpr uint32_t WHITENESS = 0x00FF0062;

// Stretch modes.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Object kinds (GetObjectType, GetCurrentObject).
constexpr uint32_t OBJ_BRUSH = 2;
constexpr uint32_t OBJ_DC = 3;
constexpr uint32_t OBJ_BITMAP = 7;
constexpr uint32_t OBJ_MEMDC = 10;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;

// Device capabilities.
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;

// Bitmap header compressions.
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_ALPHABITFIELDS = 6;
constexpr uint32_t DIB_RGB_COLORS = 0;

struct BITMAPINFOHEADER {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // negative: rows stored from the top down
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 32;
  uint32_t biCompression = BI_RGB;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};

struct BITMAP {
  int32_t bmType = 0;
  int32_t bmWidth = 0;
  int32_t bmHeight = 0;
  int32_t bmWidthBytes = 0;
  uint16_t bmPlanes = 1;
  uint16_t bmBitsPixel = 32;
  void* bmBits = nullptr;  // set for DIB sections only, as Windows does
};

constexpr uint8_t AC_SRC_OVER = 0;
constexpr uint8_t AC_SRC_ALPHA = 1;
struct BLENDFUNCTION {
  uint8_t BlendOp = AC_SRC_OVER;
  uint8_t BlendFlags = 0;
  uint8_t SourceConstantAlpha = 255;
  uint8_t AlphaFormat = 0;  // AC_SRC_ALPHA: the source carries premultiplied per-pixel alpha
};

// Largest bitmap the raster makes: its byte size stays far below what a 64-bit size can hold
// and what one process can allocate.
constexpr int64_t kMaxPixels = int64_t{1} << 28;
// Largest picture a file may give: the programs show charts, logos and window backgrounds, and
// 2^25 pixels (128 MiB of bitmap) is more than an 8K screen holds.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 25;

struct PixelView;

// ---- Brushes ----
HBRUSH CreateSolidBrush(COLORREF color);
// The brush keeps the pixels as they are now, whatever is drawn on the bitmap afterwards; the
// bitmap may be deleted.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// CreatePatternBrush and then DeleteObject of the bitmap, without copying the pixels. A bitmap
// selected into a DC is refused (0) and stays.
HBRUSH CreatePatternBrushAndDelete(HBITMAP bitmap);
HGDIOBJ GetStockObject(int kind);

// ---- Bitmaps ----
// Only 1 plane of 32 bits per pixel is made; bits (may be null: black) holds h rows of w * 4
// bytes from the top.
HBITMAP CreateBitmap(int w, int h, unsigned planes, unsigned bits_per_pixel, const void* bits);
HBITMAP CreateCompatibleBitmap(HDC dc, int w, int h);
// A w x h bitmap for a caller that writes every one of its pixels through `paint` at once (a
// painter's buffer made into a bitmap): nothing is cleared first. 0 when the size is out of
// range or memory runs out, and then paint is not called.
HBITMAP CreateBitmapPainted(int w, int h, const std::function<void(const PixelView&)>& paint);
// A 32-bit BI_RGB section; *bits receives the pixel memory (rows from the top for a negative
// biHeight, from the bottom otherwise), which lives as long as the bitmap.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFOHEADER* info, uint32_t usage, void** bits);

// ---- Device contexts ----
// A memory DC; it starts with a 1 x 1 stock bitmap selected, as on Windows.
HDC CreateCompatibleDC(HDC dc);
// The screen DC (32 bits per pixel). It has no surface of its own: drawing on it paints nothing
// and reading gives CLR_INVALID. ReleaseDC gives it back; it is never deleted.
HDC GetDC(uint32_t window);
int ReleaseDC(uint32_t window, HDC dc);
BOOL DeleteDC(HDC dc);
// Selects a bitmap or a brush and returns what it replaces (0 on failure). A bitmap can be
// selected into one DC at a time.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, uint32_t kind);
int GetDeviceCaps(HDC dc, int index);
// Deletes a brush or bitmap; a bitmap selected into a DC is refused, and stock objects stay.
BOOL DeleteObject(HGDIOBJ object);
uint32_t GetObjectType(HGDIOBJ object);
// Fills a BITMAP for a bitmap handle; returns the bytes written, or 0.
int GetObject(HGDIOBJ object, int size, void* out);

// ---- Drawing ----
// Right and bottom excluded; brush 0 (or a stale brush) fills nothing. Pattern brushes tile
// from the DC's brush origin.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetBrushOrgEx(HDC dc, POINT* org);
BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, uint32_t rop);
int SetStretchBltMode(HDC dc, int mode);
// Negative widths or heights mirror, as on Windows.
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                uint32_t rop);
// Refused (FALSE) when the source rectangle is not inside the source bitmap, as on Windows.
BOOL AlphaBlend(HDC dst, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                BLENDFUNCTION blend);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

// ---- Direct pixel access (for the toolkit's copies to and from its images) ----
struct PixelView {
  uint8_t* bits = nullptr;  // row 0 (the top row)
  int width = 0;
  int height = 0;
  ptrdiff_t stride = 0;     // bytes from one row to the next; negative for a bottom-up section
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(bits + y * stride); }
};
// The pixels of a bitmap, or of the bitmap selected into a DC, to read and write. Empty view
// for a bad handle. A view taken before a pattern brush is made of the bitmap is not written
// through afterwards: the brush shares the pixels until the bitmap is next drawn on, which a
// new view (or any drawing call) sees to.
PixelView GetBitmapPixels(HBITMAP bitmap);
PixelView GetDCPixels(HDC dc);
// The same view, for a painter that writes colours only: each pixel it writes gets 0 in its
// fourth byte or keeps the one it had. *zero_byte3 (unless null) tells whether the fourth byte
// of every pixel is 0, as it is in a bitmap made cleared and drawn on only by the raster's
// calls and such painters: there a painter that keeps fourth bytes may write 0 into them.
PixelView GetDCColourPixels(HDC dc, bool* zero_byte3);
// The pattern of a pattern brush (read only); an empty view for other brushes.
PixelView GetBrushPattern(HBRUSH brush);
// A solid brush's colour, CLR_INVALID for others.
COLORREF GetBrushColor(HBRUSH brush);

// A pixel word of the raster: bytes B, G, R, x.
constexpr uint32_t PixelOf(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF ColorOf(uint32_t pixel) {
  return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

// ---- BMP files ----
// A picture that cannot be read is kNotFound (no file by that name, nor a folder on its way),
// kNotAFile (a folder, a pipe or a device: never opened so that it could block), kAccessDenied
// (its rights do not let it be read), kIoError (any other failure to open, read or write it),
// kWrongFormat (no "BM" signature or a header too short), kTruncated (a header, palette or
// pixel data reaches past the end of the file), kDamaged (a field out of range, or compressed
// data that does not decode), kUnsupported (a valid variant this reader does not take: JPEG or
// PNG inside, ...), kTooLarge (more than kMaxPicturePixels, or a file longer than such a picture
// needs), kNoMemory (the bitmap could not be allocated); a handle to write that is no bitmap is
// kBadArgument.
// Reads 1-, 4-, 8-bit palette, 16-, 24- and 32-bit pictures, BI_RGB, BI_BITFIELDS, RLE4 and RLE8,
// top-down and bottom-up. 32-bit pictures keep their fourth byte; other depths give 0 there.
// Nothing is allocated for the pixels before the header and the file's length are found to
// hold them; no exception escapes.
rt::StatusOr<HBITMAP> ReadBmp(std::span<const uint8_t> file);
// The bytes of a picture file. Only a regular file is opened, and never so that a pipe put in
// its place could block; a file longer than any picture in range needs is not read in.
rt::Status ReadPictureFile(const std::string& path, std::vector<uint8_t>* bytes);
rt::StatusOr<HBITMAP> LoadBmpFile(const std::string& path);
// An uncompressed bottom-up BMP of 24 or 32 bits; empty for a bad handle or depth.
std::vector<uint8_t> EncodeBmp(HBITMAP bitmap, int bits_per_pixel);
rt::Status SaveBmpFile(const std::string& path, HBITMAP bitmap, int bits_per_pixel);
// A pattern brush from a BMP file; 0 when the file cannot be read.
HBRUSH LoadPatternBrush(const std::string& path);

// Live objects in the table, for leak checks in tests.
size_t LiveObjectCount();

}  // namespace gdi
