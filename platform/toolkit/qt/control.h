#pragma once
// What every control shares: where it stands (a template control by id, or a place given in
// code), its dialog, font, tooltip and object name; and, for the controls our raster paints,
// the paint pipeline: the control's bitmap starts with the window background beneath it, the
// control paints its face into it through our DC, and the bitmap is drawn on the widget.
#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "platform/toolkit/qt/tooltip.h"
#include "platform/toolkit/qt/window.h"

namespace tk {

class TDialog;
class TFont;

// A place given in code: layout units (two pixels each at the standard base units), or
// pixels when lPixel is set.
struct At {
  int nRow = 0;
  int nCol = 0;
  int nWidth = 0;
  int nHeight = 0;
  bool lPixel = false;
  bool lBorder = false;
};

// Where a control comes from: the template control with this id, or a place given in code.
class Placement {
 public:
  Placement(int nId) : id_(nId) {}
  Placement(const At& at) : at_(at) {}
  int id() const { return id_; }
  const std::optional<At>& at() const { return at_; }

 private:
  int id_ = 0;
  std::optional<At> at_;
};

class TControl : public TWindow {
 public:
  TControl(QWidget* self, TDialog& oWnd, const Placement& where);
  ~TControl() override;

  int nId() const { return id_; }
  TDialog& oWnd() const { return *dialog_; }
  // Position in the dialog's client area and outer size, in pixels.
  int nTop() const { return widget()->y(); }
  int nLeft() const { return widget()->x(); }
  int nWidth() const override { return widget()->width(); }
  int nHeight() const override { return widget()->height(); }
  // The client area: inside the border, if the control has one.
  Rect ClientRect() const override;
  int nBorder() const { return border_; }

  void SetFont(const TFont& font);
  void SetToolTip(const Tooltip& tip);
  Tooltip cToolTip() const;
  // The variable name the program gives the control; also its Qt object name.
  void SetVarName(const std::string& name);

 private:
  TDialog* dialog_;
  int id_ = 0;
  int border_ = 0;
};

// A control painted through our raster.
class TRasterControl : public QWidget, public TControl {
 public:
  TRasterControl(TDialog& oWnd, const Placement& where);

  // Runs the paint pipeline into the control's bitmap now (a widget paint does the same).
  void PaintNow();
  // The bitmap of the last paint: client-sized, rows from the top, B, G, R, x.
  gdi::HBITMAP PaintBitmap() const { return surface().bitmap(); }
  // A copy of it as Qt sees it.
  QImage PaintImage() const { return surface().Image(); }
  // The whole control as the screen shows it, border included, as a new bitmap (caller owns).
  gdi::HBITMAP Snapshot();

  void Refresh() override;

 protected:
  // Paints the face over the background already in the bitmap.
  virtual void PaintFace(gdi::HDC hDC) = 0;
  // QPainter over the bitmap, for the text a face carries.
  QImage FaceView() { return surface().View(); }
  // Fills the bitmap with what lies beneath: the control's own brush, else the window's,
  // laid as it lies on the window, else what the window's paint block painted there.
  void PaintBackground();
  // The window's last painted pixels under the control (face colour outside them).
  void CopyWindowPixels(QPoint origin);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// The colour as Qt holds it.
QColor QColorOf(gdi::COLORREF c);

// A picture as a control draws it: one with an alpha channel keeps it (premultiplied), any
// other drops the pixels of its top-left pixel's colour.
QImage TransparentPicture(gdi::HBITMAP hBitmap);

}  // namespace tk
