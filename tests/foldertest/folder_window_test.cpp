// The folder test window driven headless: its title, the demonstration controls' beeps, the
// design buttons, the project steps, the snippet fields and windows, and the tab looks.
#include <filesystem>

#include <QPlainTextEdit>
#include <QTimer>

#include "platform/toolkit/boxes.h"
#include "platform/toolkit/qt/check_box.h"
#include "platform/toolkit/qt/combo_box.h"
#include "platform/toolkit/qt/get.h"
#include "platform/toolkit/qt/image.h"
#include "platform/toolkit/qt/rad_menu.h"
#include "tests/foldertest/button_case.h"
#include "tests/foldertest/folder_fixture.h"

namespace {

using ft_test::FolderTest;
using ft_test::Row;

const std::string kTitle = project::kWorkbenchTitle;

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
    EXPECT_EQ(On<tk::TMultiGet>(k)->cText(), ft::PageSnippet(state_.pages[k - 1], k).value_or(""));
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

TEST_F(FolderTest, DesignButtonsCarryTheirPromptsLooksAndTooltips) {
  Open();
  EXPECT_EQ(f_->design[0][0]->cCaption(), " &a )1. Color");
  EXPECT_EQ(f_->design[0][1]->cCaption(), " &b) 2. Color");
  EXPECT_EQ(f_->design[2][4]->cCaption(), " &o) 5. Circle");
  EXPECT_EQ(f_->design[3][2]->cCaption(), " &r) 3. Diag.");
  EXPECT_EQ(f_->design[0][2]->cToolTip().cText, "Define\r\n3. Color");
  EXPECT_EQ(f_->design[3][4]->cToolTip().cText, "Define\r\n5. Gradient");
  EXPECT_EQ(f_->design[3][4]->cToolTip().cTitle, "SELECT");
  struct Look {
    int row, idle, hover;
  };
  for (const Look& l : {Look{0, 3067734, 3145727}, Look{1, 11513775, 16761992}, Look{2, 16744448, 255},
                        Look{3, 12615808, 65408}}) {
    const render::Grad idle = f_->design[l.row][0]->bClrGrad(false);
    const render::Grad over = f_->design[l.row][0]->bClrGrad(true);
    EXPECT_EQ(idle[0].from, l.idle);
    EXPECT_EQ(over[0].from, l.hover);
    EXPECT_EQ(over[1].to, l.hover);
  }
  EXPECT_EQ(f_->design[2][0]->nTop(), 512);
  EXPECT_EQ(f_->design[0][4]->nLeft(), 508);
  EXPECT_EQ(f_->exit->cCaption(), " E&xit\r\n Folder");
  EXPECT_EQ(f_->save->cCaption(), " S&ave ");
  EXPECT_EQ(f_->show[2]->cCaption(), " &Show \r\n function");
}

TEST_F(FolderTest, StepsWrapRoundBothEndsWithTwoBlanksBeforeTheArrow) {
  Open({{"A", true, {{"N1_GRAD", dbf::Value(rt::Num(1, 0))}, {"N1_GRADC1", dbf::Value(rt::Num(65280, 0))}}},
        {"B"},
        {"C", false, {{"N1_GRAD", dbf::Value(rt::Num(1, 0))}, {"N1_GRADC1", dbf::Value(rt::Num(4242, 0))}}}});
  f_->oFld->SetOption(3);
  struct Step {
    tk::TBtnBmp* button;
    const char* name;
  };
  const Step steps[] = {{f_->prev, "C"}, {f_->next, "A"}, {f_->next, "B"}, {f_->next, "C"}, {f_->next, "A"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.button->Click();
    EXPECT_EQ(f_->oDlg->cTitle(), kTitle + "  => " + s.name);
    EXPECT_EQ(f_->oFld->nOption(), 1);
  }
  f_->prev->Click();  // C again: its snippet and background
  EXPECT_EQ(On<tk::TMultiGet>(1)->cText(), "DEFINE BRUSH oBrush COLOR 4242");
  Page(1).PaintNow();
  EXPECT_EQ(gdi::ColorOf(gdi::GetBitmapPixels(Page(1).PaintBitmap()).Row(5)[5]), 4242u);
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
TEST_F(FolderTest, MissingItemButtonAndTabPicturesAreLeftOutSilently) {
  for (const char* file : {"Alert.Bmp", "Paint.Bmp", "Select.Bmp", "Exit.Bmp"})
    std::filesystem::remove(dir_ / "SYSTEM" / file);
  Open();
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(On<tk::TComboBox>(1)->HasPicture(n)) << n;
  f_->oFld->PaintNow();
  f_->design[0][0]->PaintNow();
  f_->show[0]->PaintNow();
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

TEST_F(FolderTest, SnippetWindowsOpenInTheirTemplatesAndNotForAnUnknownMode) {
  Open();
  state_.pages[0].nGrad = 1;
  auto small = ft::ShowRgbDialog(*f_->oFld, 1, f_->data);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->oDlg3->cTitle(), "Color-function");
  EXPECT_EQ(small->oDlg3->height(), tk::DialogClientRect(*ft_test::WorkbenchRc().Dialog("SHOWRGB2")).height);
  auto* text = small->oDlg3->Control<tk::TMultiGet>(110);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->cText(), small->text);
  EXPECT_EQ(small->oDlg3->Control<tk::TBtnBmp>(70)->cCaption(), "&Exit ");
  // An edit there stays in the window's own copy.
  text->setPlainText("edited");
  EXPECT_EQ(small->text, "edited");
  EXPECT_NE(state_.cPageGradArr[0], "edited");

  state_.pages[0].nGrad = 5;
  EXPECT_EQ(ft::ShowRgbDialog(*f_->oFld, 1, f_->data), nullptr);
  // The button on such a page opens nothing: it returns at once.
  bool opened = false;
  QTimer::singleShot(0, [&] {
    if (auto* modal = QApplication::activeModalWidget()) opened = true, modal->close();
  });
  f_->show[0]->Click();
  QApplication::processEvents();
  EXPECT_FALSE(opened);
}

TEST_F(FolderTest, ShowButtonOpensThePagesWindowModally) {
  Open();
  state_.pages[2].nGrad = 3;
  std::string title;
  QTimer::singleShot(0, [&] {
    if (auto* modal = dynamic_cast<tk::TDialog*>(QApplication::activeModalWidget())) {
      title = modal->cTitle();
      modal->End();
    }
  });
  f_->show[2]->Click();
  EXPECT_EQ(title, "CIRCLE-Gradient-function");
}

// The tab looks: the prompt in 128 whatever the state, the picture at 255 on the selected and
// the hovered tab and at 50 elsewhere, and the face from the band array of the tab's state.
TEST_F(FolderTest, TabsShowTheirStatesLooksThePromptColourAndThePicturesAlpha) {
  Open();
  QApplication::setActiveWindow(f_->oDlg.get());
  tk::TFolderEx& fld = *f_->oFld;
  const tk::Rect t3 = fld.TabRect(3);
  QTest::mouseMove(&fld, QPoint(t3.left + 3, 15));
  ASSERT_EQ(fld.nOver(), 3);
  fld.PaintNow();
  const gdi::PixelView v = gdi::GetBitmapPixels(fld.PaintBitmap());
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
  QTest::mouseMove(&fld, QPoint(fld.TabRect(1).left + 3, 15));
  fld.PaintNow();
  EXPECT_GE(rgb(1, 6)[0], 200);
  EXPECT_LE(rgb(1, 6)[0], 240);
  EXPECT_EQ(rgb(1, 6)[0], rgb(1, 6)[1]);

  QTest::mouseMove(&fld, QPoint(t3.left + 3, 15));
  fld.PaintNow();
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

TEST_F(FolderTest, ClosingWithoutSavingLeavesTheChangesInTheWorkingStateOnly) {
  Open();
  const std::string bytes = FileBytes();
  f_->design[2][1]->Click();
  f_->exit->Click();
  EXPECT_FALSE(f_->oDlg->lActive());
  EXPECT_EQ(state_.pages[1].nGrad, 3);
  EXPECT_EQ(FileBytes(), bytes);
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
