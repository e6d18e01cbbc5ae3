#pragma once
// Shared by both programs: the project store's windows, the project browse with its rename,
// search and right-click start mark (CLEAR_SEL), and the preview tiles of the five page designs.
// The browse and the tiles take their places and change block as parameters, so the workbench's
// project dialog GRAD_PROJ (workbench/grad_proj.h) and the folder preview's chooser build them.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/dbf/value.h"
#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/say.h"
#include "platform/toolkit/qt/title.h"
#include "platform/toolkit/qt/xbrowse.h"
#include "project/work_state.h"
#include "controlpaint/button_look.h"

namespace dbf { class Engine; }

namespace project_dialog {

// The tooltip of the "START" column over the current row.
constexpr const char* kStartTip = "PROJECT-START\r\n\r\nswitch < Y / N > \r\nwith right\r\nmouseclick";

// --- the project browse ----------------------------------------------------------------------

// The browses' row colours by row number: the given text on 16772313 for even rows, 16766378
// for odd ones.
tk::ClrPair RowColours(int nKeyNo, int nText);

struct BrowseSetup {
  tk::At browse;      // the browse
  tk::At seek_title;  // the label "Seek project"
  tk::At seek_text;   // the label that shows the search text
  const tk::TFont* oFont12 = nullptr;
  std::string cSysPath;
  int nClrSeek = 255;
  // Runs when the current row or the selected column changes (and after a step that left the
  // table on another record than the one it last loaded).
  std::function<void()> bChange;
  // Every column's change block: runs after an edit changed what a cell shows.
  std::function<void()> bColChange;
};

struct ProjectBrowse {
  tk::TXBrowse* oData = nullptr;
  tk::TSay* oSeek = nullptr;      // "Seek project"
  tk::TSay* oSeekText = nullptr;  // "oData:oSeek"
  // Runs the change block when the table stands on another record than the one the change block
  // last saw: after CLEAR_SEL, a pack, a new record.
  std::function<void()> Follow;
};

// The browse "oData" on the work area "SET" of db, which must be open.
ProjectBrowse MakeProjectBrowse(tk::TDialog& dlg, dbf::Engine& db, const BrowseSetup& setup);

// Makes the current record of "SET" the only one with the start mark: every record of the table
// is visited, whatever the search filter hides, and compared by record number. The records whose
// mark changes are written under their own locks. Then the table stands on the first row of
// oData, which is repainted; the search filter stays.
void CLEAR_SEL(dbf::Engine& db, tk::TXBrowse& oData);

// The buttons " &Select    " and " &Exit    " at a place, prompts in oFont12.
controlpaint::ButtonLayout SelectButton(const tk::At& at, const tk::TFont* oFont12);
controlpaint::ButtonLayout ExitButton(const tk::At& at, const tk::TFont* oFont12);
// Runs a project dialog: modal or not, centred, "Brick.bmp" tiled behind it.
void RunOnBrick(tk::TDialog& dlg, const std::string& cSysPath, bool lModal);

// --- the tiles -------------------------------------------------------------------------------

// Paints a page design on a tile by its mode: solid, linear, circle or diagonal; nothing for
// any other mode.
void PaintTile(tk::TTitle& oTile, gdi::HDC hDC, const project::PageDesign& page, int nPage,
               const std::string& cSysPath);

// What a screen reader names a tile: its page and its design's mode ("Page 2, circle gradient").
std::string TileName(int nPage, const project::PageDesign& page);

// Five tiles at the places given, each painted from its page of `pages` at every paint.
std::array<tk::TTitle*, project::kPageCount> MakeTiles(
    tk::TDialog& dlg, const std::array<tk::At, project::kPageCount>& places,
    const project::PageDesigns& pages, const std::string& cSysPath);
// Repaints the tiles from the designs they were made on.
void RefreshTiles(const std::array<tk::TTitle*, project::kPageCount>& tiles);

// --- the structure browse's edit -------------------------------------------------------------

// The value typed for a field, or why it does not fit the field (the text names the field).
struct FieldInput {
  std::optional<dbf::Value> value;
  std::string refusal;
};
FieldInput ParseFieldInput(const dbf::FieldDef& field, const std::string& text);
// A field's value as the structure browse shows and edits it.
std::string FieldText(const dbf::Value& value);

}  // namespace project_dialog
