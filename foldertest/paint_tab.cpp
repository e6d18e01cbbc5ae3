#include "foldertest/foldertest.h"

namespace ft {
namespace {

constexpr int kTabRadius = 5;
constexpr int kTabRowHeight = 30;
constexpr int kTabGap = 2;
constexpr gdi::COLORREF kPromptColour = 128;
constexpr int kAlphaShown = 255;
constexpr int kAlphaFaded = 50;

}  // namespace

tk::TFolderEx* NewFolder(tk::TDialog& oDlg, const tk::At& where, const std::string& cSysPath,
                         const std::vector<std::string>& aPictures, const tk::TFont* oFont12,
                         const std::vector<std::string>& aPrompts) {
  std::vector<std::string> pictures;
  for (const std::string& p : aPictures) pictures.push_back(cSysPath + p);
  std::vector<std::string> prompts = aPrompts;
  if (prompts.empty()) {
    for (int k = 1; k <= project::kPageCount; ++k) prompts.push_back("Page &" + std::to_string(k));
  }
  auto* fld = new tk::TFolderEx(
      oDlg, where, pictures, prompts, kTabRadius, [](int, int, tk::TFolderEx& f) { f.Refresh(); },
      [](tk::TFolderEx& f, int n) { return PAINTTAB(f, n); }, std::vector<int>(project::kPageCount, 0), 1);
  fld->lTransparent = true;
  fld->SetFolderHeight(kTabRowHeight);
  fld->nSeparator = kTabGap;
  fld->bClrText = [](tk::TFolderEx&, int) { return kPromptColour; };
  if (oFont12) fld->SetFont(*oFont12);
  fld->SetOptionQuiet(1);
  return fld;
}

gdi::HBRUSH PAINTTAB(tk::TFolderEx& oFld, int nTab) {
  const bool shown = nTab == oFld.nOver() || nTab == oFld.nOption();
  oFld.SetAlphaLevel(nTab, shown ? kAlphaShown : kAlphaFaded);
  return oFld.SetFldColors(nTab);
}

}  // namespace ft
