#include "platform/toolkit/qt/bitmap.h"

#include <QMouseEvent>

#include "platform/runtime/files.h"

namespace tk {
namespace {

constexpr int kScreenBitsPerPixel = 32;

}  // namespace

TBitmap::TBitmap(TDialog& oWnd, const Placement& where) : TRasterControl(oWnd, where) {}

void TBitmap::PaintFace(gdi::HDC hDC) {
  if (bPainted) bPainted(hDC);
}

void TBitmap::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !bLClicked) {
    QWidget::mousePressEvent(event);
    return;
  }
  // Client pixels: counted inside the border.
  const QPoint at = event->position().toPoint() - QPoint(nBorder(), nBorder());
  bLClicked(at.y(), at.x());
}

bool TBitmap::SaveToBmp(const std::string& cFile) {
  // A fresh paint is what the screen shows now, also before the first paint event came.
  PaintNow();
  const gdi::HBITMAP shot = Snapshot();
  if (!shot) return false;
  const rt::Status saved = gdi::SaveBmpFile(rt::ResolvePath(cFile).string(), shot, kScreenBitsPerPixel);
  gdi::DeleteObject(shot);
  return saved.ok();
}

}  // namespace tk
