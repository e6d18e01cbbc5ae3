#include "workbench/folder_test.h"
#include "platform/dbf/engine.h"
#include "platform/toolkit/boxes.h"
#include "project/project.h"
#include "controlpaint/wd_backgrd.h"
#include "workbench/caption.h"

namespace wb {
namespace {

using controlpaint::kButtonGrey;
using controlpaint::kButtonRed;
using controlpaint::kHover;
using controlpaint::MakeButton;

constexpr int kWindowWidth = 820;
constexpr int kWindowHeight = 600;
constexpr int kModes = 4;

struct Row {
  int top, c, h;
  std::array<const char*, project::kPageCount> prompts;
  const char* tip;  // followed by the page number and ". "
};
// The design buttons, one row per mode; the first prompt has its blank before the ")".
const Row kRows[kModes] = {
    {220, 3067734, 3145727, {" &a )1. Color", " &b) 2. Color", " &c) 3. Color", " &d) 4. Color", " &e) 5. Color"}, "Color"},
    {238, kButtonGrey, kHover, {" &f) 1. Grad.", " &g) 2. Grad.", " &h) 3. Grad.", " &i) 4. Grad.", " &j) 5. Grad."}, "Gradient"},
    {256, 16744448, 255, {" &k) 1. Circle", " &l) 2. Circle", " &m) 3. Circle", " &n) 4. Circle", " &o) 5. Circle"}, "Gradient"},
    {274, 12615808, 65408, {" &p) 1. Diag.", " &q) 2. Diag.", " &r) 3. Diag.", " &s) 4. Diag.", " &t) 5. Diag."}, "Gradient"},
};

using Layout = tk::TBtnBmp::Layout;

}  // namespace

void SET_GRAD(project::WorkState& s, int k) {
  if (k < 1 || k > project::kPageCount) return;
  project::PageDesign& p = s.pages[k - 1];
  p.nGradC1 = s.nGradCol1;
  p.nGradC2 = s.nGradCol2;
  p.lGradDir = s.lGrdDirect;
  p.lDiagDir = s.lDDirect;
  p.nGradPos = s.nGradPos;
  p.nDiagPos = s.nDiagPos;
  p.nCircleT = s.nCircleT;
  p.nCircleL = s.nCircleL;
}

void SaveProject(dbf::Engine& db, const project::WorkState& s) {
  const rt::Status saved = project::SAVE_DBF(db, s);
  if (project::ToTell(saved)) tk::MSGALERT("Files are not saved !!!\r\n" + saved.message(), "Attention !");
}

void DesignClick(FolderTest& f, int m, int k) {
  f.args.s.pages[k - 1].nGrad = m;
  f.oFld->SetOption(k);
  SET_GRAD(f.args.s, k);
  ft::FLD_GRAD(*f.oFld, f.args.s.pages);
  f.oFld->Page(k).Refresh();
}

void StepProject(FolderTest& f, int direction) {
  project::SkipProject(f.args.db, direction);
  ft::DialogTitle title(*f.oDlg);
  project::LOAD_DBF(f.args.db, f.args.s, title, CaptionHead(), true);
  snippets::GET_ARRAY(f.args.s.pages, f.args.s.cPageGradArr);
  f.oFld->Update();
  ft::ShowFirstPage(*f.oFld, f.args.s.pages);
}

std::unique_ptr<FolderTest> BuildFolderTest(QWidget* oOwner, const FolderTestArgs& args) {
  auto f = std::make_unique<FolderTest>(args);
  f->data.look.showRgb1 = &args.showRgb1;
  f->data.look.showRgb2 = &args.showRgb2;
  const std::string title = std::string(kWorkbenchTitle) + " => " + project::ProjectName(args.db);
  f->oDlg = std::make_unique<tk::TDialog>(0, 0, kWindowWidth, kWindowHeight, title, nullptr, oOwner, "oDlg");
  const std::vector<std::string> pictures{"Paint.Bmp", "Paint.bmp", "Paint.bmp", "Paint.bmp", "Paint.bmp"};
  f->oFld = ft::NewFolder(*f->oDlg, tk::At{5, 10, 390, 210}, f->data.cSysPath, pictures, args.fonts.oFont12);
  for (int k = 1; k <= project::kPageCount; ++k) f->show[k - 1] = ft::ShowButton(*f->oFld, k, f->data, " &Show \r\n function");
  snippets::GET_ARRAY(args.s.pages, args.s.cPageGradArr);
  for (int k = 1; k <= project::kPageCount; ++k) f->oSay = ft::F_PAGE(*f->oFld, k, f->data, f->values);

  FolderTest& w = *f;
  for (int m = 1; m <= kModes; ++m) {
    const Row& row = kRows[m - 1];
    for (int k = 1; k <= project::kPageCount; ++k) {
      const std::string tip = "Define\r\n" + std::to_string(k) + ". " + row.tip;
      w.design[m - 1][k - 1] =
          MakeButton(*w.oDlg, w.data.cSysPath,
                     {{row.top, 10 + 61 * (k - 1), 59, 16}, "Select.Bmp", row.prompts[k - 1], args.fonts.oFont12,
                      Layout::kLeft, row.c, row.h, tip.c_str(), "SELECT"},
                     [&w, m, k] { DesignClick(w, m, k); });
    }
  }
  tk::TDialog& dlg = *w.oDlg;
  const std::string& sys = w.data.cSysPath;
  const tk::TFont* font12 = args.fonts.oFont12;
  w.prev = MakeButton(dlg, sys, {{220, 315, 20, 34}, "Minus.Bmp", "", nullptr, Layout::kLeft, kButtonGrey, kHover,
                                 "SKIP\r\nprevious", "SKIP"},
                      [&w] { StepProject(w, -1); });
  w.next = MakeButton(dlg, sys, {{220, 338, 20, 34}, "Plus.Bmp", "", nullptr, Layout::kLeft, kButtonGrey, kHover,
                                 "SKIP\r\nnext", "SKIP"},
                      [&w] { StepProject(w, 1); });
  w.save = MakeButton(dlg, sys, {{220, 360, 40, 34}, "Save.Bmp", " S&ave ", font12, Layout::kLeft, kButtonRed, kHover,
                                 "Save\r\nProject", "SAVE"},
                      [&w] { SaveProject(w.args.db, w.args.s); });
  w.exit = MakeButton(dlg, sys, {{256, 315, 85, 34}, "Exit.Bmp", " E&xit\r\n Folder", font12, Layout::kLeft,
                                 kButtonRed, kHover, "Exit\r\nSettings", "EXIT"},
                      [&w] { w.oDlg->End(); });
  return f;
}

void RunFolderTest(FolderTest& f, bool lModal) {
  f.oDlg->Activate({.bInit =
                        [&f] {
                          controlpaint::WD_BACKGRD(f.data.cSysPath, *f.oDlg,
                                                   {.nMode = controlpaint::kBackTiled, .cImgFile = "Marble.bmp"});
                          ft::ShowFirstPage(*f.oFld, f.args.s.pages);
                        },
                    .lCentered = true,
                    .lModal = lModal});
}

void DO_FOLDER(QWidget* oOwner, const FolderTestArgs& args) {
  const std::unique_ptr<FolderTest> f = BuildFolderTest(oOwner, args);
  RunFolderTest(*f, true);
}

}  // namespace wb
