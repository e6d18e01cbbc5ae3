// FLD_GRAD on the folder of the folder test (five pages: one of each mode and a second circle),
// in the same run as filling five bitmaps of the same sizes with one colour; the ratio of the
// two is printed at the end.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/ratio.h"
#include "foldertest/foldertest.h"
#include "platform/pictures/pictures.h"

namespace {

struct Folder {
  Folder() : dlg(0, 0, 820, 600, "bench") {
    fld = ft::NewFolder(dlg, tk::At{5, 10, 390, 210}, "", {}, nullptr);
    const int modes[project::kPageCount] = {1, 2, 3, 4, 3};
    for (int k = 0; k < project::kPageCount; ++k) pages[k].nGrad = modes[k];
    pages[4].nCircleT = 30;
    pages[4].nCircleL = -20;
  }
  tk::TDialog dlg;
  tk::TFolderEx* fld = nullptr;
  project::PageDesigns pages;
};

Folder& TheFolder() {
  static Folder* folder = new Folder;
  return *folder;
}

void Pixels(benchmark::State& state, const Folder& f) {
  const tk::Rect r = tk::GETCLIENTRECT(*f.fld);
  state.SetItemsProcessed(state.iterations() * project::kPageCount * int64_t{r.Width()} * r.Height());
}

void BM_FldGrad(benchmark::State& state) {
  Folder& f = TheFolder();
  for (auto _ : state) ft::FLD_GRAD(*f.fld, f.pages);
  Pixels(state, f);
}
BENCHMARK(BM_FldGrad)->Unit(benchmark::kMillisecond);

// The plain counterpart: the same five bitmaps (the folder's size, the diagonal page's own),
// made, filled with one colour and handed over as FLD_GRAD does.
void BM_SolidFillOfTheSameBitmaps(benchmark::State& state) {
  Folder& f = TheFolder();
  const tk::Rect r = tk::GETCLIENTRECT(*f.fld);
  const gdi::HBRUSH brush = gdi::CreateSolidBrush(255);
  for (auto _ : state) {
    for (int k = 1; k <= project::kPageCount; ++k) {
      const bool page_size = f.pages[k - 1].nGrad == 4;
      const int w = page_size ? f.fld->Page(k).nWidth() : r.Width();
      const int h = page_size ? f.fld->Page(k).nHeight() : r.Height();
      const gdi::HDC mem = gdi::CreateCompatibleDC(0);
      const gdi::HBITMAP bmp = gdi::CreateCompatibleBitmap(mem, w, h);
      const gdi::HGDIOBJ old = gdi::SelectObject(mem, bmp);
      tk::FILLRECT(mem, {0, 0, h, w}, brush);
      benchmark::DoNotOptimize(gdi::GetDCPixels(mem).bits);
      gdi::SelectObject(mem, old);
      gdi::DeleteObject(bmp);
      gdi::DeleteDC(mem);
    }
  }
  gdi::DeleteObject(brush);
  Pixels(state, f);
}
BENCHMARK(BM_SolidFillOfTheSameBitmaps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench::RunWithRatios(argc, argv, {{"BM_FldGrad", "BM_SolidFillOfTheSameBitmaps",
                                            "FLD_GRAD / solid fill of the same bitmaps"}});
}
