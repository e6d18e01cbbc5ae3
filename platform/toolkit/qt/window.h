#pragma once
// What dialogs and controls share: a window handle number, the drawing surface behind GetDC,
// the background brush with its reference, and the update flag.
#include <cstdint>
#include <functional>

#include <QWidget>

#include "platform/gdi/gdi.h"
#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/surface.h"

namespace tk {

using HWND = uint32_t;
class TBrush;

// COLOR_BTNFACE: what a window without a brush of its own shows.
constexpr gdi::COLORREF kFaceColor = 0xF0F0F0;

class TWindow {
 public:
  explicit TWindow(QWidget* self);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  HWND hWnd() const { return hwnd_; }
  QWidget* widget() const { return self_; }

  // The outer size in pixels (frame included).
  virtual int nWidth() const = 0;
  virtual int nHeight() const = 0;
  // The client area {0, 0, height, width}.
  virtual Rect ClientRect() const = 0;

  // The DC of the window's surface; hDC() is 0 until GetDC gives it.
  gdi::HDC GetDC();
  void ReleaseDC();
  gdi::HDC hDC() const { return hdc_; }

  // Ends the previous brush, keeps a reference to the new one (nullptr: none) and repaints.
  void SetBrush(TBrush* brush);
  TBrush* oBrush() const { return brush_; }

  // Repaints the window (a control also reads its variable again).
  virtual void Refresh();

  bool lTransparent = false;
  bool lUpdate = false;

 protected:
  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }
  // A window whose paint is running does not ask for another one of itself.
  bool painting_ = false;

 private:
  QWidget* self_;
  HWND hwnd_;
  gdi::HDC hdc_ = 0;
  TBrush* brush_ = nullptr;
  Surface surface_;
};

// Runs the work once the event loop is back, after the paint that asked for it: a paint block
// never shows a modal box itself (the box's own loop would re-enter the paint).
void RunAfterPaint(std::function<void()> work);

// The window behind a handle, or nullptr.
TWindow* FindWindow(HWND hWnd);

// {0, 0, client height, client width}; {0, 0, 0, 0} for an unknown handle.
Rect GETCLIENTRECT(HWND hWnd);
Rect GETCLIENTRECT(const TWindow& oWnd);

}  // namespace tk
