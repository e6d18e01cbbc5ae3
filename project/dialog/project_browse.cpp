// The project browse: six columns on "SET" in name order, the rename in place, the search and
// the right-click start mark.
#include <memory>

#include "platform/dbf/engine.h"
#include "platform/runtime/text.h"
#include "platform/toolkit/boxes.h"
#include "project/dialog/project_dialog.h"
#include "project/dialog/work_area_model.h"
#include "project/project.h"
#include "tableaccess/tableaccess.h"

namespace project_dialog {
namespace {

constexpr int kRowEven = 16772313;  // 217/236/255
constexpr int kRowOdd = 16766378;   // 170/213/255
constexpr int kDeletedText = 255;
constexpr int kSeekBack = 16772313;
constexpr int kDeletedAlpha = 60;

// The name as the stored text shows it, without blanks around it.
std::string StoredName(const dbf::Engine& db) { return rt::ALLTRIM(db.FieldGet("CPROJECT").text()); }

// Enter stores the edited name under the record's lock; any other end of the edit says that
// the old name stays.
void Rename(dbf::Engine& db, tk::TXBrowse& oData, const std::string& value, int nLastKey) {
  db.Select("SET");
  if (nLastKey != tk::VK_RETURN) {
    tk::MSGALERT("Old data : \r\n" + StoredName(db) + "\r\n" + "not changed !!!", "ERROR");
    return;
  }
  const std::vector<dbf::FieldDef> fields = db.DbStruct();
  const int pos = db.FieldPos("CPROJECT");
  const FieldInput input = pos > 0 ? ParseFieldInput(fields[static_cast<std::size_t>(pos) - 1], value) : FieldInput{};
  if (!input.value) {
    tk::MSGALERT(input.refusal, "ERROR");
    return;
  }
  if (tableaccess::NET_RLOCK(db, project::kTries, project::kWaitSeconds)) {
    if (const rt::Status r = db.FieldPut("CPROJECT", *input.value); !r) tk::MSGALERT(r.message(), "ERROR");
  }
  tableaccess::NET_ULOCK(db);
  oData.Refresh();
}

tk::XBrowseColumn& Centred(tk::XBrowseColumn& col) {
  col.nHeadStrAlign = tk::AL_CENTER;
  col.nDataStrAlign = tk::AL_CENTER;
  return col;
}

}  // namespace

tk::ClrPair RowColours(int nKeyNo, int nText) { return {nText, nKeyNo % 2 == 0 ? kRowEven : kRowOdd}; }

ProjectBrowse MakeProjectBrowse(tk::TDialog& dlg, dbf::Engine& db, const BrowseSetup& setup) {
  ProjectBrowse b;
  db.Select("SET");
  auto* rows = new WorkAreaModel(db, "SET");
  auto* oData = new tk::TXBrowse(dlg, setup.browse, rows);
  b.oData = oData;
  oData->SetVarName("oData");
  // The grid shows no title of its own; a screen reader names it for what it lists.
  oData->SetAccName("Projects");
  if (setup.oFont12) oData->SetFont(*setup.oFont12);
  oData->nMarqueeStyle = 5;
  oData->nRowDividerStyle = 1;
  oData->nColDividerStyle = 1;
  // Unlike the structure browse's, its column lines end with the last row.
  oData->lColDividerComplete = false;
  oData->lVScroll = true;
  oData->lFooter = true;
  oData->nHeaderHeight = 30;
  oData->nFooterHeight = 30;
  oData->nRowHeight = 25;
  oData->lIncrFilter = true;
  oData->lColChangeNotify = true;
  // Every block reads its row's record as the rows show it; none moves the table.
  auto record = [rows](int n) -> const dbf::Record& { return rows->RecordOf(n); };
  rows->bClrStd = [record](int n) { return RowColours(n, record(n).Deleted() ? kDeletedText : 0); };

  const std::string& sys = setup.cSysPath;
  auto text = [record](const char* field) { return [record, field](int n) { return record(n).FieldGet(field).text(); }; };
  auto number = [record](const char* field) {
    return [record, field](int n) { return record(n).FieldGet(field).num().Text(); };
  };

  tk::XBrowseColumn& name = oData->AddCol("P R O J E C T", 170, text("CPROJECT"));
  name.aBitmaps = {sys + "Info.bmp"};
  name.nFooterBmpNo = 1;
  name.nEditType = 1;
  name.nEditLength = 50;
  name.bEditValue = [record](int n) { return rt::RTRIM(record(n).FieldGet("CPROJECT").text()); };
  name.bOnPostEdit = [&db, oData](tk::XBrowseColumn&, const std::string& value, int key) {
    Rename(db, *oData, value, key);
  };

  tk::XBrowseColumn& start = oData->AddCol("START", 52, nullptr);
  start.nHeadStrAlign = tk::AL_CENTER;
  start.aBitmaps = {sys + "Checkon.bmp", sys + "Checkoff.bmp", sys + "Info.bmp"};
  auto marked = [record](int n) { return record(n).FieldGet("LSELECTED").logical(); };
  start.bMarked = marked;
  start.bBmpData = [marked](int n) { return marked(n) ? 1 : 2; };
  start.bAlphaLevel = [record](int n) { return record(n).Deleted() ? kDeletedAlpha : 255; };
  start.nFooterBmpNo = 3;
  start.bToolTip = [oData](int row) { return row == oData->KeyNo() ? std::string(kStartTip) : std::string(); };

  tk::XBrowseColumn& numeric = oData->AddCol("Numeric", 70, number("NVALRGB"));
  numeric.nHeadStrAlign = tk::AL_CENTER;
  numeric.nDataStrAlign = tk::AL_RIGHT;
  Centred(oData->AddCol("RGB", 140, text("CTEXTRGB")));
  Centred(oData->AddCol("Word", 120, text("CWORDRGB")));
  Centred(oData->AddCol("Bright", 50, number("NBRIGHTRGB")));
  for (tk::XBrowseColumn& col : oData->aCols()) col.bOnChange = setup.bColChange;

  // The change block, remembering which record it loaded, so that a step that leaves the table
  // elsewhere can load the record the table stands on. The blank record is 0: its number is the
  // one the next appended record takes.
  auto loaded = std::make_shared<uint32_t>(0);
  auto standing = [&db] { return db.Eof() ? 0 : db.RecNo(); };
  oData->bChange = [&db, loaded, standing, change = setup.bChange] {
    db.Select("SET");
    if (change) change();
    *loaded = standing();
  };
  b.Follow = [&db, loaded, standing, oData] {
    db.Select("SET");
    if (standing() != *loaded && oData->bChange) oData->bChange();
  };
  *loaded = standing();
  oData->bRClicked = [&db, oData, follow = b.Follow](int, int) {
    CLEAR_SEL(db, *oData);
    follow();
  };
  oData->ReadRows();

  b.oSeek = new tk::TSay(dlg, setup.seek_title, "Seek project");
  b.oSeek->SetVarName("oSeek");
  if (setup.oFont12) b.oSeek->SetFont(*setup.oFont12);
  b.oSeek->SetColor(setup.nClrSeek);
  b.oSeekText = new tk::TSay(dlg, setup.seek_text, "");
  b.oSeekText->SetVarName("oData:oSeek");
  if (setup.oFont12) b.oSeekText->SetFont(*setup.oFont12);
  b.oSeekText->SetColor(255, kSeekBack);
  oData->oSeek = b.oSeekText;
  return b;
}

void CLEAR_SEL(dbf::Engine& db, tk::TXBrowse& oData) {
  db.Select("SET");
  const uint32_t key = db.Eof() ? 0 : db.RecNo();
  // One scan over the whole table in physical order, past the search filter and whatever the
  // index holds, finds the records whose mark is wrong.
  const int order = db.IndexOrd();
  (void)db.SetOrder(0);
  std::vector<uint32_t> wrong;
  (void)db.OrderScan(&wrong, [key](const dbf::Record& r) {
    return r.FieldGet("LSELECTED").logical() != (r.RecNo() == key);
  });
  (void)db.SetOrder(order);
  for (const uint32_t recno : wrong) {
    if (!db.Goto(recno)) continue;
    if (tableaccess::NET_RLOCK(db, project::kTries, project::kWaitSeconds)) (void)db.FieldPut("LSELECTED", db.RecNo() == key);
    tableaccess::NET_ULOCK(db);
  }
  (void)db.GoTop();
  oData.Refresh();
}

}  // namespace project_dialog
