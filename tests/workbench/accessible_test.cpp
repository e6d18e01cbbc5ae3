// Every window of the workbench as a screen reader finds it: the role and name of each shown
// control, walked from the window through QAccessible alone and compared with the window's
// table below, whose names are written out from the system's prompts, tooltips and colours.
#include <map>

#include "platform/toolkit/qt/folder_ex.h"
#include "tests/toolkit/accessible_tree.h"
#include "tests/workbench/workbench_fixture.h"

namespace {

using namespace a11y_test;
using wb_test::Row;
using wb_test::WorkbenchTest;

// The 48 swatch buttons, each named by its colour, in the rows of the palette.
Controls Swatches() {
  return Of(QAccessible::Button,
            {"nRGB( 255, 128, 128 )", "nRGB( 255, 255, 128 )", "nRGB( 128, 255, 128 )", "nRGB( 0, 255, 128 )",
             "nRGB( 128, 255, 255 )", "nRGB( 0, 128, 255 )",   "nRGB( 255, 128, 192 )", "nRGB( 255, 128, 255 )",
             "nRGB( 255, 0, 0 )",     "nRGB( 255, 255, 0 )",   "nRGB( 128, 255, 0 )",   "nRGB( 0, 255, 64 )",
             "nRGB( 0, 255, 255 )",   "nRGB( 0, 128, 192 )",   "nRGB( 128, 128, 192 )", "nRGB( 255, 0, 255 )",
             "nRGB( 64, 0, 0 )",      "nRGB( 255, 128, 64 )",  "nRGB( 0, 255, 0 )",     "nRGB( 0, 128, 128 )",
             "nRGB( 0, 64, 128 )",    "nRGB( 128, 128, 255 )", "nRGB( 128, 0, 64 )",    "nRGB( 255, 0, 128 )",
             "nRGB( 128, 0, 0 )",     "nRGB( 255, 128, 0 )",   "nRGB( 0, 128, 0 )",     "nRGB( 0, 128, 64 )",
             "nRGB( 0, 0, 255 )",     "nRGB( 0, 0, 160 )",     "nRGB( 128, 0, 128 )",   "nRGB( 128, 0, 255 )",
             "nRGB( 64, 0, 0 )",      "nRGB( 128, 64, 0 )",    "nRGB( 0, 64, 0 )",      "nRGB( 0, 64, 64 )",
             "nRGB( 0, 0, 128 )",     "nRGB( 0, 0, 64 )",      "nRGB( 64, 0, 64 )",     "nRGB( 64, 0, 128 )",
             "nRGB( 0, 0, 0 )",       "nRGB( 128, 128, 0 )",   "nRGB( 128, 128, 64 )",  "nRGB( 128, 128, 128 )",
             "nRGB( 64, 128, 128 )",  "nRGB( 192, 192, 192 )", "nRGB( 64, 0, 64 )",     "nRGB( 255, 255, 255 )"});
}

// The project of the test: the current colour green, white and black shades, the designer's
// red and blue, and the pages in each mode in turn (page 5 without a design).
const Row kProject{"Test", true,
                   {{"NRESRGB", 65280}, {"NRESBRIGHT", 16777215}, {"NRESDARK", 0}, {"NGRADCOL1", 255},
                    {"NGRADCOL2", 16711680}, {"N1_GRAD", 1}, {"N2_GRAD", 2}, {"N3_GRAD", 3}, {"N4_GRAD", 4},
                    {"N5_GRAD", 0}}};

Controls MainWindow() {
  return Swatches() +
         Controls{{QAccessible::Graphic, "nRGB( 255, 0, 0 )"},
                  {QAccessible::Button, "1.Grad. color"},
                  {QAccessible::EditableText, "Color 1"},
                  {QAccessible::EditableText, "Color 1 text"},
                  {QAccessible::Graphic, "nRGB( 0, 0, 255 )"},
                  {QAccessible::Button, "2.Grad. color"},
                  {QAccessible::EditableText, "Color 2"},
                  {QAccessible::EditableText, "Color 2 text"},
                  {QAccessible::Graphic, "Gradient preview"},
                  {QAccessible::EditableText, "Gradient array"},
                  {QAccessible::Slider, "Gradient-position"},
                  {QAccessible::Slider, "Gradient-direction"},
                  {QAccessible::Button, " Circle  "},
                  {QAccessible::Button, " Diag.  "},
                  Grid("DARK"),
                  Grid("LIGHT"),
                  Grid("METRO"),
                  {QAccessible::Graphic, "Color"},
                  {QAccessible::Graphic, "nRGB( 0, 255, 0 )"},
                  {QAccessible::Graphic, "Bright bar"},
                  {QAccessible::Graphic, "nRGB( 255, 255, 255 )"},
                  {QAccessible::Graphic, "Dark bar"},
                  {QAccessible::Graphic, "nRGB( 0, 0, 0 )"},
                  {QAccessible::StaticText, "Value :"},
                  {QAccessible::EditableText, "Value"},
                  {QAccessible::EditableText, "Color name"},
                  {QAccessible::StaticText, "RGB - Value :"},
                  {QAccessible::EditableText, "RGB - Value"},
                  {QAccessible::StaticText, "Brightness :"},
                  {QAccessible::EditableText, "Brightness"},
                  {QAccessible::StaticText, "> 127.5 = Light"}} +
         Of(QAccessible::Button, {" use Bright RGB", " use Dark RGB", " Gradient - selection", "SKIP previous",
                                  "SKIP next", " Project - edit", "Save ", "Exit "});
}

// The folder test with page k shown: the folder, its tab row and page k's controls, then the
// window's own buttons.
Controls FolderTest(int k) {
  const Controls folder =
      FolderWithPage({"Page 1", "Page 2", "Page 3", "Page 4", "Page 5"}, k, " Show   function");
  return folder +
         Of(QAccessible::Button,
            {" a )1. Color", " b) 2. Color", " c) 3. Color", " d) 4. Color", " e) 5. Color", " f) 1. Grad.",
             " g) 2. Grad.", " h) 3. Grad.", " i) 4. Grad.", " j) 5. Grad.", " k) 1. Circle", " l) 2. Circle",
             " m) 3. Circle", " n) 4. Circle", " o) 5. Circle", " p) 1. Diag.", " q) 2. Diag.", " r) 3. Diag.",
             " s) 4. Diag.", " t) 5. Diag.", "SKIP previous", "SKIP next", " Save ", " Exit  Folder"});
}

const Controls kSnippetWindow{{QAccessible::EditableText, "Snippet"}, {QAccessible::Button, "Exit "}};

const Controls kProjectDialog{Grid("Projects"),
                              {QAccessible::StaticText, "Seek project"},
                              {QAccessible::StaticText, ""},  // the search text, empty
                              Grid("Project structure"),
                              {QAccessible::Slider, "keep structure row-position"},
                              {QAccessible::Graphic, "Page 1, solid color"},
                              {QAccessible::Graphic, "Page 2, linear gradient"},
                              {QAccessible::Graphic, "Page 3, circle gradient"},
                              {QAccessible::Graphic, "Page 4, diagonal gradient"},
                              {QAccessible::Graphic, "Page 5, no design"},
                              {QAccessible::Button, " New   "},
                              {QAccessible::Button, " Delete   "},
                              {QAccessible::Button, " Select    "},
                              {QAccessible::Button, " Exit    "}};

TEST_F(WorkbenchTest, EveryWindowReadsItsControlsRolesAndNames) {
  Start({kProject});
  std::map<std::string, Controls> found;
  found["main window"] = ShownControls(*w_.oDlg);
  InModal(Ctl<tk::TBtnBmp>(892), [&](tk::TDialog& d) { found["circle dialog"] = ShownControls(d); });
  InModal(Ctl<tk::TBtnBmp>(893), [&](tk::TDialog& d) { found["diagonal dialog"] = ShownControls(d); });
  InModal(Ctl<tk::TBtnBmp>(505), [&](tk::TDialog& d) { found["project dialog"] = ShownControls(d); });
  InModal(Ctl<tk::TBtnBmp>(500), [&](tk::TDialog& d) {
    tk::TFolderEx* fld = nullptr;
    for (QWidget* w : d.findChildren<QWidget*>()) fld = fld ? fld : dynamic_cast<tk::TFolderEx*>(w);
    ASSERT_NE(fld, nullptr);
    for (int k = 1; k <= 5; ++k) {
      fld->SetOption(k);
      found["folder test, page " + std::to_string(k)] = ShownControls(d);
      // Pages 1 to 4 show their modes' snippet windows; page 5 has no design to show.
      if (k <= 4) {
        InModal(ButtonOf(fld->Page(k), " &Show \r\n function"),
                [&, k](tk::TDialog& s) { found["snippet window, page " + std::to_string(k)] = ShownControls(s); });
      }
    }
  });

  const std::map<std::string, Controls> expected{
      {"main window", MainWindow()},
      {"circle dialog", Of(QAccessible::Slider, {"Circle-top  % of height", "Circle-left  % of width"}) +
                            Of(QAccessible::Button, {"Exit "})},
      {"diagonal dialog", Of(QAccessible::Slider, {"2. Color-position", "Gradient-direction"}) +
                              Of(QAccessible::Button, {"Exit "})},
      {"project dialog", kProjectDialog},
      {"folder test, page 1", FolderTest(1)},
      {"folder test, page 2", FolderTest(2)},
      {"folder test, page 3", FolderTest(3)},
      {"folder test, page 4", FolderTest(4)},
      {"folder test, page 5", FolderTest(5)},
      {"snippet window, page 1", kSnippetWindow},
      {"snippet window, page 2", kSnippetWindow},
      {"snippet window, page 3", kSnippetWindow},
      {"snippet window, page 4", kSnippetWindow},
  };
  a11y_test::ExpectWindows(found, expected);
}

}  // namespace
