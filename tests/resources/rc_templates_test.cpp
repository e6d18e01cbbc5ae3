// The programs' own template files: they parse, and hold the dialogs and controls the code binds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/rc_template.h"

namespace {

const std::string kResources = std::string(TINTARA_SOURCE_DIR) + "/resources/";

tk::RcFile Load(const std::string& name) {
  auto r = tk::LoadRcFile(kResources + name);
  if (!r.ok()) ADD_FAILURE() << r.status().message();
  return r.ok() ? std::move(r).value() : tk::RcFile{};
}

// Pop-up, caption, system menu, both boxes, modal frame, placed from the screen's corner.
void ExpectTemplateWindowStyle(const tk::RcDialog& d) {
  for (const char* flag : {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "WS_MINIMIZEBOX",
                           "WS_MAXIMIZEBOX", "DS_MODALFRAME", "DS_ABSALIGN"})
    EXPECT_TRUE(d.style.Has(flag)) << d.name << " " << flag;
  EXPECT_EQ(d.style.bits, 0x80000000u | 0x00C00000u | 0x00080000u | 0x00020000u | 0x00010000u |
                              0x80u | 0x1u)
      << d.name;
  EXPECT_EQ(d.caption, "RGB-Test") << d.name;
  EXPECT_FALSE(d.font.has_value()) << d.name;  // units follow the system font
  EXPECT_EQ(d.language, 1031) << d.name;
}

TEST(RcTemplates, EveryFileParses) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kResources)) {
    if (entry.path().extension() != ".rc") continue;
    ++files;
    auto r = tk::LoadRcFile(entry.path().string());
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.status().message());
    if (r.ok()) {
      EXPECT_FALSE(r->dialogs.empty()) << entry.path();
    }
  }
  EXPECT_GE(files, 2);
}

TEST(RcTemplates, EachProgramCarriesItsDialogs) {
  const tk::RcFile workbench = Load("workbench.rc");
  std::vector<std::string> names;
  for (const auto& d : workbench.dialogs) names.push_back(d.name);
  EXPECT_EQ(names, (std::vector<std::string>{"RGB", "CIRCLE", "DIAGONAL", "SHOWRGB1", "SHOWRGB2"}));
  const tk::RcFile folder = Load("folder.rc");
  names.clear();
  for (const auto& d : folder.dialogs) names.push_back(d.name);
  EXPECT_EQ(names, (std::vector<std::string>{"SHOWRGB1", "SHOWRGB2"}));
  for (const auto* file : {&workbench, &folder})
    for (const auto& d : file->dialogs) ExpectTemplateWindowStyle(d);
}

TEST(RcTemplates, MainWindowHoldsItsControlsInTabOrder) {
  const tk::RcFile file = Load("workbench.rc");
  const tk::RcDialog* rgb = file.Dialog("RGB");
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->rect, (tk::RcRect{-185, 30, 501, 327}));

  std::vector<int> expected = {510, 520, 530, 920, 925, 940, 960, 820, 860, 892, 500, 501, 502,
                               505, 984, 985, 60,  70,  100, 950, 910, 930, 970, 810, 850, 890,
                               896, 897, 900, 895, 830, 840, 870, 880, 980, 983, 981, 982};
  for (int id = 201; id <= 248; ++id) expected.push_back(id);
  expected.push_back(893);
  ASSERT_EQ(expected.size(), 87u);
  std::vector<int> ids;
  for (const auto& c : rgb->controls) ids.push_back(c.id);
  EXPECT_EQ(ids, expected);

  // The swatches: id 201 + 8 r + c at (212 + 20 c, 5 + 20 r), 19 x 19.
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 8; ++c) {
      const tk::RcControl* s = rgb->Control(201 + 8 * r + c);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->rect, (tk::RcRect{212 + 20 * c, 5 + 20 * r, 19, 19})) << s->id;
      EXPECT_TRUE(s->IsClass("TBtnBmp")) << s->id;
      EXPECT_TRUE(s->style.Has("WS_TABSTOP")) << s->id;
    }

  struct Case {
    int id;
    const char* window_class;
    const char* text;
    tk::RcRect rect;
    std::vector<const char*> flags;  // besides WS_CHILD and WS_VISIBLE
  };
  const Case cases[] = {
      {510, "TXBrowse", "", {7, 5, 86, 316}, {"WS_TABSTOP"}},
      {920, "Edit", "", {262, 193, 57, 12}, {"WS_BORDER", "WS_TABSTOP", "ES_CENTER"}},
      {940, "Edit", "", {262, 233, 95, 12}, {"WS_BORDER", "WS_TABSTOP"}},
      {100, "TBitmap", "", {96, 5, 112, 119}, {"WS_BORDER"}},
      {970, "Static", "< 127.5 = Low", {299, 261, 55, 9}, {"WS_GROUP"}},
      {930, "Static", "RGB - Value", {261, 223, 46, 8}, {"WS_GROUP"}},
      {896, "TSELEX", "", {212, 143, 203, 35}, {}},
      {893, "TBtnBmp", "", {441, 106, 51, 18}, {"WS_TABSTOP"}},
  };
  for (const Case& c : cases) {
    const tk::RcControl* ctl = rgb->Control(c.id);
    ASSERT_NE(ctl, nullptr) << c.id;
    EXPECT_TRUE(ctl->IsClass(c.window_class)) << c.id;
    EXPECT_EQ(ctl->text, c.text) << c.id;
    EXPECT_EQ(ctl->rect, c.rect) << c.id;
    EXPECT_TRUE(ctl->style.Has("WS_CHILD") && ctl->style.Has("WS_VISIBLE")) << c.id;
    for (const char* f : c.flags) EXPECT_TRUE(ctl->style.Has(f)) << c.id << " " << f;
    const bool tab_stop = std::any_of(c.flags.begin(), c.flags.end(),
                                      [](std::string_view f) { return f == "WS_TABSTOP"; });
    EXPECT_EQ(ctl->style.Has("WS_TABSTOP"), tab_stop) << c.id;
  }
}

TEST(RcTemplates, SmallDialogsHaveTheirControlsWhereTheCodeLooks) {
  struct Case {
    const char* file;
    const char* dialog;
    int cx, cy;
    int id;
    tk::RcRect rect;
    const char* window_class;
  };
  const Case cases[] = {
      {"workbench.rc", "CIRCLE", 410, 273, 70, {343, 240, 59, 25}, "TBtnBmp"},
      {"workbench.rc", "CIRCLE", 410, 273, 110, {131, 109, 151, 25}, "TSelex"},
      {"workbench.rc", "CIRCLE", 410, 273, 120, {131, 143, 151, 25}, "TSelex"},
      {"workbench.rc", "DIAGONAL", 410, 273, 110, {56, 109, 301, 25}, "TSelex"},
      {"workbench.rc", "DIAGONAL", 410, 273, 120, {131, 137, 154, 25}, "TSelex"},
      {"workbench.rc", "SHOWRGB1", 380, 292, 110, {6, 8, 362, 246}, "Edit"},
      {"workbench.rc", "SHOWRGB1", 380, 292, 70, {314, 261, 54, 25}, "TBtnBmp"},
      {"workbench.rc", "SHOWRGB2", 380, 192, 110, {6, 6, 364, 148}, "Edit"},
      {"workbench.rc", "SHOWRGB2", 380, 192, 70, {316, 161, 54, 25}, "TBtnBmp"},
      {"folder.rc", "SHOWRGB1", 380, 278, 110, {6, 7, 363, 233}, "Edit"},
      {"folder.rc", "SHOWRGB1", 380, 278, 70, {315, 247, 54, 25}, "TBtnBmp"},
      {"folder.rc", "SHOWRGB2", 380, 192, 110, {6, 6, 363, 148}, "Edit"},
      {"folder.rc", "SHOWRGB2", 380, 192, 70, {315, 161, 54, 25}, "TBtnBmp"},
  };
  for (const Case& c : cases) {
    const tk::RcFile file = Load(c.file);
    const tk::RcDialog* d = file.Dialog(c.dialog);
    ASSERT_NE(d, nullptr) << c.file << " " << c.dialog;
    EXPECT_EQ(d->rect.cx, c.cx) << c.dialog;
    EXPECT_EQ(d->rect.cy, c.cy) << c.dialog;
    const tk::RcControl* ctl = d->Control(c.id);
    ASSERT_NE(ctl, nullptr) << c.file << " " << c.dialog << " " << c.id;
    EXPECT_EQ(ctl->rect, c.rect) << c.file << " " << c.dialog << " " << c.id;
    EXPECT_TRUE(ctl->IsClass(c.window_class)) << c.dialog << " " << c.id;
    // Buttons and snippet fields take the keyboard; the selectors do not.
    EXPECT_EQ(ctl->style.Has("WS_TABSTOP"), !ctl->IsClass("TSelex")) << c.dialog << " " << c.id;
    if (ctl->IsClass("Edit")) {
      EXPECT_TRUE(ctl->style.Has("ES_MULTILINE") && ctl->style.Has("WS_BORDER")) << c.dialog;
      EXPECT_FALSE(ctl->style.Has("WS_VSCROLL") || ctl->style.Has("WS_HSCROLL")) << c.dialog;
    }
  }
}

}  // namespace
