#include "platform/toolkit/qt/dialog.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/pictures/brush.h"
#include "platform/toolkit/program_end.h"
#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/font.h"

namespace tk {
namespace {

// The dialogs on the screen, in the order they were shown.
std::vector<TDialog*>& Shown() {
  static std::vector<TDialog*> shown;
  return shown;
}

void Forget(TDialog* dialog) {
  std::vector<TDialog*>& shown = Shown();
  shown.erase(std::remove(shown.begin(), shown.end(), dialog), shown.end());
}

// A program that must end ends its windows newest first: each modal loop returns to the one
// that opened it, and the first to the program's start.
void EndShown() {
  const std::vector<TDialog*> shown = Shown();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->End();
}

}  // namespace

TDialog::TDialog(const RcDialog& tmpl, const std::string& cTitle, const TFont* oFont,
                 QWidget* oOwner, const std::string& cVarName)
    : QDialog(oOwner), TWindow(this), template_(tmpl) {
  const RcRect client = DialogClientRect(tmpl);
  setFixedSize(client.cx, client.cy);
  // Absolute alignment: the template's position counts from the screen's corner.
  QDialog::move(client.x, client.y);
  Init(cTitle.empty() ? tmpl.caption : cTitle, oFont, cVarName);
}

TDialog::TDialog(int nTop, int nLeft, int nWidth, int nHeight, const std::string& cTitle,
                 const TFont* oFont, QWidget* oOwner, const std::string& cVarName)
    : QDialog(oOwner), TWindow(this) {
  // The toolkit writes the size into a template of its own, which the platform reads back.
  const RcRect frame = FrameToTemplate(RcRect{nLeft, nTop, nWidth, nHeight});
  const RcRect client = DluToPixels(frame);
  setFixedSize(client.cx, client.cy);
  QDialog::move(nLeft, nTop);
  Init(cTitle, oFont, cVarName);
}

void TDialog::Init(const std::string& cTitle, const TFont* oFont, const std::string& cVarName) {
  setObjectName(QString::fromStdString(cVarName));
  setWindowTitle(QString::fromStdString(cTitle));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (oFont) setFont(oFont->qfont());
  surface().Resize(width(), height());
}

TDialog::~TDialog() {
  Forget(this);
  // The children go first, while the window they unregister from still stands.
  const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) delete child;
}

const RcControl* TDialog::TemplateControl(int nId) const {
  return template_ ? template_->Control(nId) : nullptr;
}

TControl* TDialog::Control(int nId) const {
  for (TControl* c : controls_) {
    if (c->nId() == nId) return c;
  }
  return nullptr;
}

void TDialog::AddControl(TControl* control) { controls_.push_back(control); }

void TDialog::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TDialog::CreateUnboundControls() {
  if (created_) return;
  created_ = true;
  if (!template_) return;
  // What the code did not bind the platform still creates from the template; the tab order
  // is the template's.
  for (const RcControl& c : template_->controls) {
    QWidget* widget = nullptr;
    for (TControl* bound : controls_) {
      if (bound->nId() == c.id) widget = bound->widget();
    }
    if (!widget) {
      const QString text = QString::fromStdString(c.text);
      if (c.IsClass("Static")) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
      } else if (c.IsClass("Edit")) {
        widget = new QLineEdit(text, this);
      } else if (c.IsClass("Button")) {
        widget = new QPushButton(text, this);
      } else {
        widget = new QWidget(this);
      }
      widget->setObjectName(QString::number(c.id));
      const RcRect r = DluToPixels(c.rect);
      widget->setGeometry(r.x, r.y, r.cx, r.cy);
    }
    tab_order_.push_back(widget);
  }
  for (std::size_t i = 1; i < tab_order_.size(); ++i) setTabOrder(tab_order_[i - 1], tab_order_[i]);
  // Qt keeps the order round the ring of controls, not where the ring starts: the window's
  // first stop is the template's first control that takes the focus, as on the platform.
  for (QWidget* widget : tab_order_) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
      widget->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

void TDialog::Activate(const ActivateOptions& options) {
  CreateUnboundControls();
  if (options.lCentered) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      QDialog::move(area.x() + (area.width() - nWidth()) / 2,
                    area.y() + (area.height() - nHeight()) / 2);
    }
  }
  active_ = true;
  // The first window shown makes this layer the one that ends the program's windows.
  static const bool kEndsWindows = (SetWindowsEnd(&EndShown), true);
  (void)kEndsWindows;
  Shown().push_back(this);
  if (options.bInit) options.bInit();
  if (!active_) return;  // the init block ended the window
  if (options.lModal) {
    setModal(true);
    exec();
    // The owner takes the keyboard back, as a modal window's owner does when it ends; without a
    // window manager to hand it back, the owner's mnemonics would stay dead.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
  } else {
    show();
  }
}

void TDialog::End() {
  if (active_) done(QDialog::Accepted);
}

void TDialog::done(int result) {
  // Escape, the close box and End all come here.
  active_ = false;
  Forget(this);
  QDialog::done(result);
}

void TDialog::Move(int nTop, int nLeft, bool lRepaint) {
  QDialog::move(nLeft, nTop);
  if (lRepaint) Refresh();
}

int TDialog::nTop() const { return y(); }
int TDialog::nLeft() const { return x(); }

std::string TDialog::cTitle() const { return windowTitle().toStdString(); }

void TDialog::SetText(const std::string& cTitle) {
  setWindowTitle(QString::fromStdString(cTitle));
}

void TDialog::Update() {
  // A refresh may add or remove nothing, but a copy keeps the walk safe whatever it does.
  const std::vector<TControl*> controls = controls_;
  for (TControl* c : controls) {
    if (c->lUpdate) c->Refresh();
  }
}

void TDialog::PaintNow() { Paint(QRect(0, 0, width(), height())); }

void TDialog::Paint(const QRect& damaged) {
  const QSize before(surface().width(), surface().height());
  surface().Resize(width(), height());
  const QRect all(0, 0, surface().width(), surface().height());
  // Outside the damage the surface holds what the last paint left there, which is what this
  // one would paint again: the brush is laid from the window's corner, and a change of brush
  // repaints the whole window. Not so for a surface just made, nor for a paint block, which
  // paints the whole window over its background.
  const bool whole = !painted_ || bPainted || before != all.size();
  const QRect part = whole ? all : damaged & all;
  painting_ = true;
  const gdi::HDC dc = surface().dc();
  const Rect r{part.top(), part.left(), part.bottom() + 1, part.right() + 1};
  const auto paint_background = [&] {
    TBrush* brush = oBrush();
    if (brush && brush->hBrush()) {
      FILLRECT(dc, r, brush->hBrush());
    } else {
      FillSolid(dc, r, kFaceColor);
    }
  };
  paint_background();
  if (bPainted) {
    const TBrush* before_brush = oBrush();
    const gdi::HBRUSH before_handle = before_brush ? before_brush->hBrush() : 0;
    bPainted(dc);
    // A paint block that gave the window a new brush shows it now, without a paint loop.
    const gdi::HBRUSH after_handle = oBrush() ? oBrush()->hBrush() : 0;
    if (oBrush() != before_brush || after_handle != before_handle) paint_background();
  }
  painting_ = false;
  painted_ = painted_ || whole;
}

void TDialog::paintEvent(QPaintEvent* event) {
  Paint(event->rect());
  // Only the damaged part goes to the screen: a caret's blink shows a few pixels, not the window.
  const QRect shown = event->rect() & QRect(0, 0, surface().width(), surface().height());
  QPainter p(this);
  p.drawImage(shown.topLeft(), surface().Image(shown));
}

void TDialog::resizeEvent(QResizeEvent*) { surface().Resize(width(), height()); }

}  // namespace tk
