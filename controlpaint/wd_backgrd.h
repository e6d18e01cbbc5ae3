#pragma once
// WD_BACKGRD: gives a dialog its background brush from a solid colour, a gradient bitmap, a
// tiled picture or a stretched picture.
#include <functional>
#include <string>
#include <string_view>

#include "platform/gdi/gdi.h"

namespace tk {
class TBrush;
class TDialog;
}  // namespace tk

namespace controlpaint {

enum BackgroundMode { kBackSolid = 1, kBackGradient = 2, kBackTiled = 3, kBackStretched = 4 };

struct BackgroundArgs {
  int nMode = 0;
  int nClr1 = 0;
  int nClr2 = 0;
  double nPos = 0;
  bool lDirect = true;
  std::string_view cImgFile = {};  // mode 3: a picture of the picture folder
  std::string_view cPicFile = "Picture3.jpg";  // mode 4
};

// A missing picture shows the alert "File : <name> does not exist to create brush !", one that
// is there but no picture says what it is in the same alert, and both leave the window's brush
// as it was; any other mode changes nothing.
void WD_BACKGRD(const std::string& cSysPath, tk::TDialog& oWnd, const BackgroundArgs& args);

// A new brush that owns a w x h bitmap compatible with oWnd, painted by `paint` on a memory DC.
tk::TBrush* BitmapBrush(tk::TDialog& oWnd, int w, int h, const std::function<void(gdi::HDC)>& paint);
// oWnd takes the brush (nullptr: none, the window face) and so does each of its transparent
// controls; the maker's own hold ends here.
void GiveBrush(tk::TDialog& oWnd, tk::TBrush* brush);

}  // namespace controlpaint
