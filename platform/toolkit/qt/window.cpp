#include "platform/toolkit/qt/window.h"

#include <unordered_map>

#include <QCoreApplication>
#include <QTimer>

#include "platform/pictures/brush.h"

namespace tk {
namespace {

// Window handles are numbers the programs pass around; they never reach Qt.
std::unordered_map<HWND, TWindow*>& Windows() {
  static std::unordered_map<HWND, TWindow*> windows;
  return windows;
}

HWND NextHandle() {
  static HWND next = 0x10000;
  return next += 4;
}

}  // namespace

TWindow::TWindow(QWidget* self) : self_(self), hwnd_(NextHandle()) { Windows()[hwnd_] = this; }

TWindow::~TWindow() {
  Windows().erase(hwnd_);
  if (brush_) brush_->End();
}

gdi::HDC TWindow::GetDC() {
  hdc_ = surface_.dc();
  return hdc_;
}

void TWindow::ReleaseDC() { hdc_ = 0; }

void TWindow::SetBrush(TBrush* brush) {
  if (brush) brush->AddRef();
  if (brush_) brush_->End();
  brush_ = brush;
  Refresh();
}

void TWindow::Refresh() {
  // Asked from within its own paint (a paint block that sets the brush), the window does not
  // ask again: that would loop. The children paint after it in the same pass anyway.
  if (!painting_) self_->update();
}

void RunAfterPaint(std::function<void()> work) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}

TWindow* FindWindow(HWND hWnd) {
  const auto it = Windows().find(hWnd);
  return it == Windows().end() ? nullptr : it->second;
}

Rect GETCLIENTRECT(HWND hWnd) {
  const TWindow* w = FindWindow(hWnd);
  return w ? w->ClientRect() : Rect{};
}

Rect GETCLIENTRECT(const TWindow& oWnd) { return oWnd.ClientRect(); }

}  // namespace tk
