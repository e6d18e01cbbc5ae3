// The folder test window driven headless: its title, the demonstration controls' beeps, the
// design buttons, the project steps, the snippet fields and windows, and the tab looks.
#include <filesystem>

#include <QPlainTextEdit>
#include <QScreen>

#include "platform/toolkit/boxes.h"
#include "platform/toolkit/qt/check_box.h"
#include "platform/toolkit/qt/combo_box.h"
#include "platform/toolkit/qt/get.h"
#include "platform/toolkit/qt/image.h"
#include "platform/toolkit/qt/rad_menu.h"
#include "tests/foldertest/button_case.h"
#include "tests/foldertest/folder_fixture.h"
#include "tests/foldertest/shown_window.h"
#include "workbench/caption.h"

namespace {

using ft_test::FolderTest;
using ft_test::Row;
using ft_test::ShowAndExit;
using ft_test::ShownWindow;

const std::string kTitle = wb::kWorkbenchTitle;

int Beeps(const tk::ScriptedBoxes& boxes) {
  int n = 0;
  for (const tk::BoxRecord& r : boxes.Shown()) n += r.kind == tk::BoxKind::Beep;
  return n;
}

TEST_F(FolderTest, OpensOnPageOneWithOneBlankBeforeTheArrowAndEachPagesSnippet) {
  Open({{"First", true}});
  EXPECT_EQ(f_->oDlg->cTitle(), kTitle + " => First");
  EXPECT_EQ(f_->oFld->nOption(), 1);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(On<tk::TMultiGet>(k)->cText(), snippets::PageSnippet(state_.pages[k - 1], k).value_or(""));
    EXPECT_EQ(On<tk::TMultiGet>(k)->cText(), state_.cPageGradArr[k - 1]);
  }
  EXPECT_EQ(f_->oSay, On<tk::TSay>(5));
}

TEST_F(FolderTest, ControlsBeepOnlyWhenTheirValueChangesAndPagesKeepTheirOwnValues) {
  Open();
  FreshBoxes();
  struct Step {
    const char* what;
    std::function<void()> act;
    int beeps;
  };
  const Step steps[] = {
      {"tick off", [&] { On<tk::TCheckBox>(1)->Click(); }, 1},
      {"tick on", [&] { On<tk::TCheckBox>(1)->Click(); }, 1},
      {"radio item already chosen", [&] { On<tk::TRadio>(1, 0)->Click(); }, 0},
      {"another radio item", [&] { On<tk::TRadio>(1, 2)->Click(); }, 1},
      {"combo item already chosen", [&] { On<tk::TComboBox>(1)->Select(1); }, 0},
      {"another combo item", [&] { On<tk::TComboBox>(1)->Select(3); }, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const int before = Beeps(boxes());
    s.act();
    EXPECT_EQ(Beeps(boxes()) - before, s.beeps);
  }
  EXPECT_EQ(f_->values.nRadio[0], 3);
  EXPECT_EQ(f_->values.nRadio[1], 1);
  EXPECT_EQ(f_->values.cCombo[0], "  Line 3");
  EXPECT_EQ(f_->values.cCombo[1], "  Line 1");
  EXPECT_TRUE(On<tk::TRadio>(2, 0)->lChecked());
}

TEST_F(FolderTest, DesignButtonsSelectTheirPageCopyTheDesignerAndLeaveTheSnippetField) {
  Open();
  int changes = 0;
  const auto action = f_->oFld->bAction;
  f_->oFld->bAction = [&](int n, int old, tk::TFolderEx& fld) { ++changes, action(n, old, fld); };
  state_.nGradCol1 = 65280;
  state_.nGradCol2 = 0;
  state_.nGradPos = rt::Num(0, 0);
  state_.lGrdDirect = false;

  // Page 1 is shown: no page change, but the design is taken.
  const std::string field1 = state_.cPageGradArr[0];
  f_->design[1][0]->Click();  // " &f) 1. Grad."
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(state_.pages[0].nGrad, 2);
  EXPECT_EQ(state_.pages[0].nGradC1, 65280);
  EXPECT_EQ(On<tk::TMultiGet>(1)->cText(), field1);
  const auto window = ft::ShowRgbDialog(*f_->oFld, 1, f_->data);
  ASSERT_TRUE(window);
  EXPECT_NE(window->text.find("ON INIT  WD_BACKGRD( oDlg, nRGB( 0, 255, 0 ), nRGB( 0, 0, 0 ), 0, .F. )"),
            std::string::npos);

  // Another page: selected, with the change block.
  f_->design[0][3]->Click();  // " &d) 4. Color"
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f_->oFld->nOption(), 4);
  EXPECT_TRUE(Page(4).isVisible());
  EXPECT_EQ(state_.pages[3].nGrad, 1);
}

// The 20 design buttons, row by row (mode 1 to 4) and page by page: 59 x 16 layout units at
// lefts 10, 71, 132, 193 and 254 and the row's top, two pixels each.
TEST_F(FolderTest, DesignButtonsCarryTheirPromptsLooksAndTooltips) {
  Open();
  struct DesignRow {
    int top, idle, hover;
    std::array<const char*, 5> prompts, tips;
  };
  const DesignRow rows[] = {
      {220, 3067734, 3145727,
       {" &a )1. Color", " &b) 2. Color", " &c) 3. Color", " &d) 4. Color", " &e) 5. Color"},
       {"Define\r\n1. Color", "Define\r\n2. Color", "Define\r\n3. Color", "Define\r\n4. Color", "Define\r\n5. Color"}},
      {238, 11513775, 16761992,
       {" &f) 1. Grad.", " &g) 2. Grad.", " &h) 3. Grad.", " &i) 4. Grad.", " &j) 5. Grad."},
       {"Define\r\n1. Gradient", "Define\r\n2. Gradient", "Define\r\n3. Gradient", "Define\r\n4. Gradient",
        "Define\r\n5. Gradient"}},
      {256, 16744448, 255,
       {" &k) 1. Circle", " &l) 2. Circle", " &m) 3. Circle", " &n) 4. Circle", " &o) 5. Circle"},
       {"Define\r\n1. Gradient", "Define\r\n2. Gradient", "Define\r\n3. Gradient", "Define\r\n4. Gradient",
        "Define\r\n5. Gradient"}},
      {274, 12615808, 65408,
       {" &p) 1. Diag.", " &q) 2. Diag.", " &r) 3. Diag.", " &s) 4. Diag.", " &t) 5. Diag."},
       {"Define\r\n1. Gradient", "Define\r\n2. Gradient", "Define\r\n3. Gradient", "Define\r\n4. Gradient",
        "Define\r\n5. Gradient"}},
  };
  const int lefts[] = {10, 71, 132, 193, 254};
  for (int m = 1; m <= 4; ++m) {
    const DesignRow& row = rows[m - 1];
    for (int k = 1; k <= 5; ++k) {
      tk::TBtnBmp* button = f_->design[m - 1][k - 1];
      ft_test::ExpectButton({button, QRect(2 * lefts[k - 1], 2 * row.top, 118, 32), row.prompts[k - 1],
                             row.tips[k - 1], "SELECT", row.idle, row.hover});
      EXPECT_EQ(button->font(), font12_.qfont()) << row.prompts[k - 1];
    }
  }
  EXPECT_EQ(f_->show[2]->cCaption(), " &Show \r\n function");
}

// A project of solid pages, page k in the colour base + k.
Row SolidPages(const std::string& name, int base, bool selected = false) {
  Row row{name, selected};
  for (int k = 1; k <= 5; ++k) {
    const std::string d = std::to_string(k);
    row.fields["N" + d + "_GRAD"] = dbf::Value(rt::Num(1, 0));
    row.fields["N" + d + "_GRADC1"] = dbf::Value(rt::Num(base + k, 0));
  }
  return row;
}

// Each step shows the project it loads on page 1, with every page's snippet field and
// background from that project.
TEST_F(FolderTest, StepsWrapRoundBothEndsWithTwoBlanksBeforeTheArrow) {
  Open({SolidPages("A", 100, true), SolidPages("B", 200), SolidPages("C", 300)});
  struct Step {
    tk::TBtnBmp* button;
    const char* name;
    int base;
  };
  const Step steps[] = {{f_->prev, "C", 300}, {f_->next, "A", 100}, {f_->next, "B", 200},
                        {f_->next, "C", 300}, {f_->next, "A", 100}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    f_->oFld->SetOption(3);
    QTest::mouseClick(s.button, Qt::LeftButton);
    EXPECT_EQ(f_->oDlg->cTitle(), kTitle + "  => " + s.name);
    EXPECT_EQ(f_->oFld->nOption(), 1);
    for (int k = 1; k <= 5; ++k) {
      const int colour = s.base + k;
      EXPECT_EQ(On<tk::TMultiGet>(k)->cText(), "DEFINE BRUSH oBrush COLOR " + std::to_string(colour)) << k;
      Page(k).PaintNow();
      EXPECT_EQ(gdi::ColorOf(gdi::GetBitmapPixels(Page(k).PaintBitmap()).Row(5)[5]), gdi::COLORREF(colour)) << k;
    }
  }
}

// A position loaded from the table carries its field's one decimal in both texts; the
// designer's item "0" copied into the page carries none, in the window only.
TEST_F(FolderTest, APositionFromTheTableReadsWithItsFieldsDecimalsAndTheDesignersItemWithout) {
  Open({{"A", true,
         {{"N1_GRAD", dbf::Value(rt::Num(2, 0))}, {"N1_GRADPOS", dbf::Value(rt::Num(0, 1))},
          {"N2_GRAD", dbf::Value(rt::Num(4, 0))}, {"N2_DIAGPOS", dbf::Value(rt::Num(0.1, 2))}}}});
  const std::string linear = "aGrad := { { 0.0, 255, 16711680 }, { 0.0, 16711680, 255 } }";
  EXPECT_EQ(On<tk::TMultiGet>(1)->cText(), linear);
  EXPECT_NE(On<tk::TMultiGet>(2)->cText().find("{ 0.10, 255, 16711680 }, ;\r\n{ 0.10, 16711680, 255 }"),
            std::string::npos);
  const auto line3 = [&] {
    const std::string text = ft::ShowRgbDialog(*f_->oFld, 1, f_->data)->text;
    const std::size_t from = text.find("ON INIT");
    return text.substr(from, text.find("\r\n", from) - from);
  };
  EXPECT_EQ(line3(), "ON INIT  WD_BACKGRD( oDlg, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ), 0.0, .F. )");
  state_.nGradCol1 = 255;
  state_.nGradCol2 = 16711680;
  state_.lGrdDirect = false;
  state_.nGradPos = rt::Num(0, 0);
  f_->design[1][0]->Click();
  EXPECT_EQ(line3(), "ON INIT  WD_BACKGRD( oDlg, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ), 0, .F. )");
  EXPECT_EQ(On<tk::TMultiGet>(1)->cText(), linear);
}

// A table without records: the window opens on the blank record (mode 0 on every page, which
// shows the window face), and the steps stay on it.
TEST_F(FolderTest, AnEmptyTableOpensAndStepsOnTheBlankRecord) {
  Open({});
  EXPECT_EQ(f_->oDlg->cTitle(), kTitle + " => ");
  for (const project::PageDesign& p : state_.pages) EXPECT_EQ(p.nGrad, 0);
  for (tk::TBtnBmp* step : {f_->next, f_->prev}) {
    step->Click();
    EXPECT_EQ(f_->oDlg->cTitle(), kTitle + "  => ");
    EXPECT_EQ(f_->oFld->nOption(), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Page(k).oBrush(), nullptr) << k;
  }
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(FolderTest, ASnippetFieldWritesWhatIsTypedAndAnUntouchedOneNothing) {
  Open();
  const std::string before = state_.cPageGradArr[1];
  f_->oFld->Update();
  EXPECT_EQ(state_.cPageGradArr[1], before);
  auto* field = On<tk::TMultiGet>(1);
  field->setFocus();
  field->moveCursor(QTextCursor::End);
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClicks(field, "// mine");
  EXPECT_EQ(state_.cPageGradArr[0], before + "\r\n// mine");
  EXPECT_EQ(state_.cPageGradArr[1], before);
  EXPECT_EQ(field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A missing "Logo.bmp": the picture's alert, told once for each page's picture however often
// it is painted, and the window works on.
TEST_F(FolderTest, AMissingLogoIsToldOncePerPictureAndTheWindowWorksOn) {
  std::filesystem::remove(dir_ / "SYSTEM" / "Logo.bmp");
  Open();
  for (int paint = 0; paint < 3; ++paint) {
    On<tk::TImage>(1)->PaintNow();
    QApplication::processEvents();
  }
  std::vector<tk::BoxRecord> alerts;
  for (const tk::BoxRecord& r : boxes().Shown())
    if (r.kind == tk::BoxKind::Alert) alerts.push_back(r);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "File : Logo.bmp\r\ndoes not exist\r\nto show Image !");
  EXPECT_EQ(alerts[0].title, "ATTENTION");
  f_->design[0][1]->Click();
  EXPECT_EQ(f_->oFld->nOption(), 2);
}

// Missing combo, button and tab pictures leave their controls without one; nothing is told.
// Each control paints as the same control made without a picture does.
TEST_F(FolderTest, MissingItemButtonAndTabPicturesAreLeftOutSilently) {
  for (const char* file : {"Alert.Bmp", "Paint.Bmp", "Select.Bmp", "Exit.Bmp"})
    std::filesystem::remove(dir_ / "SYSTEM" / file);
  Open();
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(On<tk::TComboBox>(1)->HasPicture(n)) << n;
  const auto tab_row = [](tk::TFolderEx& fld) {
    fld.PaintNow();
    return fld.PaintImage().copy(0, 0, fld.width(), fld.nFolderHeight);
  };
  tk::TFolderEx* bare = ft::NewFolder(*f_->oDlg, tk::At{5, 10, 390, 210}, sys_, {}, &font12_);
  bare->lower();
  EXPECT_EQ(tab_row(*f_->oFld), tab_row(*bare));
  delete bare;
  struct Bare {
    tk::TBtnBmp* button;
    tk::TDialog& on;
    controlpaint::ButtonLayout made_as;
  };
  const Bare buttons[] = {
      {f_->design[0][0], *f_->oDlg,
       {{220, 10, 59, 16}, "", " &a )1. Color", &font12_, tk::TBtnBmp::Layout::kLeft, 3067734, 3145727, "", ""}},
      {f_->exit, *f_->oDlg,
       {{256, 315, 85, 34}, "", " E&xit\r\n Folder", &font12_, tk::TBtnBmp::Layout::kLeft, 6711039, 16761992, "", ""}},
      {f_->show[0], Page(1),
       {{156, 332, 50, 32}, "", " &Show \r\n function", nullptr, tk::TBtnBmp::Layout::kLeft, 11513775, 16761992, "",
        ""}},
  };
  for (const Bare& b : buttons) {
    SCOPED_TRACE(b.button->cCaption());
    tk::TBtnBmp* made = ft::MakeButton(b.on, sys_, b.made_as, {});
    made->SetBrush(b.button->oBrush());
    b.button->PaintNow();
    made->PaintNow();
    EXPECT_EQ(b.button->PaintImage(), made->PaintImage());
    delete made;
  }
  QApplication::processEvents();
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(FolderTest, TheShowButtonAndTheFieldStandAboveThePicture) {
  Open();
  tk::TPage& page = Page(1);
  auto* logo = On<tk::TImage>(1);
  const QPoint button = f_->show[0]->geometry().center();
  ASSERT_TRUE(logo->geometry().contains(button));
  EXPECT_EQ(page.childAt(button), f_->show[0]);
  auto* field = On<tk::TMultiGet>(1);
  const QPoint in_field(logo->x() + 5, field->y() + field->height() / 2);
  ASSERT_TRUE(logo->geometry().contains(in_field));
  QWidget* hit = page.childAt(in_field);
  EXPECT_TRUE(hit == field || field->isAncestorOf(hit));
}

// Each mode's window, opened by its page's button: its title, its template's size (380 x 292 or
// 380 x 192 dialog units, two pixels each), its text, the field in oFont14 black on white, and
// the exit button with its prompt, tooltip and looks, which closes it.
TEST_F(FolderTest, SnippetWindowsOpenInTheirTemplatesAndNotForAnUnknownMode) {
  Open({{"A", true,
         {{"N1_GRAD", dbf::Value(rt::Num(1, 0))}, {"N2_GRAD", dbf::Value(rt::Num(2, 0))},
          {"N3_GRAD", dbf::Value(rt::Num(3, 0))}, {"N3_CIRCLET", dbf::Value(rt::Num(-20, 0))},
          {"N3_CIRCLEL", dbf::Value(rt::Num(30, 0))}, {"N4_GRAD", dbf::Value(rt::Num(4, 0))},
          {"N5_GRAD", dbf::Value(rt::Num(5, 0))}}}});
  const QSize large(760, 584), small(760, 384);
  struct Window {
    int page;
    const char* title;
    QSize size;
    const char* line;
  };
  const Window windows[] = {
      {1, "Color-function", small, "ON INIT  WD_BACKGRD( oDlg, nRGB( 255, 0, 0 ) )\r\n"},
      {2, "Gradient-function", large, "ON INIT  WD_BACKGRD( oDlg, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ), 0.1, .F. )\r\n"},
      {3, "CIRCLE-Gradient-function", large, "\r\noDlg:bPainted := {|| CIRCLE_GRD( oDlg, -20, 30 ) }\r\n"},
      {4, "DIAGONAL-Gradient-function", small, "\r\n       { 0.11, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ) }, ;\r\n"},
  };
  for (const Window& c : windows) {
    SCOPED_TRACE(c.title);
    f_->oFld->SetOption(c.page);
    const ShownWindow w = ShowAndExit(f_->show[c.page - 1]);
    ASSERT_TRUE(w.shown);
    EXPECT_EQ(w.title, c.title);
    EXPECT_EQ(w.size, c.size);
    EXPECT_TRUE(w.tiled);
    EXPECT_NE(w.text.find(c.line), std::string::npos) << w.text;
    EXPECT_EQ(w.font, font14_.qfont());
    EXPECT_EQ(w.ink, QColor(0, 0, 0));
    EXPECT_EQ(w.paper, QColor(255, 255, 255));
    EXPECT_EQ(w.exit_prompt, "&Exit ");
    EXPECT_EQ(w.exit_tip.cText, "Exit\r\nFunction");
    EXPECT_EQ(w.exit_tip.cTitle, "EXIT");
    EXPECT_EQ(static_cast<int>(w.exit_tip.nIcon), 1);
    EXPECT_EQ(w.exit_tip.nClrBack, 14089979u);
    ASSERT_EQ(w.exit_idle.size(), 2u);
    EXPECT_EQ(w.exit_idle[0].from, 6711039);
    EXPECT_EQ(w.exit_idle[1].to, 6711039);
    ASSERT_EQ(w.exit_over.size(), 2u);
    EXPECT_EQ(w.exit_over[0].from, 16761992);
    EXPECT_EQ(w.exit_over[1].to, 16761992);
    EXPECT_EQ(w.exit_font, font12_.qfont());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the exit button closed it";
  }
  // Mode 5 has no window: the button returns at once.
  f_->oFld->SetOption(5);
  EXPECT_FALSE(ShowAndExit(f_->show[4]).shown);
  EXPECT_EQ(ft::ShowRgbDialog(*f_->oFld, 5, f_->data), nullptr);
}

// The window is modal, owned by the folder and centred on the screen; an edit in its field is
// the window's own and is gone at the next opening, which builds the text again.
TEST_F(FolderTest, ShowButtonOpensThePagesWindowModally) {
  Open({{"A", true, {{"N3_GRAD", dbf::Value(rt::Num(3, 0))}}}});
  f_->oFld->SetOption(3);
  const ShownWindow edited =
      ShowAndExit(f_->show[2], [](tk::TMultiGet* field) {
        field->setFocus();
        field->moveCursor(QTextCursor::Start);
        QTest::keyClicks(field, "mine ");
      });
  ASSERT_TRUE(edited.shown);
  EXPECT_TRUE(edited.modal);
  EXPECT_EQ(edited.owner, f_->oFld);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((edited.centre - screen.center()).manhattanLength(), 2);
  EXPECT_EQ(edited.title, "CIRCLE-Gradient-function");
  EXPECT_EQ(edited.text.rfind("mine ... ", 0), 0u) << edited.text;
  EXPECT_EQ(state_.cPageGradArr[2].find("mine"), std::string::npos);
  const ShownWindow again = ShowAndExit(f_->show[2]);
  ASSERT_TRUE(again.shown);
  EXPECT_EQ(again.text.rfind("... \r\noDlg:bPainted", 0), 0u) << again.text;
}

// The tab looks: the prompt in 128 whatever the state, the picture at 255 on the selected and
// the hovered tab and at 50 elsewhere, and the face from the band array of the tab's state.
TEST_F(FolderTest, TabsShowTheirStatesLooksThePromptColourAndThePicturesAlpha) {
  Open();
  QApplication::setActiveWindow(f_->oDlg.get());
  tk::TFolderEx& fld = *f_->oFld;
  tk::TFolderTabs& row = fld.TabRow();
  const tk::Rect t3 = fld.TabRect(3);
  QTest::mouseMove(&row, QPoint(t3.left + 3, 15));
  ASSERT_EQ(fld.nOver(), 3);
  row.PaintNow();
  const gdi::PixelView v = gdi::GetBitmapPixels(row.PaintBitmap());
  const auto rgb = [&](int tab, int y) {
    const gdi::COLORREF c = gdi::ColorOf(v.Row(y)[fld.TabRect(tab).left + 2]);
    return std::array<int, 3>{int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
  };
  // Selected, mouse elsewhere: gold to darker gold over the first quarter, then white.
  EXPECT_EQ(rgb(1, 5)[2], 0);
  EXPECT_GE(rgb(1, 6)[0], 205);
  EXPECT_GE(rgb(1, 6)[1], 173);
  EXPECT_EQ(rgb(1, 20), (std::array<int, 3>{255, 255, 255}));
  // Not selected, under the mouse: cornflower blue over the first quarter.
  EXPECT_EQ(rgb(3, 6), (std::array<int, 3>{100, 149, 237}));
  // Not selected, mouse elsewhere: white to 240 grey, then down to 200.
  EXPECT_GE(rgb(2, 6)[0], 240);
  EXPECT_EQ(rgb(2, 6)[0], rgb(2, 6)[2]);
  EXPECT_LT(rgb(2, 28)[0], 225);
  EXPECT_GE(rgb(2, 28)[0], 200);
  // Selected and under the mouse: 200 grey up to 240, then on to white.
  QTest::mouseMove(&row, QPoint(fld.TabRect(1).left + 3, 15));
  row.PaintNow();
  EXPECT_GE(rgb(1, 6)[0], 200);
  EXPECT_LE(rgb(1, 6)[0], 240);
  EXPECT_EQ(rgb(1, 6)[0], rgb(1, 6)[1]);

  QTest::mouseMove(&row, QPoint(t3.left + 3, 15));
  row.PaintNow();
  const std::array<int, 5> alpha{255, 50, 255, 50, 50};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(fld.nAlphaLevel(n), alpha[n - 1]);
    EXPECT_EQ(fld.bClrText(fld, n), 128u);
    int prompt = 0;
    const tk::Rect t = fld.TabRect(n);
    for (int y = 0; y < 30; ++y)
      for (int x = t.left; x < t.right; ++x) prompt += gdi::ColorOf(v.Row(y)[x]) == 128u;
    EXPECT_GT(prompt, 5);
  }
  QTest::mouseMove(&fld, QPoint(t3.left + 3, 200));
  EXPECT_EQ(fld.nOver(), 0);
}

// Every tab carries the paint picture: each selected in turn shows beside its left corner what
// tab 1 shows there, the picture over the selected tab's face, where a tab without one shows
// the face alone.
TEST_F(FolderTest, EveryTabCarriesThePaintPicture) {
  Open();
  tk::TFolderEx& fld = *f_->oFld;
  const auto picture_area = [&fld](int n) {
    fld.SetOption(n);
    fld.TabRow().PaintNow();
    const tk::Rect t = fld.TabRect(n);
    return fld.TabRow().PaintImage().copy(t.left + 5, 0, 28, fld.nFolderHeight);
  };
  const QImage first = picture_area(1);
  int picture = 0;
  for (int y = 4; y < 26; ++y)
    for (int x = 2; x < first.width(); ++x) picture += first.pixel(x, y) != first.pixel(0, y);
  EXPECT_GT(picture, 100);
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(picture_area(n), first) << n;
}

// The folder's page-change action repaints the folder: a prompt colour changed without a paint
// shows once the action has run.
TEST_F(FolderTest, ThePageChangeActionRepaintsTheFolder) {
  Open();
  tk::TFolderEx& fld = *f_->oFld;
  QApplication::processEvents();
  const auto count = [&fld](gdi::COLORREF colour) {
    const QImage image = fld.TabRow().PaintImage();  // the last paint; grab() would paint anew
    int n = 0;
    for (int y = 0; y < fld.nFolderHeight; ++y)
      for (int x = 0; x < image.width(); ++x) n += tk::QColorOf(colour).rgb() == image.pixel(x, y);
    return n;
  };
  ASSERT_GT(count(128), 10);
  fld.bClrText = [](tk::TFolderEx&, int) { return gdi::COLORREF{0x00FF00}; };
  fld.bAction(2, 1, fld);
  QApplication::processEvents();
  EXPECT_GT(count(0x00FF00), 10);
  EXPECT_EQ(count(128), 0);
}

// Closed without a save, the file stays as it was, and the next opening shows the changed
// design: page 2's circle in its snippet and its background.
TEST_F(FolderTest, ClosingWithoutSavingLeavesTheChangesInTheWorkingStateOnly) {
  Open();
  const std::string bytes = FileBytes();
  state_.nGradCol1 = 65280;
  state_.nGradCol2 = 255;
  QTest::mouseClick(f_->design[2][1], Qt::LeftButton);  // " &l) 2. Circle"
  QTest::mouseClick(f_->exit, Qt::LeftButton);
  EXPECT_FALSE(f_->oDlg->lActive());
  EXPECT_EQ(state_.pages[1].nGrad, 3);
  EXPECT_EQ(FileBytes(), bytes);

  f_ = wb::BuildFolderTest(nullptr, Args());
  wb::RunFolderTest(*f_, false);
  QApplication::processEvents();
  ASSERT_TRUE(f_->oDlg->isVisible());
  EXPECT_EQ(On<tk::TMultiGet>(2)->cText(), "oBrush:hBrush = CircleGradient( 0, aRect , 65280, 255, 0, 0, 1 )");
  QTest::mouseClick(&f_->oFld->TabRow(), Qt::LeftButton, {}, QPoint(f_->oFld->TabRect(2).left + 3, 10));
  ASSERT_EQ(f_->oFld->nOption(), 2);
  Page(2).PaintNow();
  const tk::Rect folder = tk::GETCLIENTRECT(*f_->oFld);
  EXPECT_EQ(gdi::ColorOf(gdi::GetBitmapPixels(Page(2).PaintBitmap()).Row(folder.bottom / 2)[folder.right / 2]), 65280u);
  EXPECT_EQ(FileBytes(), bytes);
}

// " S&ave " writes the working state into the project the table stands on: the page designs
// and the rest of the 64 values, the name and the start mark untouched.
TEST_F(FolderTest, SaveWritesTheWorkingStateIntoTheCurrentRecord) {
  Open({{"A", true}, {"B"}});
  state_.nGradCol1 = 65280;
  state_.nGradCol2 = 4242;
  state_.nCircleT = -20;
  state_.nCircleL = 30;
  QTest::mouseClick(f_->design[2][3], Qt::LeftButton);  // " &n) 4. Circle"
  state_.nResRGB = 777;
  const std::string other = RecordBytes(2);
  QTest::mouseClick(f_->save, Qt::LeftButton);
  EXPECT_TRUE(boxes().Shown().empty());
  const std::vector<std::pair<const char*, std::string>> fields = {
      {"N4_GRAD", "3"},          {"N4_GRADC1", "   65280"}, {"N4_GRADC2", "    4242"},
      {"N4_CIRCLET", " -20"},    {"N4_CIRCLEL", "  30"},    {"NRESRGB", "     777"},
      {"N1_GRAD", "2"},          {"CPROJECT", "A" + std::string(49, ' ')}, {"LSELECTED", "T"},
  };
  for (const auto& [name, bytes] : fields) EXPECT_EQ(FieldBytes(1, name), bytes) << name;
  EXPECT_EQ(RecordBytes(2), other);
  EXPECT_TRUE(f_->oDlg->lActive());
}

// The window's background is "Marble.bmp" repeated from its top-left corner; without the
// picture the alert says so, the window keeps its own face and the pages still get theirs.
TEST_F(FolderTest, TheWindowIsTiledWithMarbleAndAMissingMarbleIsTold) {
  const rt::StatusOr<gdi::HBITMAP> marble = gdi::LoadBmpFile(sys_ + "Marble.bmp");
  ASSERT_NE(marble.value_or(0), 0u);
  Open();
  EXPECT_TRUE(boxes().Shown().empty());
  f_->oDlg->PaintNow();
  const gdi::PixelView tile = gdi::GetBitmapPixels(marble.value_or(0));
  const gdi::PixelView window = gdi::GetBitmapPixels(f_->oDlg->PaintBitmap());
  // Where no control stands: left of the folder, above it, and between it and the buttons.
  std::vector<QPoint> free;
  for (int y = 0; y < window.height; y += 7) free.push_back({3 + y % 15, y});
  for (int x = 0; x < window.width; x += 11) free.push_back({x, 2 + x % 7});
  for (int x = 20; x < 620; x += 13) free.push_back({x, 432 + x % 7});
  for (const QPoint p : free)
    ASSERT_EQ(window.Row(p.y())[p.x()] & 0xFFFFFF, tile.Row(p.y() % tile.height)[p.x() % tile.width] & 0xFFFFFF)
        << p.x() << "," << p.y();
  gdi::DeleteObject(marble.value_or(0));
  f_->exit->Click();
  f_.reset();

  std::filesystem::remove(dir_ / "SYSTEM" / "Marble.bmp");
  FreshBoxes();
  f_ = wb::BuildFolderTest(nullptr, Args());
  wb::RunFolderTest(*f_, false);
  QApplication::processEvents();
  ASSERT_EQ(boxes().Shown().size(), 1u);
  EXPECT_EQ(boxes().Shown()[0].kind, tk::BoxKind::Alert);
  EXPECT_EQ(boxes().Shown()[0].text, "File : Marble.bmp\r\ndoes not exist\r\nto create brush !");
  EXPECT_EQ(boxes().Shown()[0].title, "ATTENTION");
  EXPECT_EQ(f_->oDlg->oBrush(), nullptr);
  EXPECT_TRUE(f_->oDlg->isVisible());
  EXPECT_EQ(f_->oFld->nOption(), 1);
  for (int k = 1; k <= 5; ++k) EXPECT_NE(Page(k).oBrush(), nullptr) << k;
}

QRect Place(const tk::TControl& c) { return QRect(c.nLeft(), c.nTop(), c.nWidth(), c.nHeight()); }

// Every page's controls in their places (layout units shown as two pixels), with their
// prompts, fonts, colours and start values.
TEST_F(FolderTest, EveryPageCarriesItsControlsInTheirPlacesFontsAndStartValues) {
  Open();
  EXPECT_EQ(f_->oDlg->ClientRect(), (tk::Rect{0, 0, 600, 820}));
  EXPECT_EQ(Place(*f_->oFld), QRect(20, 10, 780, 420));
  EXPECT_EQ(f_->oFld->aPrompts(), (std::vector<std::string>{"Page &1", "Page &2", "Page &3", "Page &4", "Page &5"}));
  EXPECT_EQ(f_->oFld->nFolderHeight, 30);
  EXPECT_EQ(f_->oFld->nSeparator, 2);
  EXPECT_EQ(f_->oFld->nRound(), 5);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    auto* check = On<tk::TCheckBox>(k);
    EXPECT_EQ(Place(*check), QRect(260, 50, 100, 40));
    EXPECT_EQ(check->cCaption(), "&Checkbox");
    EXPECT_TRUE(check->lChecked());
    EXPECT_EQ(check->font(), font16_.qfont());
    EXPECT_TRUE(check->lTransparent);
    const char* items[] = {"&One", "&Two", "T&hree"};
    for (int n = 0; n < 3; ++n) {
      auto* item = On<tk::TRadio>(k, n);
      EXPECT_EQ(Place(*item), QRect(120, 60 + 24 * n, 100, 24));
      EXPECT_EQ(item->cCaption(), items[n]);
      EXPECT_EQ(item->lChecked(), n == 0);
      EXPECT_EQ(item->font(), font16_.qfont());
      EXPECT_TRUE(item->lTransparent);
    }
    auto* combo = On<tk::TComboBox>(k);
    EXPECT_EQ(QPoint(combo->nLeft(), combo->nTop()), QPoint(130, 160));
    EXPECT_EQ(combo->nWidth(), 100);
    EXPECT_EQ(combo->nDropHeight(), 120);
    EXPECT_EQ(combo->aItems(), (std::vector<std::string>{"  Line 1", "  Line 2", "  Line 3"}));
    EXPECT_EQ(combo->currentText().toStdString(), "  Line 1");
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(combo->HasPicture(n)) << n;
    EXPECT_EQ(combo->font(), font12_.qfont());
    EXPECT_FALSE(combo->lTransparent);
    auto* say = On<tk::TSay>(k);
    EXPECT_EQ(Place(*say), QRect(130, 260, 190, 24));
    EXPECT_EQ(say->cText(), "Transparent Text-test");
    EXPECT_EQ(say->font(), font16_.qfont());
    EXPECT_TRUE(say->lTransparent);
    auto* logo = On<tk::TImage>(k);
    EXPECT_EQ(Place(*logo), QRect(360, 40, 400, 400));
    EXPECT_FALSE(logo->lTransparent);
    auto* field = On<tk::TMultiGet>(k);
    EXPECT_EQ(Place(*field), QRect(10, 314, 640, 56));
    EXPECT_EQ(field->font(), font14_.qfont());
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_FALSE(field->lTransparent);
    tk::TBtnBmp* show = f_->show[k - 1];
    EXPECT_EQ(show->parentWidget(), &Page(k));
    EXPECT_EQ(Place(*show), QRect(664, 312, 100, 64));
    EXPECT_EQ(show->cToolTip().cText, "Show function");
    EXPECT_EQ(show->cToolTip().cTitle, "FUNCTION");
    EXPECT_EQ(show->bClrGrad(false)[0].from, 11513775);
    EXPECT_EQ(show->bClrGrad(true)[0].from, 16761992);
  }
}

// The label stands on the page's background without a box of its own; the combo box and the
// snippet field keep their white.
TEST_F(FolderTest, TheLabelShowsThePageBeneathWhileComboAndFieldStayWhite) {
  Open({{"A", true, {{"N1_GRAD", dbf::Value(rt::Num(1, 0))}, {"N1_GRADC1", dbf::Value(rt::Num(65280, 0))}}}});
  auto* say = On<tk::TSay>(1);
  say->PaintNow();
  const QImage label = say->PaintImage();
  EXPECT_EQ(QColor(label.pixel(label.width() - 2, 1)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(label.pixel(1, label.height() - 2)), QColor(0, 255, 0));
  auto* combo = On<tk::TComboBox>(1);
  const QImage box = combo->grab().toImage();
  // The style shades the closed box from 255 down to 250; none of the page's green shows.
  const QRgb inside = box.pixel(box.width() * 7 / 10, box.height() / 2);  // between text and arrow
  EXPECT_GE(qRed(inside), 250);
  EXPECT_EQ(qRed(inside), qGreen(inside));
  EXPECT_EQ(qGreen(inside), qBlue(inside));
  auto* field = On<tk::TMultiGet>(1);
  const QImage text = field->viewport()->grab().toImage();
  EXPECT_EQ(QColor(text.pixel(text.width() - 3, text.height() - 3)), QColor(255, 255, 255));
}

// The keyboard order of a page: its show-function button, the check box, the radio menu (one
// stop, at its chosen item), the combo box and the snippet field; then the window's design
// buttons. The label and the picture are no stops.
TEST_F(FolderTest, TheTabKeyRunsThroughAPageInItsOrderAndOnToTheDesignButtons) {
  Open();
  QApplication::setActiveWindow(f_->oDlg.get());
  f_->oFld->SetOption(2);
  On<tk::TRadio>(2, 1)->Click();
  const std::vector<QWidget*> expected{On<tk::TCheckBox>(2), On<tk::TRadio>(2, 1), On<tk::TComboBox>(2),
                                       On<tk::TMultiGet>(2), f_->design[0][0], f_->design[0][1]};
  f_->show[1]->setFocus();
  ASSERT_TRUE(f_->show[1]->hasFocus());
  std::vector<QWidget*> stops;
  for (std::size_t n = 0; n < expected.size(); ++n) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(stops, expected);
}

TEST_F(FolderTest, TheStepSaveAndExitButtonsStandInTheirPlacesWithTheirLooks) {
  Open();
  const ft_test::ButtonCase cases[] = {
      {f_->prev, {630, 440, 40, 68}, "", "SKIP\r\nprevious", "SKIP", 11513775},
      {f_->next, {676, 440, 40, 68}, "", "SKIP\r\nnext", "SKIP", 11513775},
      {f_->save, {720, 440, 80, 68}, " S&ave ", "Save\r\nProject", "SAVE", 6711039},
      {f_->exit, {630, 512, 170, 68}, " E&xit\r\n Folder", "Exit\r\nSettings", "EXIT", 6711039},
  };
  for (const ft_test::ButtonCase& c : cases) ft_test::ExpectButton(c);
  EXPECT_EQ(f_->save->font(), font12_.qfont());
  EXPECT_EQ(f_->exit->font(), font12_.qfont());
}

}  // namespace
