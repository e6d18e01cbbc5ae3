#include "platform/toolkit/qt/control.h"

#include <cassert>

#include <QPaintEvent>
#include <QPainter>

#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/accessible.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/focus_mark.h"
#include "platform/toolkit/qt/font.h"

namespace tk {
namespace {

// WS_BORDER: a one-pixel line in the window frame colour.
constexpr int kBorderWidth = 1;
constexpr gdi::COLORREF kWindowFrameColor = 0x000000;

}  // namespace

QColor QColorOf(gdi::COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QImage TransparentPicture(gdi::HBITMAP hBitmap) {
  const gdi::PixelView v = gdi::GetBitmapPixels(hBitmap);
  if (!v.bits || v.width <= 0 || v.height <= 0) return {};
  if (HASALPHA(hBitmap)) {
    return QImage(v.bits, v.width, v.height, static_cast<qsizetype>(v.stride),
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
  }
  const QImage pic(v.bits, v.width, v.height, static_cast<qsizetype>(v.stride), QImage::Format_RGB32);
  QImage keyed = pic.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = keyed.pixel(0, 0) | 0xFF000000;
  for (int y = 0; y < keyed.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) {
      row[x] = (row[x] | 0xFF000000) == key ? 0 : (row[x] | 0xFF000000);
    }
  }
  return keyed;
}

QWidget* ParentOf(TDialog& oWnd, const Placement& where) {
  return where.owner() ? where.owner() : static_cast<QWidget*>(&oWnd);
}

std::string SpokenText(const std::string& cText) {
  std::string spoken;
  for (std::size_t i = 0; i < cText.size(); ++i) {
    const char c = cText[i];
    if (c == '&') {
      // "&&" is one "&"; a single one marks the mnemonic and is not read.
      if (i + 1 < cText.size() && cText[i + 1] == '&') spoken += '&', ++i;
    } else if (c == '\r' && i + 1 < cText.size() && cText[i + 1] == '\n') {
      spoken += ' ';
      ++i;
    } else {
      spoken += (c == '\r' || c == '\n') ? ' ' : c;
    }
  }
  return spoken;
}

TControl::TControl(QWidget* self, TDialog& oWnd, const Placement& where)
    : TWindow(self), dialog_(&oWnd), part_(where.owner() != nullptr) {
  RcRect r;  // pixels
  // Whether the user reaches the control with Tab: always one placed in code, else the
  // template's WS_TABSTOP; a part says so itself.
  bool tab_stop = false;
  if (where.at()) {
    const At& at = *where.at();
    const RcRect given{at.nCol, at.nRow, at.nWidth, at.nHeight};
    r = at.lPixel || part_ ? given : LayoutToPixels(given);
    border_ = at.lBorder ? kBorderWidth : 0;
    tab_stop = !part_;
  } else {
    id_ = where.id();
    const RcControl* c = oWnd.TemplateControl(id_);
    assert(c && "a control is bound by an id its template holds");
    if (c) {
      r = DluToPixels(c->rect);
      border_ = c->style.Has("WS_BORDER") ? kBorderWidth : 0;
      tab_stop = c->style.Has("WS_TABSTOP");
    }
    self->setObjectName(QString::number(id_));
  }
  self->setParent(ParentOf(oWnd, where));
  self->setGeometry(r.x, r.y, r.cx, r.cy);
  if (!part_) {
    self->setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
    oWnd.AddControl(this);
  }
}

TControl::~TControl() {
  if (!part_) dialog_->RemoveControl(this);
}

Rect TControl::ClientRect() const {
  return {0, 0, std::max(0, nHeight() - 2 * border_), std::max(0, nWidth() - 2 * border_)};
}

void TControl::SetFont(const TFont& font) { widget()->setFont(font.qfont()); }

void TControl::SetToolTip(const Tooltip& tip) {
  AttachTooltip(widget(), tip);
  NameChanged();
}

Tooltip TControl::cToolTip() const { return TooltipOf(widget()); }

void TControl::SetVarName(const std::string& name) {
  widget()->setObjectName(QString::fromStdString(name));
}

void TControl::SetAccName(const std::string& cName) {
  acc_name_ = cName;
  NameChanged();
}

std::string TControl::cAccName() const { return acc_name_ ? *acc_name_ : ShownName(); }

std::string TControl::ShownName() const { return SpokenText(cToolTip().cText); }

void TControl::NameChanged() {
  const QString name = QString::fromStdString(cAccName());
  if (widget()->accessibleName() != name) widget()->setAccessibleName(name);
}

RasterFace::RasterFace(QWidget* self, TDialog& oWnd, const Placement& where) : TControl(self, oWnd, where) {
  // Both watch from the first control on, once the application stands.
  InstallAccessibleFactory();
  (void)InputFromKeyboard();
}

std::string RasterFace::cAccName() const { return bAccName ? bAccName() : TControl::cAccName(); }

QAccessibleInterface* RasterFace::NewAccessible() { return new RasterAccessible(widget()); }

bool RasterFace::lFocusMark() const { return keyboard_focus_.lFromKeyboard() && widget()->hasFocus(); }

void RasterFace::FocusCame(Qt::FocusReason reason) {
  keyboard_focus_.Came(reason);
  widget()->update();
}

void RasterFace::FocusWent() { widget()->update(); }

void RasterFace::FitSurface() {
  const Rect client = ClientRect();
  surface().Resize(client.right, client.bottom);
}

void RasterFace::PaintBackground() {
  FitSurface();
  const gdi::HDC dc = surface().dc();
  TBrush* brush = oBrush() ? oBrush() : oWnd().oBrush();
  gdi::HBRUSH hBrush = brush ? brush->hBrush() : 0;
  const QPoint origin = widget()->mapTo(&oWnd(), QPoint(nBorder(), nBorder()));
  // A window that paints its background in its paint block rather than with a brush: what lies
  // beneath is what that paint left (the window paints before its controls).
  if (hBrush == 0 && oWnd().bPainted) {
    CopyWindowPixels(origin);
    return;
  }
  // No brush, or one whose picture could not be read: the face colour.
  const bool own_default = hBrush == 0;
  if (own_default) hBrush = gdi::CreateSolidBrush(kFaceColor);
  // The window's brush is anchored at the window's client origin.
  gdi::SetBrushOrgEx(dc, -origin.x(), -origin.y(), nullptr);
  FILLRECT(dc, {0, 0, surface().height(), surface().width()}, hBrush);
  gdi::SetBrushOrgEx(dc, 0, 0, nullptr);
  if (own_default) gdi::DeleteObject(hBrush);
}

void RasterFace::CopyWindowPixels(QPoint origin) {
  const gdi::PixelView from = gdi::GetBitmapPixels(oWnd().PaintBitmap());
  const gdi::PixelView to = gdi::GetBitmapPixels(surface().bitmap());
  for (int y = 0; y < to.height; ++y) {
    const int wy = origin.y() + y;
    for (int x = 0; x < to.width; ++x) {
      const int wx = origin.x() + x;
      const bool inside = wy >= 0 && wy < from.height && wx >= 0 && wx < from.width;
      to.Row(y)[x] = inside ? from.Row(wy)[wx] : gdi::PixelOf(kFaceColor);
    }
  }
}

void RasterFace::PaintNow() {
  painting_ = true;
  PaintBackground();
  PaintFace(surface().dc());
  painting_ = false;
}

gdi::HBITMAP RasterFace::Snapshot() {
  const int width = nWidth();
  const int height = nHeight();
  const gdi::HBITMAP shot = gdi::CreateBitmap(width, height, 1, 32, nullptr);
  if (!shot) return 0;
  const gdi::HDC dc = gdi::CreateCompatibleDC(0);
  const gdi::HGDIOBJ old = gdi::SelectObject(dc, shot);
  if (nBorder() > 0) {
    FillSolid(dc, {0, 0, height, width}, kWindowFrameColor);
  }
  gdi::BitBlt(dc, nBorder(), nBorder(), surface().width(), surface().height(), surface().dc(), 0, 0,
              gdi::SRCCOPY);
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
  return shot;
}

void RasterFace::Refresh() { TWindow::Refresh(); }

void RasterFace::ShowFace(const QRect& damaged) {
  PaintNow();
  // Only the damaged part of the face goes to the screen.
  const QRect face(nBorder(), nBorder(), surface().width(), surface().height());
  const QRect shown = damaged & face;
  QPainter p(widget());
  p.drawImage(shown.topLeft(), surface().Image(shown.translated(-nBorder(), -nBorder())));
  if (nBorder() > 0) {
    p.setPen(QColorOf(kWindowFrameColor));
    p.drawRect(0, 0, nWidth() - 1, nHeight() - 1);
  }
}

}  // namespace tk
