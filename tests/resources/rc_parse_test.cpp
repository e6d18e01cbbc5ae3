// The template reader: what it takes from a template text, and where it says a text is wrong.
#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit/rc_template.h"

namespace {

constexpr const char* kSample = R"rc(// A comment line
/* a block comment
   over two lines */
LANGUAGE LANG_GERMAN, SUBLANG_GERMAN

MAIN DIALOG DISCARDABLE -10, 20, 200, 100
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Say ""hi"""
FONT 8, "MS Sans Serif"
BEGIN
    CONTROL "Two\r\nlines", 10, "Edit", ES_MULTILINE | WS_BORDER | NOT WS_VISIBLE, 1, 2, 30, 40
    CONTROL "", -1, STATIC, 0x0001 | WS_GROUP, 5, 6, 7, 8, 0x20
    CONTROL "a\\b", -1, "Static", SS_LEFT, 0, 0, 0, 0
END

plain DIALOG 0, 0, 10, 10
LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
{
}
)rc";

TEST(RcParse, ReadsDialogsControlsAndTheDialectsDefaults) {
  auto r = tk::ParseRc(kSample);
  ASSERT_TRUE(r.ok()) << r.status().message();
  ASSERT_EQ(r->dialogs.size(), 2u);

  const tk::RcDialog& d = r->dialogs[0];
  EXPECT_EQ(d.name, "MAIN");
  EXPECT_EQ(d.line, 6);
  EXPECT_EQ(d.rect, (tk::RcRect{-10, 20, 200, 100}));
  EXPECT_EQ(d.caption, "Say \"hi\"");
  ASSERT_TRUE(d.font.has_value());
  EXPECT_EQ(d.font->point_size, 8);
  EXPECT_EQ(d.font->face, "MS Sans Serif");
  EXPECT_EQ(d.language, 1031);
  // A FONT line sets DS_SETFONT, as the dialect does.
  EXPECT_TRUE(d.style.Has("DS_SETFONT"));
  EXPECT_TRUE(d.style.Has("ws_popup"));
  EXPECT_EQ(d.style.bits, 0x80000000u | 0x00C00000u | 0x00080000u | 0x80u | 0x40u);

  ASSERT_EQ(d.controls.size(), 3u);
  const tk::RcControl& edit = d.controls[0];
  EXPECT_EQ(edit.text, "Two\r\nlines");
  EXPECT_EQ(edit.id, 10);
  EXPECT_TRUE(edit.IsClass("EDIT"));
  EXPECT_EQ(edit.rect, (tk::RcRect{1, 2, 30, 40}));
  EXPECT_EQ(edit.line, 11);
  // WS_CHILD and WS_VISIBLE are implied; NOT takes one away again.
  EXPECT_TRUE(edit.style.Has("WS_CHILD"));
  EXPECT_FALSE(edit.style.Has("WS_VISIBLE"));
  EXPECT_EQ(edit.style.bits, 0x40000000u | 0x00800000u | 0x4u);

  const tk::RcControl& label = d.controls[1];
  EXPECT_EQ(label.window_class, "STATIC");
  EXPECT_EQ(label.style.bits, 0x40000000u | 0x10000000u | 0x00020000u | 0x1u);
  EXPECT_EQ(label.ex_style, 0x20u);
  EXPECT_EQ(d.controls[2].text, "a\\b");
  EXPECT_EQ(d.controls[2].id, -1);  // two unbound controls may share -1

  const tk::RcDialog& p = r->dialogs[1];
  EXPECT_EQ(r->Dialog("PLAIN"), &p);
  EXPECT_EQ(p.language, 9 | (1 << 10));  // its own statement wins over the file's
  EXPECT_FALSE(p.font.has_value());
  // No STYLE: pop-up, border, system menu.
  EXPECT_EQ(p.style.bits, 0x80000000u | 0x00800000u | 0x00080000u);
  EXPECT_TRUE(p.controls.empty());
  EXPECT_EQ(r->Dialog("nothing"), nullptr);
  EXPECT_EQ(d.Control(10), &edit);
  EXPECT_EQ(d.Control(11), nullptr);
}

TEST(RcParse, TakesCrLfLinesAndAByteOrderMark) {
  std::string crlf = "\xEF\xBB\xBF";
  for (const char* c = kSample; *c; ++c) {
    if (*c == '\n') crlf += '\r';
    crlf += *c;
  }
  auto r = tk::ParseRc(crlf);
  ASSERT_TRUE(r.ok()) << r.status().message();
  ASSERT_EQ(r->dialogs.size(), 2u);
  EXPECT_EQ(r->dialogs[0].controls[0].line, 11);
  EXPECT_EQ(r->dialogs[0].caption, "Say \"hi\"");
}

TEST(RcParse, MalformedTextsNameTheirLine) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* message;  // a part of the message
  };
  const std::string head = "D DIALOG 0, 0, 10, 10\nBEGIN\n";
  const Case cases[] = {
      {"unterminated string", head + "CONTROL \"abc, 1, \"Edit\", 0, 0, 0, 1, 1\nEND\n", 3,
       "unterminated string"},
      {"unknown escape", head + "CONTROL \"a\\qb\", 1, \"Edit\", 0, 0, 0, 1, 1\nEND\n", 3,
       "escape"},
      {"missing END", head + "CONTROL \"\", 1, \"Edit\", 0, 0, 0, 1, 1\n\n", 5, "missing END"},
      {"unknown flag",
       head + "CONTROL \"\", 1, \"Edit\", WS_TABSTOP |\n WS_SHINY, 0, 0, 1, 1\nEND\n", 4,
       "unknown style flag 'WS_SHINY'"},
      {"too few numbers", head + "CONTROL \"\", 1, \"Edit\", 0, 0, 0, 1\nEND\n", 4, "expected ','"},
      {"missing comma", head + "CONTROL \"\" 1, \"Edit\", 0, 0, 0, 1, 1\nEND\n", 3, "expected ','"},
      {"other statement", head + "PUSHBUTTON \"OK\", 1, 0, 0, 10, 10\nEND\n", 3,
       "expected CONTROL"},
      {"duplicate id", head + "CONTROL \"\", 7, \"Edit\", 0, 0, 0, 1, 1\n"
                              "CONTROL \"\", 7, \"Edit\", 0, 0, 0, 1, 1\nEND\n",
       4, "id 7 appears twice"},
      {"negative size", head + "CONTROL \"\", 1, \"Edit\", 0, 0, 0, -1, 1\nEND\n", 3,
       "negative size"},
      {"malformed number", head + "CONTROL \"\", 12ab, \"Edit\", 0, 0, 0, 1, 1\nEND\n", 3,
       "malformed number"},
      {"number too large", head + "CONTROL \"\", 99999999999, \"Edit\", 0, 0, 0, 1, 1\nEND\n", 3,
       "too large"},
      {"id beyond int", head + "CONTROL \"\", 0xFFFFFFFF, \"Edit\", 0, 0, 0, 1, 1\nEND\n", 3,
       "out of range"},
      {"unterminated comment", "\n/* open\n\nD DIALOG 0, 0, 1, 1 BEGIN END\n", 2,
       "unterminated comment"},
      {"preprocessor", "\n\n#include \"x.h\"\n", 3, "preprocessor"},
      {"not a dialog", "\nD MENU\nBEGIN\nEND\n", 2, "expected DIALOG"},
      {"dialog twice", "D DIALOG 0, 0, 1, 1 BEGIN END\n\nd DIALOG 0, 0, 1, 1 BEGIN END\n", 3,
       "defined twice"},
      {"unknown dialog statement", "D DIALOG 0, 0, 1, 1\nCOLOUR 3\nBEGIN\nEND\n", 2,
       "unknown dialog statement"},
      {"caption without text", "D DIALOG 0, 0, 1, 1\nCAPTION Title\nBEGIN\nEND\n", 2,
       "quoted text"},
      {"stray character", "D DIALOG 0, 0, 1, 1\nBEGIN\n  ;\nEND\n", 3, "unexpected character"},
      {"unknown language", "LANGUAGE LANG_KLINGON, 0\n", 1, "unknown language"},
      {"dialog size missing", "D DIALOG 0, 0, 1\nBEGIN\nEND\n", 2, "expected ','"},
  };
  for (const Case& c : cases) {
    auto r = tk::ParseRc(c.text);
    ASSERT_FALSE(r.ok()) << c.what;
    const std::string& message = r.status().message();
    EXPECT_EQ(r.status().code(), rt::Code::kDamaged) << c.what;
    EXPECT_EQ(message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << c.what << ": " << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
  }
}

TEST(RcParse, AFileThatCannotBeReadIsAnError) {
  auto r = tk::LoadRcFile("/nonexistent/folder/none.rc");
  ASSERT_FALSE(r.ok());
  // Told as a file not read, never as a line of a text.
  EXPECT_EQ(r.status().code(), rt::Code::kIoError);
  EXPECT_NE(r.status().message().find("none.rc"), std::string::npos);
}

}  // namespace
