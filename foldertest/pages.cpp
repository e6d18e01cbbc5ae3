#include "foldertest/foldertest.h"
#include "platform/toolkit/boxes.h"
#include "platform/toolkit/qt/check_box.h"
#include "platform/toolkit/qt/combo_box.h"
#include "platform/toolkit/qt/get.h"
#include "platform/toolkit/qt/image.h"
#include "platform/toolkit/qt/rad_menu.h"
#include "controlpaint/draw_bmp.h"

namespace ft {
namespace {

using render::kBlack;
using render::kRed;

void Beep() { tk::MSGBEEP(); }

}  // namespace

tk::TSay* F_PAGE(tk::TFolderEx& oFld, int k, FolderData& data, PageValues& values) {
  tk::TPage& page = oFld.Page(k);
  const Fonts& f = data.fonts;
  const std::string& sys = data.cSysPath;

  auto* check = new tk::TCheckBox(page, tk::At{25, 130, 50, 20}, values.lCheck[k - 1], "&Checkbox");
  if (f.oFont16) check->SetFont(*f.oFont16);
  check->nClrText = kBlack;
  check->lUpdate = true;
  check->bChange = Beep;

  auto* radio = new tk::TRadMenu(page, tk::At{30, 60, 50, 12}, values.nRadio[k - 1], {"&One", "&Two", "T&hree"});
  for (tk::TRadio* item : radio->aItems()) {
    if (f.oFont16) item->SetFont(*f.oFont16);
    item->nClrText = kBlack;
    item->lUpdate = true;
  }
  radio->bChange = Beep;

  auto* combo = new tk::TComboBox(page, tk::At{80, 65, 50, 60}, values.cCombo[k - 1],
                                  {"  Line 1", "  Line 2", "  Line 3"},
                                  {sys + "Alert.Bmp", sys + "Alert.bmp", sys + "Alert.bmp"});
  if (f.oFont12) combo->SetFont(*f.oFont12);
  combo->SetColor(kBlack, kWhite);
  combo->lUpdate = true;
  combo->bChange = Beep;

  auto* say = new tk::TSay(page, tk::At{130, 65, 95, 12}, "Transparent Text-test");
  if (f.oFont16) say->SetFont(*f.oFont16);
  say->SetColor(kBlack);
  say->lUpdate = true;

  auto* logo = new tk::TImage(page, tk::At{20, 180, 200, 200});
  logo->SetAccName("Logo");
  logo->bPainted = [logo, sys, &told = data.reported](gdi::HDC hDC) {
    controlpaint::PaintControl(sys, *logo, hDC, {.nMode = controlpaint::kDrawPicture, .cImgFile = "Logo.bmp"}, told);
  };
  logo->lUpdate = true;
  logo->setFocusPolicy(Qt::NoFocus);  // a picture is no stop of the Tab key
  // The picture stands beneath the controls it overlaps, so they stay reachable.
  logo->lower();

  auto* field = new tk::TMultiGet(page, data.look.snippet, tk::GetVar::Of(data.snippets[k - 1]),
                                  "c" + std::to_string(k) + "_GradArr");
  field->SetAccName(kSnippetName);
  if (f.oFont14) field->SetFont(*f.oFont14);
  field->SetColor(kRed, kWhite);
  field->SetScrollBars(true, false);
  field->lUpdate = true;
  return say;
}

tk::TBtnBmp* ShowButton(tk::TFolderEx& oFld, int k, FolderData& data, const std::string& prompt) {
  auto* button = new tk::TBtnBmp(oFld.Page(k), data.look.showButton,
                                 [&oFld, k, &data] { SHOW_RGB(oFld, k, data); });
  StyleButton(*button, data.cSysPath, "Paint.Bmp", prompt, nullptr, kButtonGrey, kHover, data.look.showTip);
  return button;
}

}  // namespace ft
