// Each painter on an 800 x 590 page, in the same run as the fastest plain fill of the page and
// as Qt's gradient of the same kind, so each figure reads as a ratio.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/ratio.h"

#include "platform/gdi/gdi.h"
#include "render/circle_gradient.h"
#include "render/diagonal_gradient.h"
#include "render/gradient_fill.h"

#ifdef TINTARA_BENCH_QT
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#endif

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 590;
constexpr gdi::COLORREF kColor1 = 16761992;
constexpr gdi::COLORREF kColor2 = 3145727;

// A page bitmap selected into a memory DC.
class Page {
 public:
  Page() {
    dc_ = gdi::CreateCompatibleDC(0);
    bmp_ = gdi::CreateCompatibleBitmap(dc_, kWidth, kHeight);
    old_ = gdi::SelectObject(dc_, bmp_);
  }
  ~Page() {
    gdi::SelectObject(dc_, old_);
    gdi::DeleteObject(bmp_);
    gdi::DeleteDC(dc_);
  }
  gdi::HDC dc() const { return dc_; }
  // Read only: handing the pixels out to be written would lose what the raster knows of them.
  uint8_t* bits() const { return gdi::GetDCColourPixels(dc_, nullptr).bits; }
  // Fourth bytes written by hand, which every painter must then keep.
  void MarkFourthBytes() {
    const gdi::PixelView v = gdi::GetDCPixels(dc_);
    for (int y = 0; y < v.height; ++y)
      for (int x = 0; x < v.width; ++x) v.Row(y)[x] |= 0x80000000u;
  }

 private:
  gdi::HDC dc_;
  gdi::HBITMAP bmp_;
  gdi::HGDIOBJ old_;
};

void Pixels(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * int64_t{kWidth} * kHeight);
}

// Paints the page with paint(dc) at every iteration.
template <typename Paint>
void OnPage(benchmark::State& state, Paint paint, gdi::POINT brush_org = {},
            bool marked = false) {
  Page page;
  if (marked) page.MarkFourthBytes();
  gdi::SetBrushOrgEx(page.dc(), brush_org.x, brush_org.y, nullptr);
  for (auto _ : state) {
    paint(page.dc());
    benchmark::DoNotOptimize(page.bits());
  }
  Pixels(state);
}

const render::Values kPageRect{0, 0, kHeight, kWidth};

void BM_RasterSolidFill(benchmark::State& state) {
  OnPage(state, [](gdi::HDC dc) {
    const gdi::RECT r{0, 0, kWidth, kHeight};
    const gdi::HBRUSH b = gdi::CreateSolidBrush(kColor1);
    gdi::FillRect(dc, &r, b);
    gdi::DeleteObject(b);
  });
}
BENCHMARK(BM_RasterSolidFill);

void BM_LinearPage(benchmark::State& state) {
  const render::Grad grad = render::TwoStep(0.5, kColor1, kColor2);
  OnPage(state, [&](gdi::HDC dc) { render::GRADIENTFILL(dc, 0, 0, kHeight, kWidth, grad, true); });
}
BENCHMARK(BM_LinearPage);

void BM_LinearPageHorizontal(benchmark::State& state) {
  const render::Grad grad = render::TwoStep(0.5, kColor1, kColor2);
  OnPage(state, [&](gdi::HDC dc) { render::GRADIENTFILL(dc, 0, 0, kHeight, kWidth, grad, false); });
}
BENCHMARK(BM_LinearPageHorizontal);

void BM_DiagonalPage(benchmark::State& state) {
  const render::Grad grad = render::DiagonalLook(kColor1, kColor2, 0.35);
  OnPage(state, [&](gdi::HDC dc) { render::DGRADFILL(dc, 0, 0, kHeight, kWidth, grad, true); });
}
BENCHMARK(BM_DiagonalPage);

// A page whose fourth bytes were written by hand: each pixel is read to keep its own.
void BM_DiagonalPageMarked(benchmark::State& state) {
  const render::Grad grad = render::DiagonalLook(kColor1, kColor2, 0.35);
  OnPage(state, [&](gdi::HDC dc) { render::DGRADFILL(dc, 0, 0, kHeight, kWidth, grad, true); },
         {}, true);
}
BENCHMARK(BM_DiagonalPageMarked);

// The road through the copy and the pattern brush, taken when the pattern does not start at
// the origin (no caller does so).
void BM_DiagonalPageCopyRoad(benchmark::State& state) {
  const render::Grad grad = render::DiagonalLook(kColor1, kColor2, 0.35);
  OnPage(state, [&](gdi::HDC dc) { render::DGRADFILL(dc, 0, 0, kHeight, kWidth, grad, true); },
         {kWidth, kHeight});
}
BENCHMARK(BM_DiagonalPageCopyRoad);

// The page brush the folder pages take (kind 1), then the fill of a DC (kind 3).
void BM_CircleBrush(benchmark::State& state) {
  OnPage(state, [](gdi::HDC) {
    const uint32_t brush = render::CIRCLEGRADIENT(0, kPageRect, kColor1, kColor2, 0, 0, 1);
    benchmark::DoNotOptimize(brush);
    gdi::DeleteObject(brush);
  });
}
BENCHMARK(BM_CircleBrush);

void BM_CirclePage(benchmark::State& state) {
  OnPage(state, [](gdi::HDC dc) {
    render::CIRCLEGRADIENT(dc, kPageRect, kColor1, kColor2, 0, 0, 3);
  });
}
BENCHMARK(BM_CirclePage);

void BM_CirclePageOffCentre(benchmark::State& state) {
  OnPage(state, [](gdi::HDC dc) {
    render::CIRCLEGRADIENT(dc, kPageRect, kColor1, kColor2, -250, 190, 3);
  });
}
BENCHMARK(BM_CirclePageOffCentre);

#ifdef TINTARA_BENCH_QT
QColor Qc(gdi::COLORREF c) {
  return QColor(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
}

void BM_QImageFill(benchmark::State& state) {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qc(kColor1));
    benchmark::DoNotOptimize(img.bits());
  }
  Pixels(state);
}
BENCHMARK(BM_QImageFill);

void QtGradient(benchmark::State& state, const QGradient& g) {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&img);
    p.fillRect(img.rect(), g);
    p.end();
    benchmark::DoNotOptimize(img.bits());
  }
  Pixels(state);
}

// The two-step look from (0, 0) to (x, y): colour 1, colour 2 at the middle, colour 1.
QLinearGradient TwoStepTo(double x, double y) {
  QLinearGradient g(0, 0, x, y);
  g.setColorAt(0, Qc(kColor1));
  g.setColorAt(0.5, Qc(kColor2));
  g.setColorAt(1, Qc(kColor1));
  return g;
}

void BM_QtLinearVertical(benchmark::State& state) { QtGradient(state, TwoStepTo(0, kHeight)); }
BENCHMARK(BM_QtLinearVertical);

void BM_QtLinearHorizontal(benchmark::State& state) { QtGradient(state, TwoStepTo(kWidth, 0)); }
BENCHMARK(BM_QtLinearHorizontal);

void BM_QtLinear45(benchmark::State& state) {
  const double span = (kWidth + kHeight) / 2.0;  // along the 45-degree line
  QLinearGradient g(0, 0, span, span);
  g.setColorAt(0, Qc(kColor1));
  g.setColorAt(0.35, Qc(kColor2));
  g.setColorAt(0.7, Qc(kColor1));
  g.setColorAt(1, Qc(kColor1));
  QtGradient(state, g);
}
BENCHMARK(BM_QtLinear45);

void BM_QtRadial(benchmark::State& state) {
  const double r = std::hypot(kWidth / 2, kHeight / 2);
  QRadialGradient g(kWidth / 2, kHeight / 2, r);
  g.setColorAt(0, Qc(kColor1));
  g.setColorAt(1, Qc(kColor2));
  QtGradient(state, g);
}
BENCHMARK(BM_QtRadial);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef TINTARA_BENCH_QT
  const std::string plain = "BM_QImageFill";
#else
  const std::string plain = "BM_RasterSolidFill";
#endif
  return bench::RunWithRatios(argc, argv, {
      {"BM_LinearPage", plain, "linear page, vertical / plain fill"},
      {"BM_LinearPageHorizontal", plain, "linear page, horizontal / plain fill"},
      {"BM_CirclePage", plain, "circle page / plain fill"},
      {"BM_CirclePageOffCentre", plain, "circle page off-centre / plain fill"},
      {"BM_CircleBrush", plain, "circle page brush / plain fill"},
      {"BM_DiagonalPage", plain, "diagonal page / plain fill"},
      {"BM_DiagonalPageMarked", plain, "diagonal page, fourth bytes written by hand / plain fill"},
      {"BM_RasterSolidFill", plain, "the raster's solid fill / plain fill"},
  });
}
