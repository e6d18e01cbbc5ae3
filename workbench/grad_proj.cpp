// GRAD_PROJ: the workbench's project dialog "PROJECT - selection".
#include "platform/dbf/engine.h"
#include "platform/runtime/text.h"
#include "platform/toolkit/boxes.h"
#include "workbench/caption.h"
#include "workbench/grad_proj.h"
#include "project/project.h"
#include "project/stored_fields.h"
#include "controlpaint/button_look.h"
#include "tableaccess/tableaccess.h"

namespace wb {
namespace {

constexpr int kStruSelBack = 12632256;  // 192/192/192
constexpr int kEditBack = 65535;        // yellow
constexpr int kDialogWidth = 850;
constexpr int kDialogHeight = 590;

using Layout = tk::TBtnBmp::Layout;

// " &New   " and " &Delete   " hover in their own colour.
constexpr int kNewDelete = 16763283;
constexpr int kNewDeleteHover = 9934847;

// The live change block: the structure browse on the selected column's field (or the row the
// user last chose there), the record into the working state, the tiles repainted.
void DataChanged(Program& p, GradProj& g) {
  tk::XBrowseColumn* col = g.data.oData->SelectedCol();
  g.oStru->SetKeyNo(col ? col->nCreationOrder : 1);
  g.oStru->Refresh();
  if (g.nKeep == 2) g.oStru->SetKeyNo(g.nStruRow);
  p.db.Select("SET");
  project::LOAD_DBF(p.db, p.s, p.oWnd, CaptionHead(), false);
  project_dialog::RefreshTiles(g.aTiles);
}

// A structure edit: refused with a message naming the field when the value does not fit it;
// else written under the record's lock, and into the working state's value of that field.
void StructureEdit(Program& p, GradProj& g, const std::string& value, int nLastKey) {
  if (nLastKey == tk::VK_ESCAPE) return;
  const int n = g.oStru->KeyNo();
  if (n < 1 || n > static_cast<int>(g.aStru.size())) return;
  const dbf::FieldDef& field = g.aStru[static_cast<std::size_t>(n) - 1];
  const project_dialog::FieldInput input = project_dialog::ParseFieldInput(field, value);
  if (!input.value) {
    tk::MSGALERT(input.refusal, "ERROR");
    return;
  }
  dbf::Engine& db = p.db;
  db.Select("SET");
  if (!tableaccess::NET_RLOCK(db, project::kTries, project::kWaitSeconds)) return;
  const rt::Status put = db.FieldPut(n, *input.value);
  const rt::Status written = put ? db.Commit() : put;
  tableaccess::NET_ULOCK(db);
  if (!written) {
    tk::MSGALERT("Field : " + field.name + "\r\n" + written.message(), "ERROR");
    return;
  }
  // A later save writes the working state back: it must not bring the old value with it.
  project::ReadStoredField(db, p.s, field.name);
}

void MakeStructureBrowse(Program& p, GradProj& g) {
  auto* oStru = new tk::TXBrowse(*g.oDlg3, tk::At{5, 10, 330, 120});
  g.oStru = oStru;
  oStru->SetVarName("oStru");
  oStru->SetAccName("Project structure");
  oStru->SetFont(*p.oFont12);
  // The grid's default scroll bar, which only the named lists turn off: 66 rows need it.
  oStru->lVScroll = true;
  oStru->SetArray(static_cast<int>(g.aStru.size()));
  GradProj* gp = &g;
  auto def = [gp](int n) -> const dbf::FieldDef& { return gp->aStru[static_cast<std::size_t>(n) - 1]; };
  oStru->AddCol("FldName", 90, [def](int n) { return def(n).name; });
  oStru->AddCol("Typ", 25, [def](int n) { return std::string(1, def(n).type); });
  oStru->AddCol("Len", 30, [def](int n) { return std::to_string(def(n).length); });
  oStru->AddCol("Dec", 30, [def](int n) { return std::to_string(def(n).decimals); });
  dbf::Engine& db = p.db;
  tk::XBrowseColumn& value = oStru->AddCol("FieldValue", 100, [&db](int n) {
    db.Select("SET");
    return project_dialog::FieldText(db.FieldGet(n));
  });
  oStru->nStretchCol = 5;
  oStru->nMarqueeStyle = 3;
  oStru->nRowDividerStyle = 1;
  oStru->nColDividerStyle = 1;
  oStru->lColDividerComplete = true;
  oStru->lFastEdit = true;
  oStru->nRowHeight = 25;
  oStru->oModel().bClrStd = [](int n) { return project_dialog::RowColours(n, 0); };
  oStru->bClrSel = [] { return tk::ClrPair(0, kStruSelBack); };
  oStru->bClrEdit = [] { return tk::ClrPair(0, kEditBack); };
  value.nEditType = 1;
  value.bEditValue = [&db](int n) {
    db.Select("SET");
    return rt::RTRIM(project_dialog::FieldText(db.FieldGet(n)));
  };
  value.bOnPostEdit = [&p, gp](tk::XBrowseColumn&, const std::string& v, int key) { StructureEdit(p, *gp, v, key); };
  // A new name moves its row in name order: the rows are read again, not only the current one.
  value.bOnChange = [gp] { gp->data.oData->Refresh(); };
  oStru->bChange = [gp] { gp->nStruRow = gp->oStru->KeyNo(); };
  // The current cell stands in the one editable column, so typing edits the value at once.
  oStru->SetColSel(5);
}

void New(Program& p, GradProj& g) {
  dbf::Engine& db = p.db;
  db.Select("SET");
  if (tableaccess::NET_APPEND(db, project::kTries, project::kWaitSeconds)) {
    (void)tableaccess::NET_RLOCK(db, project::kTries, project::kWaitSeconds);
    const rt::Status saved = project::SAVE_DBF(db, p.s);
    if (project::ToTell(saved)) tk::MSGALERT(saved.message(), "ERROR");
    if (tableaccess::NET_RLOCK(db, project::kTries, project::kWaitSeconds)) (void)db.FieldPut("CPROJECT", "???");
    tableaccess::NET_ULOCK(db);
  }
  g.data.oData->Refresh();
  g.oStru->Refresh();
  // The table stands on the new record: it is loaded, so that the title and a later save name it.
  g.data.Follow();
}

void Delete(Program& p, GradProj& g) {
  dbf::Engine& db = p.db;
  db.Select("SET");
  (void)tableaccess::NET_RLOCK(db, project::kTries, project::kWaitSeconds);
  (void)tableaccess::NET_DELETE(db, project::kTries);
  tableaccess::NET_ULOCK(db);
  // Packed or not, the table is open again afterwards (on its first record after a pack),
  // unless the program ends: its windows are ending then, this dialog first.
  const rt::Status packed = tableaccess::NET_PACK(db, p.s.cAppPath + "PROJECT.dbf", project::kTries);
  if (packed.code() == rt::Code::kProgramEnd) return;
  db.Select("SET");
  g.data.oData->Refresh();
  g.oStru->Refresh();
  // A pack renumbers the records and a reopened table stands elsewhere: the record the table
  // stands on is loaded whatever its number.
  if (g.data.oData->bChange) g.data.oData->bChange();
}

void Select(Program& p, GradProj& g) {
  p.db.Select("SET");
  project::LOAD_DBF(p.db, p.s, p.oWnd, CaptionHead(), false);
  if (p.GET_ARRAY) p.GET_ARRAY();
  g.oDlg3->End();
}

}  // namespace

std::unique_ptr<GradProj> BuildGradProj(Program& p) {
  auto g = std::make_unique<GradProj>();
  GradProj* gp = g.get();
  g->oDlg3 = std::make_unique<tk::TDialog>(0, 0, kDialogWidth, kDialogHeight, "PROJECT - selection",
                                           p.oFont10, p.oOwner, "oDlg3");
  tk::TDialog& dlg = *g->oDlg3;
  p.db.Select("SET");
  // The current record is read again: what the main window had not saved is dropped.
  project::LOAD_DBF(p.db, p.s, p.oWnd, CaptionHead(), false);
  g->aStru = p.db.DbStruct();

  project_dialog::BrowseSetup setup;
  setup.browse = {132, 10, 330, 108};
  setup.seek_title = {260, 115, 70, 12};
  setup.seek_text = {272, 115, 70, 12};
  setup.oFont12 = p.oFont12;
  setup.cSysPath = p.s.cSysPath;
  setup.nClrSeek = p.s.nClrSeek;
  setup.bChange = [&p, gp] { DataChanged(p, *gp); };
  setup.bColChange = [gp] { gp->oStru->Refresh(); };
  g->data = project_dialog::MakeProjectBrowse(dlg, p.db, setup);
  MakeStructureBrowse(p, *g);

  g->oKeep = new tk::TSelex(
      dlg, tk::At{253, 10, 100, 32}, g->nKeep, [gp](int n) { gp->nKeep = n; }, {"NO", "YES"}, [] {},
      "keep structure row-position");
  controlpaint::StyleSelector(*g->oKeep, *p.oFont12, 40, 25);

  g->aTiles = project_dialog::MakeTiles(
      dlg,
      {tk::At{10, 355, 60, 45}, tk::At{65, 355, 60, 45}, tk::At{120, 355, 60, 45}, tk::At{175, 355, 60, 45},
       tk::At{230, 355, 60, 45}},
      p.s.pages, p.s.cSysPath);

  const std::string& sys = p.s.cSysPath;
  g->oNew = controlpaint::MakeButton(dlg, sys,
                                     {{245, 195, 55, 22}, "Select.Bmp", " &New   ", p.oFont12, Layout::kLeft,
                                      kNewDelete, kNewDeleteHover, "New\r\nProject", "NEW"},
                                     [&p, gp] { New(p, *gp); });
  g->oDelete = controlpaint::MakeButton(dlg, sys,
                                        {{245, 265, 55, 22}, "Select.Bmp", " &Delete   ", p.oFont12, Layout::kLeft,
                                         kNewDelete, kNewDeleteHover, "Delete\r\nProject", "DELETE"},
                                        [&p, gp] { Delete(p, *gp); });
  g->oSelect = controlpaint::MakeButton(dlg, sys, project_dialog::SelectButton({270, 195, 55, 22}, p.oFont12),
                                        [&p, gp] { Select(p, *gp); });
  g->oExit = controlpaint::MakeButton(dlg, sys, project_dialog::ExitButton({270, 265, 55, 22}, p.oFont12),
                                      [gp] { gp->oDlg3->End(); });
  return g;
}

void RunGradProj(Program& p, GradProj& g, bool lModal) {
  project_dialog::RunOnBrick(*g.oDlg3, p.s.cSysPath, lModal);
}

void GRAD_PROJ(Program& p) {
  std::unique_ptr<GradProj> g = BuildGradProj(p);
  RunGradProj(p, *g, true);
}

}  // namespace wb
