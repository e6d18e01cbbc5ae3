#pragma once
// Dialog templates from the .rc text files under resources/: our own reader of the DIALOG
// statement (STYLE, EXSTYLE, CAPTION, FONT, LANGUAGE, CLASS, MENU, and CONTROL lines), and the
// unit rules that turn template and layout units into screen pixels. No Qt here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/status.h"

namespace tk {

// Style flags as the template wrote them. Several names share a bit (WS_GROUP and
// WS_MINIMIZEBOX, WS_TABSTOP and WS_MAXIMIZEBOX), so the names tell what was meant.
struct RcStyle {
  std::uint32_t bits = 0;
  std::vector<std::string> names;  // in force, in the order first written; numbers add bits only
  bool Has(std::string_view name) const;
};

// A rectangle as a template writes it, by its top-left corner and size: in dialog units, in
// layout units, or in the pixels they map to. (Above the templates, rectangles are tk::Rect.)
struct RcRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  bool operator==(const RcRect&) const = default;
};

struct RcFont {
  int point_size = 0;
  std::string face;
};

struct RcControl {
  std::string text;          // escapes resolved: "\r\n" is CR LF, "" is one quote
  int id = 0;
  std::string window_class;  // as written ("TBtnBmp", "Edit", "TSELEX")
  RcStyle style;             // WS_CHILD and WS_VISIBLE are implied, as the dialect does
  std::uint32_t ex_style = 0;
  RcRect rect;               // dialog units
  int line = 0;
  // Window class names compare ignoring ASCII case, as the platform's do.
  bool IsClass(std::string_view name) const;
};

struct RcDialog {
  std::string name;
  RcRect rect;  // position and client size in dialog units
  RcStyle style;
  std::uint32_t ex_style = 0;
  std::string caption;
  std::optional<RcFont> font;  // none: the dialog units follow the system font
  std::string menu;
  std::string window_class;
  int language = 0;  // LANGID (primary | sub << 10), 0 when none was given
  std::vector<RcControl> controls;  // template order, which is the tab order
  int line = 0;
  const RcControl* Control(int id) const;
};

struct RcFile {
  std::vector<RcDialog> dialogs;
  // Resource names compare ignoring ASCII case.
  const RcDialog* Dialog(std::string_view name) const;
};

// The templates of a text; a text the reader rejects is kDamaged, its message saying where
// and why ("line 12: unterminated string", the line counted from 1).
rt::StatusOr<RcFile> ParseRc(std::string_view text);

// The templates a program carries compiled in, parsed once. Their text is checked by the tests,
// so a parse error or a name the text lacks is a fault of the program (an assert; an empty
// template otherwise).
class CompiledRc {
 public:
  explicit CompiledRc(std::string_view text);
  const RcDialog& Dialog(std::string_view name) const;

 private:
  RcFile file_;
};
// Reads and parses a file: a rejected text as ParseRc says, the file's name after the line
// ("line 12: workbench.rc: ..."); a file that cannot be read is kIoError.
rt::StatusOr<RcFile> LoadRcFile(const std::string& path);

// Dialog base units: the average character width and height of the dialog's font in pixels.
// The standard ones (8 by 16) make every dialog unit two pixels both ways.
struct BaseUnits {
  int x = 8;
  int y = 16;
};
inline constexpr BaseUnits kStandardBaseUnits{8, 16};

// Template units to pixels as the platform maps a dialog rectangle: x * base.x / 4 and
// y * base.y / 8, rounded to the nearest pixel.
int DluToPixelsX(int dlu, BaseUnits base = kStandardBaseUnits);
int DluToPixelsY(int dlu, BaseUnits base = kStandardBaseUnits);
RcRect DluToPixels(const RcRect& r, BaseUnits base = kStandardBaseUnits);
// A template's size is the client size of its window.
RcRect DialogClientRect(const RcDialog& d, BaseUnits base = kStandardBaseUnits);

// Windows laid out in code give their controls in layout units. The toolkit writes a control
// into the window's template at 8 * x / base.x and 16 * y / base.y (truncated), so at the
// standard base units one layout unit becomes two pixels.
RcRect LayoutToTemplate(const RcRect& layout, BaseUnits base = kStandardBaseUnits);
RcRect LayoutToPixels(const RcRect& layout, BaseUnits base = kStandardBaseUnits);
// The frame of such a window is given in pixels and written at 4 * x / base.x and
// 8 * y / base.y (truncated): an odd pixel size loses its last pixel at the standard units.
RcRect FrameToTemplate(const RcRect& frame, BaseUnits base = kStandardBaseUnits);

}  // namespace tk
