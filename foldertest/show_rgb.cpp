#include "foldertest/foldertest.h"
#include "platform/toolkit/qt/get.h"
#include "controlpaint/wd_backgrd.h"

namespace ft {
namespace {

constexpr int kFieldId = 110;
constexpr int kExitId = 70;

}  // namespace

std::unique_ptr<ShowRgbWindow> ShowRgbDialog(tk::TFolderEx& oFld, int k, const FolderData& data) {
  if (k < 1 || k > project::kPageCount) return nullptr;
  std::optional<snippets::ShowText> text = snippets::ShowRgbText(data.pages[k - 1]);
  // A mode no template exists for (a hand-edited record) opens nothing.
  if (!text) return nullptr;
  const tk::RcDialog* tmpl = text->tmpl == snippets::ShowTemplate::kLarge ? data.look.showRgb1 : data.look.showRgb2;
  if (!tmpl) return nullptr;
  auto window = std::make_unique<ShowRgbWindow>();
  window->text = std::move(text->text);
  const std::string& caption = data.look.cShowCaption.empty() ? text->title : data.look.cShowCaption;
  window->oDlg3 = std::make_unique<tk::TDialog>(*tmpl, caption, data.fonts.oFont10, &oFld, "oDlg3");
  tk::TDialog& dlg = *window->oDlg3;
  auto* field = new tk::TMultiGet(dlg, kFieldId, tk::GetVar::Of(window->text));
  field->SetAccName(kSnippetName);
  if (data.fonts.oFont14) field->SetFont(*data.fonts.oFont14);
  field->SetColor(0, kWhite);
  auto* exit = new tk::TBtnBmp(dlg, kExitId, [&dlg] { dlg.End(); });
  StyleButton(*exit, data.cSysPath, "Exit.Bmp", "&Exit ", data.fonts.oFont12, kButtonRed, kHover,
              Balloon("Exit\r\nFunction", "EXIT"));
  return window;
}

void SHOW_RGB(tk::TFolderEx& oFld, int k, const FolderData& data) {
  const std::unique_ptr<ShowRgbWindow> window = ShowRgbDialog(oFld, k, data);
  if (!window) return;
  tk::TDialog& dlg = *window->oDlg3;
  const std::string sys = data.cSysPath;
  dlg.Activate({.bInit =
                    [&dlg, sys] {
                      controlpaint::WD_BACKGRD(sys, dlg, {.nMode = controlpaint::kBackTiled, .cImgFile = "Marble.bmp"});
                    },
                .lCentered = true});
}

}  // namespace ft
