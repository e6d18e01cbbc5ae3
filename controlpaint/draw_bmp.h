#pragma once
// DRAW_BMP: paints the face of a control while it paints itself, from a solid colour, a mirrored
// two-colour gradient or a picture file fitted into the control.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/window.h"
#include "controlpaint/picture_alert.h"

namespace controlpaint {

enum DrawMode { kDrawSolid = 1, kDrawGradient = 2, kDrawPicture = 3 };

// The size a picture of pw x ph is drawn at inside a client area of w0 x h0: its own size when
// it fits both ways, else shrunk, keeping its proportions, to the limiting side; never enlarged.
struct FitSize {
  int width = 0;
  int height = 0;
};
FitSize FitPicture(int w0, int h0, int pw, int ph);

struct DrawBmpArgs {
  int nMode = 0;
  int nClr1 = 0;
  int nClr2 = 0;
  bool lDirect = true;   // true: top to bottom; false: left to right
  double nPos = 0;
  std::string_view cImgFile = {};  // a file name in the picture folder
};

// `client` is the control's client rectangle (GETCLIENTRECT of oCtl), `cSysPath` the picture
// folder. Returns the alert for a picture file that is missing or cannot be read; nothing
// otherwise.
std::optional<PaintAlert> DRAW_BMP(const std::string& cSysPath, const tk::Rect& client,
                                   gdi::HDC hDC, const DrawBmpArgs& args);

// The pictures already told missing or unreadable, by control and file: painting repeats, the
// alert doesn't.
using PictureAlerts = std::set<std::pair<tk::HWND, std::string>>;
// DRAW_BMP on a control's paint; a picture it cannot show is told once, after the paint.
void PaintControl(const std::string& cSysPath, tk::TWindow& oCtl, gdi::HDC hDC, const DrawBmpArgs& args,
                  PictureAlerts& told);

}  // namespace controlpaint
