#include "render/controls/wd_backgrd.h"

#include "platform/runtime/files.h"
#include "platform/toolkit/boxes.h"
#include "platform/toolkit/qt/brush.h"
#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/load_image.h"
#include "platform/toolkit/qt/pictures.h"
#include "render/gradient_fill.h"

namespace render {
namespace {

void MissingFile(std::string_view file) {
  tk::MSGALERT("File : " + std::string(file) + "\r\ndoes not exist\r\nto create brush !", "ATTENTION");
}

// The window's outer size, painted into a bitmap the new brush owns; the window and its
// transparent controls take the brush.
void GradientBackground(tk::TDialog& oWnd, const BackgroundArgs& a) {
  const gdi::HDC wnd_dc = oWnd.GetDC();
  const gdi::HDC mem = gdi::CreateCompatibleDC(wnd_dc);
  const gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(oWnd.hDC(), oWnd.nWidth(), oWnd.nHeight());
  const gdi::HGDIOBJ old = gdi::SelectObject(mem, bitmap);
  GRADIENTFILL(mem, 0, 0, oWnd.nHeight(), oWnd.nWidth(), TwoStep(a.nPos, a.nClr1, a.nClr2), a.lDirect);
  // The brush keeps its own copy of the pattern, so the bitmap may stay selected until below.
  tk::TBrush* brush = tk::TBrush::FromBitmap(bitmap);
  oWnd.SetBrush(brush);
  for (tk::TControl* control : oWnd.aControls()) {
    if (control->lTransparent) control->SetBrush(oWnd.oBrush());
  }
  gdi::SelectObject(mem, old);
  gdi::DeleteDC(mem);
  oWnd.ReleaseDC();
  brush->End();
}

}  // namespace

void WD_BACKGRD(const std::string& cSysPath, tk::TDialog& oWnd, const BackgroundArgs& a) {
  tk::TBrush* brush = nullptr;
  switch (a.nMode) {
    case kBackSolid:
      brush = tk::TBrush::Solid(static_cast<gdi::COLORREF>(a.nClr1));
      break;
    case kBackGradient:
      GradientBackground(oWnd, a);
      return;
    case kBackTiled: {
      const std::string path = cSysPath + std::string(a.cImgFile);
      if (!rt::FILE(path)) return MissingFile(a.cImgFile);
      brush = tk::TBrush::FromFile(path);
      break;
    }
    case kBackStretched: {
      const std::string path = cSysPath + std::string(a.cPicFile);
      if (!rt::FILE(path)) return MissingFile(a.cPicFile);
      const gdi::HBITMAP picture = tk::FILOADIMG(rt::ResolvePath(path).string());
      brush = tk::TBrush::FromBitmap(tk::RESIZEBMP(picture, oWnd.nWidth(), oWnd.nHeight(), true));
      gdi::DeleteObject(picture);
      break;
    }
    default:
      return;
  }
  oWnd.SetBrush(brush);
  brush->End();
}

}  // namespace render
