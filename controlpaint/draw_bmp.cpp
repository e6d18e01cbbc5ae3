#include "controlpaint/draw_bmp.h"

#include "platform/toolkit/boxes.h"
#include "render/gradient_fill.h"

namespace controlpaint {
namespace {

std::optional<PaintAlert> DrawPicture(const std::string& sys_path, int w0, int h0, gdi::HDC dc,
                                      std::string_view file) {
  // A file that is there but is no picture is told as what it is, as a missing one is.
  const rt::StatusOr<gdi::HBITMAP> read = tk::ReadBitmapFile(sys_path + std::string(file));
  if (!read) return PictureAlert(file, read.status(), "to show Image !");
  const gdi::HBITMAP picture = read.value();
  const tk::Size own = tk::BitmapSize(picture);
  const FitSize fit = FitPicture(w0, h0, own.width, own.height);
  // A picture shrunk to nothing is left out; drawing it at its own size would be wrong.
  if (fit.width > 0 && fit.height > 0) {
    if (tk::HASALPHA(picture)) {
      const gdi::HBITMAP scaled = tk::RESIZEIMG(picture, fit.width, fit.height);
      tk::ABPAINT(dc, 0, 0, scaled, 255);
      gdi::DeleteObject(scaled);
    } else {
      tk::PALBMPDRAW(dc, 0, 0, picture, 0, fit.width, fit.height);
    }
  }
  gdi::DeleteObject(picture);
  return std::nullopt;
}

}  // namespace

FitSize FitPicture(int w0, int h0, int pw, int ph) {
  if (pw <= 0 || ph <= 0) return {};
  const double fw = static_cast<double>(w0) / pw;
  const double fh = static_cast<double>(h0) / ph;
  if (fw >= 1 && fh >= 1) return {pw, ph};
  if (fw < fh) return {w0, static_cast<int>(ph * fw)};
  return {static_cast<int>(pw * fh), h0};
}

std::optional<PaintAlert> DRAW_BMP(const std::string& cSysPath, const tk::Rect& client,
                                   gdi::HDC hDC, const DrawBmpArgs& a) {
  const int w0 = client.Width();
  const int h0 = client.Height();
  switch (a.nMode) {
    case kDrawSolid: {
      const gdi::HBRUSH brush = gdi::CreateSolidBrush(static_cast<gdi::COLORREF>(a.nClr1));
      tk::FILLRECT(hDC, {0, 0, h0, w0}, brush);
      gdi::DeleteObject(brush);
      return std::nullopt;
    }
    case kDrawGradient:
      render::GRADIENTFILL(hDC, 0, 0, h0, w0, render::TwoStep(a.nPos, a.nClr1, a.nClr2), a.lDirect);
      return std::nullopt;
    case kDrawPicture:
      return DrawPicture(cSysPath, w0, h0, hDC, a.cImgFile);
    default:
      return std::nullopt;
  }
}

void PaintControl(const std::string& cSysPath, tk::TWindow& oCtl, gdi::HDC hDC, const DrawBmpArgs& args,
                  PictureAlerts& told) {
  std::optional<PaintAlert> alert = DRAW_BMP(cSysPath, oCtl.ClientRect(), hDC, args);
  if (!alert || !told.emplace(oCtl.hWnd(), std::string(args.cImgFile)).second) return;
  tk::RunAfterPaint([alert = *alert] { tk::MSGALERT(alert.text, alert.title); });
}

}  // namespace controlpaint
