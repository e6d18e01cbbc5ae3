#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

constexpr int kSize = 6;

// A memory DC with a fresh bitmap of its own, drawn on only through the calls under test.
class Paper {
 public:
  Paper() : dc_(CreateCompatibleDC(0)), bmp_(CreateCompatibleBitmap(dc_, kSize, kSize)) {
    old_ = SelectObject(dc_, bmp_);
  }
  ~Paper() {
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bmp_; }
  // What the raster says of the fourth bytes.
  bool Known() const {
    bool zero = false;
    GetDCColourPixels(dc_, &zero);
    return zero;
  }
  // What they are.
  bool AllZero() const {
    bool ignored;
    const PixelView v = GetDCColourPixels(dc_, &ignored);
    for (int y = 0; y < v.height; ++y)
      for (int x = 0; x < v.width; ++x)
        if (v.Row(y)[x] >> 24) return false;
    return true;
  }

 private:
  HDC dc_;
  HBITMAP bmp_;
  HGDIOBJ old_;
};

// Fourth bytes the raster cannot know: written through a handed-out view.
void Mark(const Paper& p) {
  const PixelView v = GetDCPixels(p.dc());
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) v.Row(y)[x] |= 0x5A000000u;
}

void Fill(HDC dc, HBRUSH brush) {
  const RECT r{0, 0, kSize, kSize};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

TEST(FourthByteTest, KnownZeroOnlyWhileEveryCallKeptItZero) {
  struct Case {
    std::string what;
    std::function<void(HDC to, const Paper& marked, const Paper& clean)> draw;
    bool known;
  };
  const BLENDFUNCTION alpha{AC_SRC_OVER, 0, 128, AC_SRC_ALPHA};
  const std::vector<Case> cases = {
      {"a new bitmap", [](HDC, const Paper&, const Paper&) {}, true},
      {"a solid fill", [](HDC to, const Paper&, const Paper&) {
         Fill(to, CreateSolidBrush(0xFF123456));  // the high byte of a colour is not a pixel's
       }, true},
      {"a pixel", [](HDC to, const Paper&, const Paper&) { SetPixel(to, 1, 1, 0xFF00FF00); },
       true},
      {"whiteness and blackness", [](HDC to, const Paper&, const Paper&) {
         BitBlt(to, 0, 0, 3, 3, 0, 0, 0, WHITENESS);
         BitBlt(to, 2, 2, 3, 3, 0, 0, 0, BLACKNESS);
       }, true},
      {"a copy of known pixels", [](HDC to, const Paper&, const Paper& clean) {
         BitBlt(to, 1, 1, 4, 4, clean.dc(), 0, 0, SRCCOPY);
       }, true},
      {"a smoothed stretch of known pixels", [](HDC to, const Paper&, const Paper& clean) {
         SetStretchBltMode(to, HALFTONE);
         StretchBlt(to, 0, 0, 5, 4, clean.dc(), 0, 0, 3, 3, SRCCOPY);
       }, true},
      {"a blend of known pixels", [=](HDC to, const Paper&, const Paper& clean) {
         AlphaBlend(to, 0, 0, 4, 4, clean.dc(), 0, 0, 4, 4, alpha);
       }, true},
      {"a pattern of known pixels", [](HDC to, const Paper&, const Paper& clean) {
         Fill(to, CreatePatternBrush(clean.bitmap()));
       }, true},
      {"a copy cut to nothing", [](HDC to, const Paper& marked, const Paper&) {
         BitBlt(to, kSize, 0, 3, 3, marked.dc(), 0, 0, SRCCOPY);
       }, true},
      {"the pixels handed out", [](HDC to, const Paper&, const Paper&) { GetDCPixels(to); },
       false},
      {"a copy of unknown pixels", [](HDC to, const Paper& marked, const Paper&) {
         BitBlt(to, 4, 4, 1, 1, marked.dc(), 0, 0, SRCCOPY);
       }, false},
      {"a stretch of unknown pixels", [](HDC to, const Paper& marked, const Paper&) {
         StretchBlt(to, 0, 0, 2, 2, marked.dc(), 0, 0, 4, 4, SRCCOPY);
       }, false},
      {"a blend of unknown pixels", [=](HDC to, const Paper& marked, const Paper&) {
         AlphaBlend(to, 0, 0, 2, 2, marked.dc(), 0, 0, 2, 2, alpha);
       }, false},
      {"a pattern of unknown pixels", [](HDC to, const Paper& marked, const Paper&) {
         Fill(to, CreatePatternBrush(marked.bitmap()));
       }, false},
      {"the DC's pattern brush of unknown pixels", [](HDC to, const Paper& marked, const Paper&) {
         const HBRUSH b = CreatePatternBrush(marked.bitmap());
         const HGDIOBJ old = SelectObject(to, b);
         BitBlt(to, 0, 0, 2, 2, 0, 0, 0, PATCOPY);
         SelectObject(to, old);
         DeleteObject(b);
       }, false},
  };
  for (const Case& k : cases) {
    Paper to, marked, clean;
    Mark(marked);
    Fill(clean.dc(), CreateSolidBrush(RGB(9, 8, 7)));
    k.draw(to.dc(), marked, clean);
    EXPECT_EQ(to.Known(), k.known) << k.what;
    // Known is a promise: every fourth byte is 0.
    if (to.Known()) {
      EXPECT_TRUE(to.AllZero()) << k.what;
    }
    // Once lost, no later call brings the knowledge back.
    Fill(to.dc(), CreateSolidBrush(0));
    EXPECT_EQ(to.Known(), k.known) << k.what << ", then a fill";
  }
}

TEST(FourthByteTest, BitmapsMadeFromBytesAreNotKnown) {
  const std::vector<uint32_t> bytes(4, 0x7F000000u);
  struct Case {
    std::string what;
    HBITMAP bitmap;
    bool known;
  };
  BITMAPINFOHEADER info;
  info.biWidth = 2;
  info.biHeight = -2;
  void* bits = nullptr;
  const Case cases[] = {
      {"made black", CreateBitmap(2, 2, 1, 32, nullptr), true},
      {"made from bytes", CreateBitmap(2, 2, 1, 32, bytes.data()), false},
      {"a section", CreateDIBSection(0, &info, DIB_RGB_COLORS, &bits), false},
      {"painted by its maker", CreateBitmapPainted(2, 2, [](const PixelView&) {}), false},
  };
  for (const Case& k : cases) {
    ASSERT_NE(k.bitmap, 0u) << k.what;
    const HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(dc, k.bitmap);
    bool zero = !k.known;
    GetDCColourPixels(dc, &zero);
    EXPECT_EQ(zero, k.known) << k.what;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(k.bitmap);
  }
  // A 32-bit picture read from a file brings its own fourth bytes.
  const HBITMAP made = CreateBitmap(2, 2, 1, 32, bytes.data());
  const rt::StatusOr<HBITMAP> read = ReadBmp(EncodeBmp(made, 32));
  ASSERT_TRUE(read.ok());
  const HDC dc = CreateCompatibleDC(0);
  const HGDIOBJ old = SelectObject(dc, read.value());
  bool zero = true;
  GetDCColourPixels(dc, &zero);
  EXPECT_FALSE(zero);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(read.value());
  DeleteObject(made);
}

}  // namespace
}  // namespace gdi
