#pragma once
// What every control shares: where it stands (a template control by id, or a place given in
// code), its dialog, font, tooltip, object name and the name a screen reader reads; and, for
// the controls our raster paints, the paint pipeline: the control's bitmap starts with the
// window background beneath it, the control paints its face into it through our DC, and the
// bitmap is drawn on the widget. The pipeline stands on any Qt class (TRaster<QAbstractButton>,
// TRaster<QTabBar> ...), which keeps its own input, focus and accessibility.
#include <functional>
#include <optional>
#include <string>

#include <QAccessible>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWidget>

#include "platform/toolkit/qt/focus_mark.h"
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

// Where a control comes from: the template control with this id, a place given in code, or a
// place in pixels inside another control, whose part it is (the window does not list a part).
class Placement {
 public:
  Placement(int nId) : id_(nId) {}
  Placement(const At& at) : at_(at) {}
  static Placement Inside(QWidget& owner, const At& pixels) {
    Placement p(pixels);
    p.owner_ = &owner;
    return p;
  }
  int id() const { return id_; }
  const std::optional<At>& at() const { return at_; }
  QWidget* owner() const { return owner_; }

 private:
  int id_ = 0;
  std::optional<At> at_;
  QWidget* owner_ = nullptr;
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

  // The name a screen reader gives the control: the one set here, else what the control
  // shows of itself (its prompt, its text; by default its tooltip's text).
  void SetAccName(const std::string& cName);
  virtual std::string cAccName() const;

 protected:
  virtual std::string ShownName() const;
  // Hands the name to Qt's accessible interface of the control, after what it derives from
  // (a prompt, a tooltip) changed.
  void NameChanged();

 private:
  TDialog* dialog_;
  int id_ = 0;
  int border_ = 0;
  bool part_ = false;
  std::optional<std::string> acc_name_;
};

// What a text becomes when a screen reader reads it: without the "&" of a mnemonic ("&&" stays
// one "&") and with each line break as a blank.
std::string SpokenText(const std::string& cText);

// The part of a painted control that does not depend on the Qt class beneath it.
class RasterFace : public TControl {
 public:
  RasterFace(QWidget* self, TDialog& oWnd, const Placement& where);

  // Runs the paint pipeline into the control's bitmap now (a widget paint does the same).
  void PaintNow();
  // The bitmap of the last paint: client-sized, rows from the top, B, G, R, x.
  gdi::HBITMAP PaintBitmap() const { return surface().bitmap(); }
  // A copy of it as Qt sees it.
  QImage PaintImage() const { return surface().Image(); }
  // The whole control as the screen shows it, border included, as a new bitmap (caller owns).
  gdi::HBITMAP Snapshot();

  void Refresh() override;

  // What a screen reader is told: the role, the name (bAccName, when set, at the moment it
  // asks: a swatch names its colour) and the value.
  std::function<std::string()> bAccName;
  std::string cAccName() const override;
  virtual QAccessible::Role AccRole() const { return QAccessible::Client; }
  virtual std::string AccValue() const { return {}; }
  // The interface a screen reader reads; nullptr leaves it to Qt's own interface of the class
  // beneath (buttons, the tab row).
  virtual QAccessibleInterface* NewAccessible();

  // Whether the face shows the focus mark: the control has the focus, and the focus came from
  // the keyboard (Tab, Shift+Tab, a mnemonic), as the platform's controls show it.
  bool lFocusMark() const;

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

  // What the Qt class's events do for the face.
  void ShowFace(const QRect& damaged);
  void FitSurface();
  void FocusCame(Qt::FocusReason reason);
  void FocusWent();

 private:
  KeyboardFocus keyboard_focus_;
};

// The widget a control stands in: the control it is part of, else its window.
QWidget* ParentOf(TDialog& oWnd, const Placement& where);

// A control painted through our raster on the Qt class QtBase.
template <typename QtBase>
class TRaster : public QtBase, public RasterFace {
 public:
  TRaster(TDialog& oWnd, const Placement& where)
      : QtBase(ParentOf(oWnd, where)), RasterFace(this, oWnd, where) {
    this->setAttribute(Qt::WA_OpaquePaintEvent);
    FitSurface();
  }

 protected:
  void paintEvent(QPaintEvent* event) override { ShowFace(event->rect()); }
  void resizeEvent(QResizeEvent* event) override {
    QtBase::resizeEvent(event);
    FitSurface();
  }
  void focusInEvent(QFocusEvent* event) override {
    QtBase::focusInEvent(event);
    FocusCame(event->reason());
  }
  void focusOutEvent(QFocusEvent* event) override {
    QtBase::focusOutEvent(event);
    FocusWent();
  }
};

// A control that is nothing but its face.
using TRasterControl = TRaster<QWidget>;

// The colour as Qt holds it.
QColor QColorOf(gdi::COLORREF c);

// A picture as a control draws it: one with an alpha channel keeps it (premultiplied), any
// other drops the pixels of its top-left pixel's colour.
QImage TransparentPicture(gdi::HBITMAP hBitmap);

}  // namespace tk
