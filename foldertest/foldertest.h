#pragma once
// Shared by both programs: the folder test's five-page folder, whose pages show the page designs
// as their backgrounds and carry the demonstration controls and their snippets. The workbench's
// folder test window (workbench/folder_test.h) and the folder preview's main window build on
// the same pieces (the folder, the page builder, the backgrounds, the tab looks and the snippet
// windows) with their own positions, captions and templates.
#include <array>
#include <memory>
#include <string>

#include "snippets/snippets.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/say.h"
#include "project/title_sink.h"
#include "project/work_state.h"
#include "controlpaint/button_look.h"
#include "controlpaint/draw_bmp.h"
#include "render/colours.h"

namespace ft {

using render::kWhite;

// The 2007 button look and colours every program's buttons share.
using controlpaint::Balloon;
using controlpaint::ButtonLayout;
using controlpaint::kButtonGrey;
using controlpaint::kButtonRed;
using controlpaint::kHover;
using controlpaint::kTipBack;
using controlpaint::MakeButton;
using controlpaint::StyleButton;

struct Fonts {
  const tk::TFont* oFont10 = nullptr;
  const tk::TFont* oFont12 = nullptr;
  const tk::TFont* oFont14 = nullptr;
  const tk::TFont* oFont16 = nullptr;
};

// The four fonts each program makes at its start for its windows: ARIAL of 10, 12 and 14
// pixels, and bold ARIAL of 16.
struct ProgramFonts {
  std::unique_ptr<tk::TFont> oFont10, oFont12, oFont14, oFont16;
  // As the folder's pieces take them.
  Fonts Pointers() const { return {oFont10.get(), oFont12.get(), oFont14.get(), oFont16.get()}; }
};

// The start both programs' windows share: tooltips show as balloons and the four fonts are
// made. Returns the picture folder "SYSTEM/" of the program folder cAppPath (ending in "/").
std::string StartWindows(const std::string& cAppPath, ProgramFonts& fonts);
// Ends the fonts that were made, at the program's end.
void EndFonts(const ProgramFonts& fonts);

// What the two programs' folders do differently.
struct FolderLook {
  tk::At snippet{157, 5, 320, 28};  // the page's snippet field, layout units
  std::string cShowCaption;         // every snippet window's caption; empty: the mode's title
  const tk::RcDialog* showRgb1 = nullptr;  // the snippet-window templates SHOWRGB1, SHOWRGB2
  const tk::RcDialog* showRgb2 = nullptr;
  tk::At showButton{156, 332, 50, 32};  // each page's show-function button, layout units
  tk::Tooltip showTip{"Show function", "FUNCTION", 1, 0, kTipBack};
};

// What the pages read and write: the picture folder, the page designs and their snippets.
struct FolderData {
  std::string cSysPath;
  project::PageDesigns& pages;
  snippets::Snippets& snippets;
  Fonts fonts;
  FolderLook look;
  controlpaint::PictureAlerts reported;  // the page logos' missing picture, told once each
};

// The demonstration controls' own values; they live as long as the window.
struct PageValues {
  std::array<bool, project::kPageCount> lCheck{true, true, true, true, true};
  std::array<int, project::kPageCount> nRadio{1, 1, 1, 1, 1};
  std::array<std::string, project::kPageCount> cCombo{"  Line 1", "  Line 1", "  Line 1", "  Line 1", "  Line 1"};
};

// A window's caption as LOAD_DBF sets it.
class DialogTitle : public project::TitleSink {
 public:
  explicit DialogTitle(tk::TDialog& dlg) : dlg_(dlg) {}
  void SetTitle(const std::string& title) override { dlg_.SetText(title); }

 private:
  tk::TDialog& dlg_;
};


// The five-page folder on oDlg: tab pictures from cSysPath, the prompts given (none: "Page &1" to "Page &5"),
// corner radius 5, the tab looks of PAINTTAB, 30-pixel tab row, 2 pixels between tabs,
// prompts in 128 and oFont12; a page change repaints the folder.
tk::TFolderEx* NewFolder(tk::TDialog& oDlg, const tk::At& where, const std::string& cSysPath,
                         const std::vector<std::string>& aPictures, const tk::TFont* oFont12,
                         const std::vector<std::string>& aPrompts = {});

// The tab look: the picture's alpha level (255 on the selected or hovered tab, 50 elsewhere)
// and a new brush for the tab's face, which the folder deletes.
gdi::HBRUSH PAINTTAB(tk::TFolderEx& oFld, int nTab);

// Every page's background from its design; transparent controls take their page's brush.
// Pages of mode 5 or more stay as they were; page 5 is updated at the end.
void FLD_GRAD(tk::TFolderEx& oFld, const project::PageDesigns& pages);

// Every page's background anew from the designs, then page 1 selected and repainted: the folder
// after it opens and after each step to another project.
void ShowFirstPage(tk::TFolderEx& oFld, const project::PageDesigns& pages);

// Page k's demonstration controls and its snippet field; returns the page's label (oSay).
tk::TSay* F_PAGE(tk::TFolderEx& oFld, int k, FolderData& data, PageValues& values);

// Page k's show-function button with its prompt, which opens the page's snippet window.
tk::TBtnBmp* ShowButton(tk::TFolderEx& oFld, int k, FolderData& data, const std::string& prompt);

// What a screen reader names a field that shows a snippet, on a page or in its window.
constexpr const char* kSnippetName = "Snippet";

// The snippet window of page k, built but not shown; nothing for a mode other than 1 to 4.
struct ShowRgbWindow {
  std::string text;  // the window's own copy, which its field edits
  std::unique_ptr<tk::TDialog> oDlg3;
};
std::unique_ptr<ShowRgbWindow> ShowRgbDialog(tk::TFolderEx& oFld, int k, const FolderData& data);
// Shows it modally, centred, on tiled "Marble.bmp"; nothing for a mode other than 1 to 4.
void SHOW_RGB(tk::TFolderEx& oFld, int k, const FolderData& data);

}  // namespace ft
