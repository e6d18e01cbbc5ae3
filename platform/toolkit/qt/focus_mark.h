#pragma once
// The focus mark: the dotted rectangle the platform draws on the control that has the keyboard
// focus, and whether the focus came from the keyboard at all.
#include <QImage>
#include <QRect>
#include <Qt>

namespace tk {

// Every other pixel of the rectangle's outline inverted, as the platform draws it: it shows on
// any face, and drawn twice it is gone.
void DrawFocusMark(QImage& face, const QRect& r);

// The rectangle the mark takes round a text drawn in `text`.
QRect FocusMarkAround(const QRect& text);

// Whether the last key or mouse button the program received was a key: a focus that moves
// with a Tab after a click (a window opened by the mouse) shows no mark. The watch starts at
// the first call.
bool InputFromKeyboard();

// Whether a control's focus came from the keyboard, told as each focus arrives: a Tab, Shift+Tab
// or mnemonic after a key says yes, the focus coming back with its window keeps what it was, any
// other way (a click, the program) says no.
class KeyboardFocus {
 public:
  void Came(Qt::FocusReason reason);
  bool lFromKeyboard() const { return from_keyboard_; }

 private:
  bool from_keyboard_ = false;
};

}  // namespace tk
