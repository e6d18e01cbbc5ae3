// What a window at rest costs: each blink of an edit's caret repaints what lies under the caret.
// The workbench's main window (its size, a tiled picture behind its controls, the caret in an
// edit across it) beside the same blink in a plain Qt dialog with an edit of the same place.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <memory>

#include "bench/ratio.h"
#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/get.h"

namespace {

// The workbench's client size and its edit of the gradient array.
constexpr int kWidth = 960, kHeight = 620;
const QRect kEdit(410, 250, 536, 24);

// A picture of 128 x 128 that repeats behind the controls, as the marble does.
gdi::HBITMAP Tile() {
  std::vector<uint32_t> bits(128 * 128);
  uint32_t seed = 12345;
  for (uint32_t& px : bits) px = (seed = seed * 1103515245u + 12345u) >> 8 & 0x3F3F3F;
  return gdi::CreateBitmap(128, 128, 1, 32, bits.data());
}

struct Windows {
  Windows() {
    ours = std::make_unique<tk::TDialog>(0, 0, kWidth + 2 * tk::kFrameBorder,
                                         kHeight + 2 * tk::kFrameBorder + tk::kCaptionHeight, "bench");
    tk::TBrush* brush = tk::TBrush::FromBitmap(Tile());
    ours->SetBrush(brush);
    brush->End();
    our_edit = new tk::TGet(*ours, tk::At{kEdit.y(), kEdit.x(), kEdit.width(), kEdit.height(), true},
                            tk::GetVar::Of(text));
    ours->Activate({.lModal = false});
    plain = std::make_unique<QDialog>();
    plain->setFixedSize(ours->width(), ours->height());
    plain_edit = new QLineEdit(QString::fromStdString(text), plain.get());
    plain_edit->setGeometry(kEdit);
    plain->show();
    QApplication::processEvents();
  }
  std::string text = "aGrad := { { 0.5, 255, 16711680 }, { 0.5, 16711680, 255 } }";
  std::unique_ptr<tk::TDialog> ours;
  tk::TGet* our_edit = nullptr;
  std::unique_ptr<QDialog> plain;
  QLineEdit* plain_edit = nullptr;
};

Windows& TheWindows() {
  static Windows* w = new Windows;
  return *w;
}

// One blink: the caret's rectangle (as the edit asks for it) repainted and shown.
void Blink(benchmark::State& state, QLineEdit& edit) {
  edit.setFocus();
  edit.setCursorPosition(static_cast<int>(edit.text().size()));
  const QRect caret =
      edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-5, 0, 5, 1);
  for (auto _ : state) {
    edit.update(caret);
    QApplication::processEvents();
  }
}

void BM_CaretBlinkOnTheWorkbenchWindow(benchmark::State& state) { Blink(state, *TheWindows().our_edit); }
BENCHMARK(BM_CaretBlinkOnTheWorkbenchWindow);

void BM_CaretBlinkOnAPlainQtWindow(benchmark::State& state) { Blink(state, *TheWindows().plain_edit); }
BENCHMARK(BM_CaretBlinkOnAPlainQtWindow);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench::RunWithRatios(argc, argv, {{"BM_CaretBlinkOnTheWorkbenchWindow", "BM_CaretBlinkOnAPlainQtWindow",
                                            "caret blink on the workbench window / on a plain Qt window"}});
}
