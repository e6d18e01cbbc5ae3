#include "platform/toolkit/rc_template.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "platform/runtime/text.h"

namespace tk {
namespace {

// The style flags our templates may name, with the platform's values.
struct Flag {
  std::string_view name;
  std::uint32_t value;
};
constexpr Flag kFlags[] = {
    {"WS_OVERLAPPED", 0x00000000},  {"WS_POPUP", 0x80000000},       {"WS_CHILD", 0x40000000},
    {"WS_MINIMIZE", 0x20000000},    {"WS_VISIBLE", 0x10000000},     {"WS_DISABLED", 0x08000000},
    {"WS_CLIPSIBLINGS", 0x04000000}, {"WS_CLIPCHILDREN", 0x02000000}, {"WS_MAXIMIZE", 0x01000000},
    {"WS_CAPTION", 0x00C00000},     {"WS_BORDER", 0x00800000},      {"WS_DLGFRAME", 0x00400000},
    {"WS_VSCROLL", 0x00200000},     {"WS_HSCROLL", 0x00100000},     {"WS_SYSMENU", 0x00080000},
    {"WS_THICKFRAME", 0x00040000},  {"WS_GROUP", 0x00020000},       {"WS_TABSTOP", 0x00010000},
    {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000},
    {"DS_ABSALIGN", 0x0001},        {"DS_SYSMODAL", 0x0002},        {"DS_3DLOOK", 0x0004},
    {"DS_FIXEDSYS", 0x0008},        {"DS_NOFAILCREATE", 0x0010},    {"DS_LOCALEDIT", 0x0020},
    {"DS_SETFONT", 0x0040},         {"DS_MODALFRAME", 0x0080},      {"DS_NOIDLEMSG", 0x0100},
    {"DS_SETFOREGROUND", 0x0200},   {"DS_CONTROL", 0x0400},         {"DS_CENTER", 0x0800},
    {"DS_CENTERMOUSE", 0x1000},     {"DS_CONTEXTHELP", 0x2000},
    {"ES_LEFT", 0x0000},            {"ES_CENTER", 0x0001},          {"ES_RIGHT", 0x0002},
    {"ES_MULTILINE", 0x0004},       {"ES_UPPERCASE", 0x0008},       {"ES_LOWERCASE", 0x0010},
    {"ES_PASSWORD", 0x0020},        {"ES_AUTOVSCROLL", 0x0040},     {"ES_AUTOHSCROLL", 0x0080},
    {"ES_NOHIDESEL", 0x0100},       {"ES_OEMCONVERT", 0x0400},      {"ES_READONLY", 0x0800},
    {"ES_WANTRETURN", 0x1000},      {"ES_NUMBER", 0x2000},
    {"SS_LEFT", 0x0000},            {"SS_CENTER", 0x0001},          {"SS_RIGHT", 0x0002},
    {"SS_ICON", 0x0003},            {"SS_SIMPLE", 0x000B},          {"SS_LEFTNOWORDWRAP", 0x000C},
    {"SS_BITMAP", 0x000E},          {"SS_NOPREFIX", 0x0080},        {"SS_NOTIFY", 0x0100},
    {"SS_CENTERIMAGE", 0x0200},     {"SS_SUNKEN", 0x1000},
    {"BS_PUSHBUTTON", 0x0000},      {"BS_DEFPUSHBUTTON", 0x0001},   {"BS_CHECKBOX", 0x0002},
    {"BS_AUTOCHECKBOX", 0x0003},    {"BS_RADIOBUTTON", 0x0004},     {"BS_3STATE", 0x0005},
    {"BS_AUTO3STATE", 0x0006},      {"BS_GROUPBOX", 0x0007},        {"BS_AUTORADIOBUTTON", 0x0009},
    {"BS_OWNERDRAW", 0x000B},       {"BS_BITMAP", 0x0080},          {"BS_MULTILINE", 0x2000},
    {"WS_EX_TRANSPARENT", 0x0020},  {"WS_EX_CLIENTEDGE", 0x0200},   {"WS_EX_STATICEDGE", 0x20000},
};

struct Language {
  std::string_view name;
  int value;
};
constexpr Language kLanguages[] = {
    {"LANG_NEUTRAL", 0x00},     {"LANG_GERMAN", 0x07},       {"LANG_ENGLISH", 0x09},
    {"SUBLANG_NEUTRAL", 0x00},  {"SUBLANG_DEFAULT", 0x01},   {"SUBLANG_SYS_DEFAULT", 0x02},
    {"SUBLANG_GERMAN", 0x01},   {"SUBLANG_ENGLISH_US", 0x01}, {"SUBLANG_ENGLISH_UK", 0x02},
};

// Load options the dialect allows after DIALOG; they mean nothing here.
constexpr std::string_view kLoadOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE",
                                             "IMPURE",      "PRELOAD",  "LOADONCALL"};

// A CONTROL without those flags would be an invisible top-level window: the dialect adds them.
constexpr std::uint32_t kControlDefault = 0x40000000 | 0x10000000;
// A dialog without STYLE: pop-up, border, system menu.
constexpr std::uint32_t kDialogDefault = 0x80000000 | 0x00800000 | 0x00080000;
constexpr std::uint32_t kCaptionBits = 0x00C00000;
constexpr std::uint32_t kSetFontBit = 0x0040;

enum class Kind { Name, Number, String, Punct, End };

struct Token {
  Kind kind = Kind::End;
  std::string text;       // name, string contents (escapes resolved) or punctuation
  std::int64_t number = 0;
  int line = 0;
};

// Thrown inside the parser only; ParseRc turns it into a value.
struct Failure {
  int line = 0;  // 1-based line of the offending token
  std::string message;
};

[[noreturn]] void Fail(int line, std::string message) { throw Failure{line, std::move(message)}; }

class Lexer {
 public:
  explicit Lexer(std::string_view text) : s_(text) {
    // Files saved by editors on the other platform often start with a UTF-8 byte order mark.
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
  }

  std::vector<Token> Run() {
    std::vector<Token> out;
    for (;;) {
      SkipBlanksAndComments();
      if (i_ >= s_.size()) break;
      out.push_back(Next());
    }
    out.push_back(Token{Kind::End, "end of file", 0, line_});
    return out;
  }

 private:
  void SkipBlanksAndComments() {
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '\n') {
        ++line_;
        ++i_;
        at_line_start_ = true;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++i_;
      } else if (s_.compare(i_, 2, "//") == 0) {
        while (i_ < s_.size() && s_[i_] != '\n') ++i_;
      } else if (s_.compare(i_, 2, "/*") == 0) {
        int start = line_;
        i_ += 2;
        while (i_ < s_.size() && s_.compare(i_, 2, "*/") != 0) {
          if (s_[i_] == '\n') ++line_;
          ++i_;
        }
        if (i_ >= s_.size()) Fail(start, "unterminated comment");
        i_ += 2;
      } else if (c == '#' && at_line_start_) {
        // We read no preprocessor: a template must say what it means by itself.
        Fail(line_, "preprocessor lines are not supported");
      } else {
        return;
      }
    }
  }

  Token Next() {
    at_line_start_ = false;
    char c = s_[i_];
    if (c == '"') return String();
    if (std::isdigit(static_cast<unsigned char>(c))) return Number();
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return Name();
    if (c == ',' || c == '|' || c == '-' || c == '{' || c == '}') {
      ++i_;
      return Token{Kind::Punct, std::string(1, c), 0, line_};
    }
    Fail(line_, std::string("unexpected character '") + c + "'");
  }

  Token Name() {
    size_t start = i_;
    while (i_ < s_.size() &&
           (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_'))
      ++i_;
    return Token{Kind::Name, std::string(s_.substr(start, i_ - start)), 0, line_};
  }

  Token Number() {
    size_t start = i_;
    int base = 10;
    if (s_.compare(i_, 2, "0x") == 0 || s_.compare(i_, 2, "0X") == 0) {
      base = 16;
      i_ += 2;
    }
    std::uint64_t value = 0;
    size_t digits = 0;
    while (i_ < s_.size() && std::isalnum(static_cast<unsigned char>(s_[i_]))) {
      char c = s_[i_];
      int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
              : (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
                  ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                  : -1;
      // The dialect's "L" suffix marks a long number; it changes nothing here.
      if (d < 0 && (c == 'L' || c == 'l') && digits > 0 && !IsNameChar(i_ + 1)) {
        ++i_;
        break;
      }
      if (d < 0) Fail(line_, "malformed number '" + Spelling(start) + "'");
      value = value * base + d;
      if (value > 0xFFFFFFFFull) Fail(line_, "number too large '" + Spelling(start) + "'");
      ++digits;
      ++i_;
    }
    if (digits == 0) Fail(line_, "malformed number '" + Spelling(start) + "'");
    return Token{Kind::Number, Spelling(start), static_cast<std::int64_t>(value), line_};
  }

  bool IsNameChar(size_t at) const {
    return at < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at])) || s_[at] == '_');
  }

  std::string Spelling(size_t start) const {
    size_t end = start;
    while (IsNameChar(end)) ++end;
    return std::string(s_.substr(start, end - start));
  }

  // A quoted text: "" stands for one quote, and the backslash escapes of C for control codes.
  Token String() {
    int start = line_;
    ++i_;
    std::string out;
    for (;;) {
      if (i_ >= s_.size() || s_[i_] == '\n') Fail(start, "unterminated string");
      char c = s_[i_++];
      if (c == '"') {
        if (i_ < s_.size() && s_[i_] == '"') {
          out += '"';
          ++i_;
          continue;
        }
        break;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) Fail(start, "unterminated string");
      char e = s_[i_++];
      switch (e) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'a': out += '\b'; break;  // the dialect's right-align mark in menus
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case '0': out += '\0'; break;
        default: Fail(start, std::string("unknown escape '\\") + e + "' in string");
      }
    }
    return Token{Kind::String, out, 0, start};
  }

  std::string_view s_;
  size_t i_ = 0;
  int line_ = 1;
  bool at_line_start_ = true;
};

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  RcFile File() {
    RcFile file;
    std::set<std::string> names;
    int language = 0;
    while (Peek().kind != Kind::End) {
      if (PeekName("LANGUAGE")) {
        Take();
        language = LanguageId();
        continue;
      }
      const Token& name = Take();
      if (name.kind != Kind::Name && name.kind != Kind::Number && name.kind != Kind::String)
        Fail(name.line, "expected a resource name, found " + Describe(name));
      const Token& type = Take();
      if (type.kind != Kind::Name || !rt::SameIgnoringCase(type.text, "DIALOG"))
        Fail(type.line, "expected DIALOG after '" + name.text + "', found " + Describe(type));
      RcDialog d = Dialog(name, language);
      if (!names.insert(rt::UPPER(d.name)).second)
        Fail(name.line, "dialog '" + d.name + "' is defined twice");
      file.dialogs.push_back(std::move(d));
    }
    return file;
  }

 private:
  // language: the one a LANGUAGE statement before the dialog set; its own statement wins.
  RcDialog Dialog(const Token& name, int language) {
    RcDialog d;
    d.name = name.text;
    d.line = name.line;
    d.language = language;
    while (Peek().kind == Kind::Name &&
           std::any_of(std::begin(kLoadOptions), std::end(kLoadOptions),
                       [&](std::string_view o) { return rt::SameIgnoringCase(o, Peek().text); }))
      Take();
    d.rect = Rect("dialog");

    bool styled = false;
    bool captioned = false;
    for (;;) {
      const Token& t = Peek();
      if (IsBegin(t)) break;
      if (t.kind != Kind::Name)
        Fail(t.line, "expected BEGIN or a dialog statement, found " + Describe(t));
      std::string word = rt::UPPER(t.text);
      Take();
      if (word == "STYLE") {
        d.style = Style(RcStyle{});
        styled = true;
      } else if (word == "EXSTYLE") {
        d.ex_style = Style(RcStyle{}).bits;
      } else if (word == "CAPTION") {
        d.caption = String("caption");
        captioned = true;
      } else if (word == "FONT") {
        RcFont f;
        f.point_size = Int("font size");
        Comma();
        f.face = String("font face");
        if (f.point_size <= 0) Fail(t.line, "font size must be positive");
        d.font = f;
      } else if (word == "LANGUAGE") {
        d.language = LanguageId();
      } else if (word == "CLASS") {
        d.window_class = NameOrString("class");
      } else if (word == "MENU") {
        d.menu = NameOrString("menu");
      } else if (word == "CHARACTERISTICS" || word == "VERSION") {
        Int(word == "VERSION" ? "version" : "characteristics");
      } else {
        Fail(t.line, "unknown dialog statement '" + t.text + "'");
      }
    }
    if (!styled) d.style = RcStyle{kDialogDefault, {"WS_POPUP", "WS_BORDER", "WS_SYSMENU"}};
    if (captioned) AddName(d.style, "WS_CAPTION", kCaptionBits);
    if (d.font) AddName(d.style, "DS_SETFONT", kSetFontBit);

    const Token& open = Take();  // BEGIN or {
    std::set<int> ids;
    for (;;) {
      const Token& t = Peek();
      if (t.kind == Kind::End)
        Fail(t.line, "missing END of dialog '" + d.name + "' begun at line " +
                         std::to_string(open.line));
      if (IsEnd(t)) {
        Take();
        break;
      }
      if (t.kind != Kind::Name || !rt::SameIgnoringCase(t.text, "CONTROL"))
        Fail(t.line, "expected CONTROL or END, found " + Describe(t));
      Take();
      RcControl c = Control(t.line);
      // Controls are bound by id; -1 is the usual id of controls nobody binds.
      if (c.id != -1 && !ids.insert(c.id).second)
        Fail(t.line, "control id " + std::to_string(c.id) + " appears twice in '" + d.name + "'");
      d.controls.push_back(std::move(c));
    }
    return d;
  }

  RcControl Control(int line) {
    RcControl c;
    c.line = line;
    c.text = String("control text");
    Comma();
    c.id = Int("control id");
    Comma();
    c.window_class = NameOrString("control class");
    Comma();
    c.style = Style(RcStyle{kControlDefault, {"WS_CHILD", "WS_VISIBLE"}});
    Comma();
    c.rect = Rect("control");
    if (PeekPunct(",")) {
      Take();
      c.ex_style = Style(RcStyle{}).bits;
    }
    return c;
  }

  RcRect Rect(const char* what) {
    RcRect r;
    r.x = Int("x");
    Comma();
    r.y = Int("y");
    Comma();
    int line = Peek().line;
    r.cx = Int("width");
    Comma();
    r.cy = Int("height");
    if (r.cx < 0 || r.cy < 0) Fail(line, std::string("negative size of ") + what);
    return r;
  }

  // flag | flag | NOT flag | number ...
  RcStyle Style(RcStyle s) {
    for (;;) {
      const Token& t = Take();
      bool negate = false;
      const Token* term = &t;
      if (t.kind == Kind::Name && rt::SameIgnoringCase(t.text, "NOT")) {
        negate = true;
        term = &Take();
      }
      if (term->kind == Kind::Number) {
        auto v = static_cast<std::uint32_t>(term->number);
        s.bits = negate ? s.bits & ~v : s.bits | v;
      } else if (term->kind == Kind::Name) {
        std::string name = rt::UPPER(term->text);
        auto f = std::find_if(std::begin(kFlags), std::end(kFlags),
                              [&](const Flag& x) { return x.name == name; });
        if (f == std::end(kFlags)) Fail(term->line, "unknown style flag '" + term->text + "'");
        if (negate) {
          s.bits &= ~f->value;
          std::erase(s.names, name);
        } else {
          AddName(s, name, f->value);
        }
      } else {
        Fail(term->line, "expected a style flag, found " + Describe(*term));
      }
      if (!PeekPunct("|")) return s;
      Take();
    }
  }

  static void AddName(RcStyle& s, const std::string& name, std::uint32_t value) {
    s.bits |= value;
    if (std::find(s.names.begin(), s.names.end(), name) == s.names.end()) s.names.push_back(name);
  }

  int LanguageId() {
    int primary = LanguagePart("primary language");
    Comma();
    int sub = LanguagePart("sub-language");
    if (primary > 0x3FF || sub > 0x3F) Fail(Peek().line, "language out of range");
    return primary | (sub << 10);
  }

  int LanguagePart(const char* what) {
    const Token& t = Peek();
    if (t.kind == Kind::Name) {
      Take();
      std::string name = rt::UPPER(t.text);
      for (const Language& l : kLanguages)
        if (l.name == name) return l.value;
      Fail(t.line, "unknown language '" + t.text + "'");
    }
    int v = Int(what);
    if (v < 0) Fail(t.line, std::string("negative ") + what);
    return v;
  }

  int Int(const char* what) {
    const Token& first = Take();
    bool negative = false;
    const Token* t = &first;
    if (first.kind == Kind::Punct && first.text == "-") {
      negative = true;
      t = &Take();
    }
    if (t->kind != Kind::Number)
      Fail(t->line, std::string("expected a number for ") + what + ", found " + Describe(*t));
    std::int64_t v = negative ? -t->number : t->number;
    // Hexadecimal flags may fill all 32 bits; a plain number must fit an int.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
      Fail(t->line, std::string("number out of range for ") + what);
    return static_cast<int>(v);
  }

  std::string String(const char* what) {
    const Token& t = Take();
    if (t.kind != Kind::String)
      Fail(t.line, std::string("expected a quoted text for ") + what + ", found " + Describe(t));
    return t.text;
  }

  std::string NameOrString(const char* what) {
    const Token& t = Take();
    if (t.kind != Kind::String && t.kind != Kind::Name)
      Fail(t.line, std::string("expected a name for ") + what + ", found " + Describe(t));
    return t.text;
  }

  void Comma() {
    const Token& t = Take();
    if (t.kind != Kind::Punct || t.text != ",") Fail(t.line, "expected ',', found " + Describe(t));
  }

  static bool IsBegin(const Token& t) {
    return (t.kind == Kind::Name && rt::SameIgnoringCase(t.text, "BEGIN")) ||
           (t.kind == Kind::Punct && t.text == "{");
  }
  static bool IsEnd(const Token& t) {
    return (t.kind == Kind::Name && rt::SameIgnoringCase(t.text, "END")) ||
           (t.kind == Kind::Punct && t.text == "}");
  }

  static std::string Describe(const Token& t) {
    switch (t.kind) {
      case Kind::End: return "end of file";
      case Kind::String: return "\"" + t.text + "\"";
      default: return "'" + t.text + "'";
    }
  }

  const Token& Peek() const { return t_[pos_]; }
  bool PeekName(std::string_view word) const {
    return Peek().kind == Kind::Name && rt::SameIgnoringCase(Peek().text, word);
  }
  bool PeekPunct(std::string_view p) const {
    return Peek().kind == Kind::Punct && Peek().text == p;
  }
  const Token& Take() {
    const Token& t = t_[pos_];
    if (t.kind != Kind::End) ++pos_;  // the end token stays, so reading past it keeps failing
    return t;
  }

  std::vector<Token> t_;
  size_t pos_ = 0;
};

// The platform's MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  std::int64_t p = static_cast<std::int64_t>(a) * b;
  std::int64_t q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
  return static_cast<int>(q);
}

// The templates of `text`, or where and why it was rejected; `source` names the file it came
// from, when it came from one.
rt::StatusOr<RcFile> Parse(std::string_view text, const std::string& source) {
  try {
    return Parser(Lexer(text).Run()).File();
  } catch (const Failure& f) {
    return rt::Status::Damaged("line " + std::to_string(f.line) + ": " +
                               (source.empty() ? "" : source + ": ") + f.message);
  }
}

}  // namespace

bool RcStyle::Has(std::string_view name) const {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return rt::SameIgnoringCase(n, name); });
}

bool RcControl::IsClass(std::string_view name) const {
  return rt::SameIgnoringCase(window_class, name);
}

const RcControl* RcDialog::Control(int id) const {
  for (const RcControl& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

const RcDialog* RcFile::Dialog(std::string_view name) const {
  for (const RcDialog& d : dialogs)
    if (rt::SameIgnoringCase(d.name, name)) return &d;
  return nullptr;
}

CompiledRc::CompiledRc(std::string_view text) {
  auto parsed = ParseRc(text);
  assert(parsed.ok() && "the compiled-in templates parse");
  if (parsed.ok()) file_ = std::move(parsed).value();
}

const RcDialog& CompiledRc::Dialog(std::string_view name) const {
  static const RcDialog kNone;
  const RcDialog* dialog = file_.Dialog(name);
  assert(dialog && "the program names only templates it carries");
  return dialog ? *dialog : kNone;
}

rt::StatusOr<RcFile> ParseRc(std::string_view text) { return Parse(text, {}); }

rt::StatusOr<RcFile> LoadRcFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) return rt::Status::IoError("cannot read " + path);
  return Parse(text.str(), path);
}

int DluToPixelsX(int dlu, BaseUnits base) { return MulDiv(dlu, base.x, 4); }
int DluToPixelsY(int dlu, BaseUnits base) { return MulDiv(dlu, base.y, 8); }

RcRect DluToPixels(const RcRect& r, BaseUnits base) {
  return {DluToPixelsX(r.x, base), DluToPixelsY(r.y, base), DluToPixelsX(r.cx, base),
          DluToPixelsY(r.cy, base)};
}

RcRect DialogClientRect(const RcDialog& d, BaseUnits base) {
  return {0, 0, DluToPixelsX(d.rect.cx, base), DluToPixelsY(d.rect.cy, base)};
}

RcRect LayoutToTemplate(const RcRect& l, BaseUnits base) {
  return {8 * l.x / base.x, 16 * l.y / base.y, 8 * l.cx / base.x, 16 * l.cy / base.y};
}

RcRect LayoutToPixels(const RcRect& layout, BaseUnits base) {
  return DluToPixels(LayoutToTemplate(layout, base), base);
}

RcRect FrameToTemplate(const RcRect& f, BaseUnits base) {
  return {4 * f.x / base.x, 8 * f.y / base.y, 4 * f.cx / base.x, 8 * f.cy / base.y};
}

}  // namespace tk
