// Every window of the folder preview as a screen reader finds it: the role and name of each
// shown control, walked from the window through QAccessible alone and compared with the
// window's table below, whose names are written out from the system's prompts and tooltips.
#include <map>

#include "tests/toolkit/accessible_tree.h"
#include "folderview_fixture.h"

namespace fv_test {
namespace {

using namespace a11y_test;

// The project: the pages in each mode in turn, page 5 without a design.
Row Project() {
  Row row{"Test", true};
  for (int k = 1; k <= project::kPageCount; ++k) row.fields["N" + std::to_string(k) + "_GRAD"] = k % 5;
  return row;
}

const Controls kTiles = Of(QAccessible::Graphic, {"Page 1, solid color", "Page 2, linear gradient",
                                                  "Page 3, circle gradient", "Page 4, diagonal gradient",
                                                  "Page 5, no design"});

// The main window with page k shown: the folder, its tab row and page k's controls, the tiles
// and the bottom row.
Controls MainWindow(int k) {
  // The first page's show button is spelled apart from the others'.
  const char* show = k == 1 ? "Show  function" : " Show function";
  return FolderWithPage({"Gradient 1", "Gradient 2", "Gradient 3", "Gradient 4", "Gradient 5"}, k, show) +
         kTiles + Of(QAccessible::Button, {" Load from  Project", "SKIP previous", "SKIP next", "Exit Folder"});
}

const Controls kChooser = Controls{Grid("Projects"),
                                   {QAccessible::StaticText, "Seek project"},
                                   {QAccessible::StaticText, ""}} +  // the search text, empty
                          kTiles + Of(QAccessible::Button, {" Select    ", " Exit    "});

const Controls kSnippetWindow{{QAccessible::EditableText, "Snippet"}, {QAccessible::Button, "Exit "}};

TEST_F(FolderViewTest, EveryWindowReadsItsControlsRolesAndNames) {
  Open({Project()});
  std::map<std::string, Controls> found;
  for (int k = 1; k <= project::kPageCount; ++k) {
    v_.oFld->SetOption(k);
    found["main window, page " + std::to_string(k)] = ShownControls(*v_.oDlg1);
    if (k <= 4) {
      InModal(v_.show[k - 1], [&, k](tk::TDialog& s) {
        found["snippet window, page " + std::to_string(k)] = ShownControls(s);
      });
    }
  }
  InModal(v_.oLoad, [&](tk::TDialog& d) { found["chooser"] = ShownControls(d); });

  std::map<std::string, Controls> expected{{"chooser", kChooser}};
  for (int k = 1; k <= project::kPageCount; ++k) {
    expected["main window, page " + std::to_string(k)] = MainWindow(k);
    if (k <= 4) expected["snippet window, page " + std::to_string(k)] = kSnippetWindow;
  }
  a11y_test::ExpectWindows(found, expected);
}

}  // namespace
}  // namespace fv_test
