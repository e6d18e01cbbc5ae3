#include "controlpaint/wd_backgrd.h"

#include "platform/toolkit/boxes.h"
#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/load_image.h"
#include "platform/pictures/pictures.h"
#include "controlpaint/picture_alert.h"
#include "render/gradient_fill.h"

namespace controlpaint {
namespace {

// A picture that is missing or no picture leaves the window's brush as it was.
void Unreadable(std::string_view file, const rt::Status& why) {
  const PaintAlert alert = PictureAlert(file, why, "to create brush !");
  tk::MSGALERT(alert.text, alert.title);
}

}  // namespace

tk::TBrush* BitmapBrush(tk::TDialog& oWnd, int w, int h, const std::function<void(gdi::HDC)>& paint) {
  const gdi::HDC hDC = oWnd.GetDC();
  const gdi::HDC mem = gdi::CreateCompatibleDC(hDC);
  const gdi::HBITMAP bmp = gdi::CreateCompatibleBitmap(hDC, w, h);
  const gdi::HGDIOBJ old = gdi::SelectObject(mem, bmp);
  paint(mem);
  // The brush keeps its own copy of the pattern, so the bitmap may stay selected until below.
  tk::TBrush* brush = tk::TBrush::FromBitmap(bmp);
  gdi::SelectObject(mem, old);
  gdi::DeleteDC(mem);
  oWnd.ReleaseDC();
  return brush;
}

void GiveBrush(tk::TDialog& oWnd, tk::TBrush* brush) {
  oWnd.SetBrush(brush);
  if (brush) brush->End();
  for (tk::TControl* control : oWnd.aControls()) {
    if (control->lTransparent) control->SetBrush(oWnd.oBrush());
  }
}

void WD_BACKGRD(const std::string& cSysPath, tk::TDialog& oWnd, const BackgroundArgs& a) {
  tk::TBrush* brush = nullptr;
  switch (a.nMode) {
    case kBackSolid:
      brush = tk::TBrush::Solid(static_cast<gdi::COLORREF>(a.nClr1));
      break;
    case kBackGradient:
      // The window's outer size; its transparent controls take the brush too.
      GiveBrush(oWnd, BitmapBrush(oWnd, oWnd.nWidth(), oWnd.nHeight(), [&](gdi::HDC mem) {
                  render::GRADIENTFILL(mem, 0, 0, oWnd.nHeight(), oWnd.nWidth(),
                                       render::TwoStep(a.nPos, a.nClr1, a.nClr2), a.lDirect);
                }));
      return;
    case kBackTiled: {
      // Read here rather than by the brush, so that a file that is no picture is told.
      const rt::StatusOr<gdi::HBITMAP> picture = tk::ReadBitmapFile(cSysPath + std::string(a.cImgFile));
      if (!picture) return Unreadable(a.cImgFile, picture.status());
      brush = tk::TBrush::FromBitmap(picture.value());
      break;
    }
    case kBackStretched: {
      const rt::StatusOr<gdi::HBITMAP> picture = tk::LoadImageFile(cSysPath + std::string(a.cPicFile));
      if (!picture) return Unreadable(a.cPicFile, picture.status());
      brush = tk::TBrush::FromBitmap(tk::RESIZEBMP(picture.value(), oWnd.nWidth(), oWnd.nHeight(), true));
      gdi::DeleteObject(picture.value());
      break;
    }
    default:
      return;
  }
  oWnd.SetBrush(brush);
  brush->End();
}

}  // namespace controlpaint
