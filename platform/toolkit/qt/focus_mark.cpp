#include "platform/toolkit/qt/focus_mark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace tk {
namespace {

constexpr QRgb kInvert = 0x00FFFFFF;

// Remembers which kind of input came last, for every window of the program.
class InputWatch : public QObject {
 public:
  explicit InputWatch(QObject* app) : QObject(app) { app->installEventFilter(this); }
  bool keyboard() const { return keyboard_; }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
        keyboard_ = true;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        keyboard_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool keyboard_ = false;
};

void Invert(QImage& face, int x, int y) {
  if (!face.rect().contains(x, y) || (x + y) % 2 != 0) return;
  auto* row = reinterpret_cast<QRgb*>(face.scanLine(y));
  row[x] ^= kInvert;
}

}  // namespace

void DrawFocusMark(QImage& face, const QRect& r) {
  if (r.isEmpty()) return;
  // Each pixel of the outline once, corners included.
  for (int x = r.left(); x <= r.right(); ++x) {
    Invert(face, x, r.top());
    if (r.bottom() != r.top()) Invert(face, x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    Invert(face, r.left(), y);
    if (r.right() != r.left()) Invert(face, r.right(), y);
  }
}

QRect FocusMarkAround(const QRect& text) { return text.adjusted(-1, 0, 1, -1); }

bool InputFromKeyboard() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  static QPointer<InputWatch> watch;
  if (!watch) watch = new InputWatch(app);
  return watch->keyboard();
}

void KeyboardFocus::Came(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      from_keyboard_ = InputFromKeyboard();
      break;
    // The focus comes back to where it was when its window is active again: so does the mark.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;
    default:
      from_keyboard_ = false;
      break;
  }
}

}  // namespace tk
