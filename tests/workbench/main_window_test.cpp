// The real main window: start-up, stepping through projects, the pickers, the swatches and
// lists, saving and closing.
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "platform/gdi/gdi.h"
#include "platform/toolkit/qt/xbrowse.h"
#include "tests/toolkit/grid_user.h"
#include "tests/controlpaint/bad_pictures.h"
#include "tests/workbench/workbench_fixture.h"
#include "workbench/caption.h"
#include "colours/colour.h"
#include "colours/pickers.h"

namespace {

using wb_test::Row;
using wb_test::WorkbenchTest;

constexpr const char* kTitle = "Tintara => Release 3.2   /   19.08.2014  => ";

TEST_F(WorkbenchTest, OpensAtFiveFiveWithTheProjectsTitle) {
  Start({{"Beta"}, {"Alpha", true, {{"NVALRGB", 65280}}}});
  EXPECT_EQ(w_.oDlg->cTitle(), std::string(kTitle) + "Alpha");
  EXPECT_EQ(w_.oDlg->nTop(), 5);
  EXPECT_EQ(w_.oDlg->nLeft(), 5);
  EXPECT_EQ(w_.oValRGB->cText(), "65280");
  // The marble tiles the background, and nothing was missing.
  ASSERT_NE(w_.oDlg->oBrush(), nullptr);
  EXPECT_NE(w_.oDlg->oBrush()->hBrush(), 0u);
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(WorkbenchTest, MissingTableIsCreatedOnYesAndEndsTheProgramOnNo) {
  boxes().Answer(false);
  EXPECT_EQ(wb::StartUp(w_, app_).code(), rt::Code::kProgramEnd);
  ASSERT_FALSE(boxes().Shown().empty());
  EXPECT_EQ(boxes().Shown().back().text, "Pixwell closed !!!");
  EXPECT_FALSE(std::filesystem::exists(file_));

  FreshBoxes();
  boxes().Answer(true);
  EXPECT_TRUE(wb::StartUp(w_, app_));
  wb::RunMainWindow(w_, false);
  EXPECT_EQ(w_.oDlg->cTitle(), std::string(kTitle) + "Test");
  EXPECT_EQ(w_.oWordRGB->cText(), "CLR_HRED       ");  // the field's full width
}

TEST_F(WorkbenchTest, PreviousAndNextWrapAround) {
  Start({{"Gamma", false, {{"NVALRGB", 3}}}, {"alpha", true, {{"NVALRGB", 1}}}, {"Beta", false, {{"NVALRGB", 2}}}});
  struct Step {
    int button;
    const char* name;
    const char* value;
  };
  const Step steps[] = {{501, "Gamma", "3"}, {502, "alpha", "1"}, {502, "Beta", "2"},
                        {502, "Gamma", "3"}, {502, "alpha", "1"}};
  for (const Step& s : steps) {
    Press(s.button);
    EXPECT_EQ(w_.oDlg->cTitle(), std::string(kTitle) + s.name);
    EXPECT_EQ(w_.oValRGB->cText(), s.value) << s.name;
  }
}

TEST_F(WorkbenchTest, ChartClickMakesThePixelCurrentAndSaveStoresIt) {
  Start();
  const std::optional<int> expected = colours::ChartPixel(sys_, 40, 30);
  ASSERT_TRUE(expected) << "the build draws Colors.bmp";
  ClickAt(w_.oChart, 40, 30);
  EXPECT_EQ(state_.nValRGB, *expected);
  EXPECT_EQ(state_.nBrightRGB, colours::Brightness(*expected));
  EXPECT_EQ(w_.oBrightRGB->cText(), std::to_string(colours::Brightness(*expected)));
  EXPECT_EQ(state_.cWordRGB, "");
  // What the fields show, an edit included, is what "&Save " stores.
  w_.oWordRGB->setFocus();
  QTest::keyClicks(w_.oWordRGB, "typed");
  Press(60);
  db_.Select("SET");
  EXPECT_EQ(db_.FieldGet("NBRIGHTRGB").num().value(), colours::Brightness(*expected));
  EXPECT_EQ(db_.FieldGet("NVALRGB").num().value(), *expected);
  EXPECT_EQ(db_.FieldGet("CWORDRGB").text().substr(0, 5), "typed");
}

TEST_F(WorkbenchTest, SaveThatTheTableRefusesSaysSo) {
  Start();
  w_.oWordRGB->setFocus();
  w_.oWordRGB->selectAll();
  // A character the table's code page does not hold, typed.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u4e2d"));
  QApplication::sendEvent(w_.oWordRGB, &key);
  ASSERT_EQ(state_.cWordRGB, "\u4e2d");
  Press(60);
  ASSERT_EQ(boxes().Shown().size(), 1u);
  EXPECT_EQ(boxes().Shown()[0].kind, tk::BoxKind::Alert);
  EXPECT_EQ(boxes().Shown()[0].text.rfind("Files are not saved !!!\r\n", 0), 0u);
  db_.Select("SET");
  EXPECT_EQ(db_.FieldGet("CWORDRGB").text(), "CLR_HRED       ");
}

TEST_F(WorkbenchTest, ChartClickOutsideThePictureChangesNothing) {
  Start();
  std::filesystem::remove(dir_ / "SYSTEM" / "Colors.bmp");
  const int before = state_.nValRGB;
  ClickAt(w_.oChart, 3, 3);
  EXPECT_EQ(state_.nValRGB, before);
  EXPECT_EQ(w_.oValRGB->cText(), std::to_string(before));
}

TEST_F(WorkbenchTest, BarClickChangesOnlyTheShadeUntilUseBright) {
  Start();
  wb::RGB_UPD1(w_, 255);
  ClickAt(w_.oBrightGrd, 60, 10);
  // The shade is the snapshot's pixel at the click, counted from the bar's outer corner.
  const rt::StatusOr<gdi::HBITMAP> shot = gdi::LoadBmpFile(sys_ + "RGB.bmp");
  ASSERT_TRUE(shot.value_or(0));
  const int shade = static_cast<int>(gdi::ColorOf(gdi::GetBitmapPixels(shot.value_or(0)).Row(60)[10]) & 0xFFFFFF);
  gdi::DeleteObject(shot.value_or(0));
  EXPECT_EQ(state_.nResBright, shade);
  EXPECT_NE(shade, 255);
  EXPECT_EQ(state_.nValRGB, 255);
  EXPECT_EQ(state_.nBrightGrd, 255);
  EXPECT_EQ(state_.nResDark, 255);
  EXPECT_EQ(state_.cTextRGB, "nRGB( 255, 0, 0 )");
  Press(984);
  EXPECT_EQ(state_.nValRGB, shade);
  EXPECT_EQ(state_.nResBright, shade);
  EXPECT_EQ(w_.oValRGB->cText(), std::to_string(shade));
}

TEST_F(WorkbenchTest, BarPickReadsTheImageItWroteEvenWhenTheFileCannotBeReplaced) {
  Start();
  wb::RGB_UPD1(w_, 65280);
  // A folder in the snapshot's place: the rename fails, as when another copy holds the name.
  std::filesystem::create_directories(dir_ / "SYSTEM" / "RGB.bmp" / "busy");
  w_.oDarkGrd->PaintNow();
  const gdi::HBITMAP shot = w_.oDarkGrd->Snapshot();
  const int expected = static_cast<int>(gdi::ColorOf(gdi::GetBitmapPixels(shot).Row(80)[12]) & 0xFFFFFF);
  gdi::DeleteObject(shot);
  ClickAt(w_.oDarkGrd, 80, 12);
  EXPECT_EQ(state_.nResDark, expected);
  EXPECT_NE(expected, 65280);
  EXPECT_EQ(state_.nResBright, 65280);
  // No temporary file is left behind.
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "SYSTEM"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(WorkbenchTest, SwatchesAndListsSetColourAndName) {
  Start();
  struct Case {
    int swatch;
    int colour;
  };
  for (const Case c : {Case{217, 64}, Case{233, 64}, Case{239, 4194368}, Case{247, 4194368}, Case{248, 16777215}}) {
    Press(c.swatch);
    EXPECT_EQ(state_.nValRGB, c.colour) << c.swatch;
    EXPECT_EQ(state_.cWordRGB, "");
  }
  // A swatch shows its colour idle and the hover look while pointed at.
  auto* swatch = Ctl<tk::TBtnBmp>(217);
  EXPECT_EQ(swatch->CurrentGrad()[0].from, 64);
  EXPECT_EQ(swatch->CurrentGrad()[0].to, 64);
  EXPECT_FALSE(swatch->l2007());
  const render::Grad hover = swatch->bClrGrad(true);
  EXPECT_EQ(hover[0].from, wb::kHoverColour);
  EXPECT_EQ(hover[0].to, colours::kWhite);
}

TEST_F(WorkbenchTest, ProjectButtonOpensTheProjectDialogThenUpdatesTheWindow) {
  Start();
  state_.nValRGB = 1;  // changed, not saved
  std::string seen;
  QTimer::singleShot(0, [&] {
    auto* dlg = dynamic_cast<tk::TDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    seen = dlg->cTitle();
    for (tk::TControl* c : dlg->aControls())
      if (auto* b = dynamic_cast<tk::TBtnBmp*>(c); b && b->cCaption() == " &Exit    ") b->Click();
  });
  Press(505);
  EXPECT_EQ(seen, "PROJECT - selection");
  EXPECT_EQ(state_.nValRGB, db_.FieldGet("NVALRGB").num().value());  // read again
  EXPECT_EQ(w_.oValRGB->cText(), std::to_string(state_.nValRGB));     // and shown
  EXPECT_EQ(w_.oDlg->cTitle(), std::string(wb::kWorkbenchTitle) + "  => Test");
}

// The folder test steps to the next project; once it is closed the main window names that
// project and shows its values, so that its save goes where it shows.
TEST_F(WorkbenchTest, AfterTheFolderTestTheWindowShowsTheProjectTheTableStandsOn) {
  Start({{"A", true}, {"B", false, {{"NVALRGB", dbf::Value(rt::Num(4242, 0))}}}});
  std::string folder_title;
  QTimer::singleShot(0, [&] {
    auto* folder = dynamic_cast<tk::TDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(folder, nullptr);
    folder_title = folder->cTitle();
    // Our controls carry no meta-object of their own: the cast tells them apart.
    for (QWidget* child : folder->findChildren<QWidget*>()) {
      auto* button = dynamic_cast<tk::TBtnBmp*>(child);
      if (button && button->cToolTip().cText == "SKIP\r\nnext") button->Click();
    }
    folder->End();
  });
  Press(500);
  EXPECT_EQ(folder_title, std::string(wb::kWorkbenchTitle) + " => A");
  EXPECT_EQ(w_.oDlg->cTitle(), std::string(wb::kWorkbenchTitle) + "  => B");
  EXPECT_EQ(w_.oValRGB->cText(), "4242");
}

TEST_F(WorkbenchTest, ListClickOnAnotherRowRunsTheUpdateTwiceWithThatRow) {
  Start();
  auto* light = Ctl<tk::TXBrowse>(530);
  std::vector<std::string> events;
  const auto change = light->bChange;
  const auto click = light->bLClicked;
  light->bChange = [&] { events.push_back("change " + std::to_string(light->KeyNo())); change(); };
  light->bLClicked = [&](int r, int c) { events.push_back("click " + std::to_string(light->KeyNo())); click(r, c); };
  const std::optional<tk::Rect> row5 = light->RowRect(5);  // CLR_HRED
  ASSERT_TRUE(row5);
  QTest::mouseClick(light, Qt::LeftButton, {}, QPoint(row5->left + 40 + light->nBorder(), row5->top + 3 + light->nBorder()));
  EXPECT_EQ(events, (std::vector<std::string>{"change 5", "click 5"}));
  EXPECT_EQ(state_.nValRGB, 255);
  EXPECT_EQ(state_.cWordRGB, "CLR_HRED");
  EXPECT_EQ(w_.oWordRGB->cText(), "CLR_HRED");
  // The keyboard makes the next row current at once.
  light->setFocus();
  QTest::keyClick(light, Qt::Key_Down);
  EXPECT_EQ(state_.cWordRGB, "CLR_HMAGENTA");
  EXPECT_EQ(state_.nValRGB, 16711935);
}

// A screen reader reads each named list as a table named by its group header, its cells by
// their names, and the row the keys move to as the current one.
TEST_F(WorkbenchTest, TheNamedListsReadAsTables) {
  Start();
  struct Case {
    int grid;
    const char* name;
    int rows;
    const char* second;
  };
  for (const Case& c : {Case{520, "DARK", 7, "CLR_BLUE"}, Case{530, "LIGHT", 8, "CLR_HBLUE"},
                        Case{510, "METRO", 20, "METRO_GREEN"}}) {
    auto* grid = Ctl<tk::TXBrowse>(c.grid);
    const grid_test::ReadAloud read = grid_test::Read(grid);
    EXPECT_EQ(read.role, QAccessible::Table) << c.name;
    EXPECT_EQ(read.name, c.name);
    EXPECT_EQ(read.headers, (std::vector<std::string>{"Col", "Value"})) << c.name;
    EXPECT_EQ(read.rows, c.rows) << c.name;
    EXPECT_EQ(read.current, std::make_pair(1, 1)) << c.name;
    EXPECT_EQ(grid_test::CellName(grid, 2, 2), c.second);
    EXPECT_TRUE(grid->focusPolicy() & Qt::TabFocus) << c.name;
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid_test::Read(grid).current, std::make_pair(2, 1)) << c.name;
    EXPECT_EQ(grid_test::Read(grid).selected, (std::vector<std::pair<int, int>>{{2, 1}})) << c.name;
  }
}

TEST_F(WorkbenchTest, BrightnessDecidesTheTextColour) {
  Start();
  struct Case {
    int grid, row;
    const char* name;
    int brightness;
    gdi::COLORREF text;
  };
  const Case cases[] = {{530, 1, "CLR_GRAY", 127, 0}, {510, 5, "METRO_CYAN", 128, 255},
                        {530, 8, "CLR_WHITE", 255, 255}, {520, 1, "CLR_BLACK", 0, 0},
                        {510, 16, "METRO_BROWN", 96, 0}};
  for (const Case& c : cases) {
    auto* grid = Ctl<tk::TXBrowse>(c.grid);
    grid->GoTo(c.row);
    if (grid->KeyNo() == c.row && state_.cWordRGB != c.name) grid->bLClicked(0, 0);
    EXPECT_EQ(state_.cWordRGB, c.name);
    EXPECT_EQ(state_.nBrightRGB, c.brightness) << c.name;
    EXPECT_EQ(w_.oBrightRGB->cText(), std::to_string(c.brightness));
    EXPECT_EQ(w_.oBrightRGB->nClrText(), c.text) << c.name;
    EXPECT_EQ(w_.oBrightRGB->nClrPane(), 16777215u);
  }
}

TEST_F(WorkbenchTest, FieldsTakeTheirWidths) {
  Start();
  EXPECT_EQ(w_.oValRGB->cPicture(), "99999999");
  EXPECT_EQ(w_.oBrightRGB->cPicture(), "999");
  w_.oBrightRGB->setFocus();
  w_.oBrightRGB->selectAll();
  QTest::keyClicks(w_.oBrightRGB, "12345");
  EXPECT_EQ(state_.nBrightRGB, 123);
  w_.oValRGB->setFocus();
  w_.oValRGB->selectAll();
  QTest::keyClicks(w_.oValRGB, "1234567890");
  EXPECT_EQ(state_.nValRGB, 12345678);
}

TEST_F(WorkbenchTest, ExitClosesTheWindowAndShutDownTheTableOnce) {
  Start();
  db_.Select("SET");
  Press(70);
  EXPECT_FALSE(w_.oDlg->lActive());
  // A dialog may have left another work area current; shut-down closes "SET" all the same.
  wb::ShutDown(w_);
  EXPECT_FALSE(db_.Select("SET"));
  EXPECT_TRUE(w_.oFont10->lEnded());
  EXPECT_TRUE(w_.oFont16->lEnded());
  EXPECT_TRUE(boxes().Shown().empty());
  dbf::Engine other;
  EXPECT_TRUE(other.Use(app_ + "PROJECT.DBF", "X", dbf::Share::kExclusive).ok());
}

TEST_F(WorkbenchTest, MissingChartIsReportedOnceAfterThePaint) {
  std::filesystem::remove(dir_ / "SYSTEM" / "Colors.bmp");
  Start();
  for (int i = 0; i < 3; ++i) {
    w_.oChart->PaintNow();
    QApplication::processEvents();
  }
  int alerts = 0;
  for (const tk::BoxRecord& box : boxes().Shown()) {
    if (box.kind == tk::BoxKind::Alert) {
      ++alerts;
      EXPECT_EQ(box.text, "File : Colors.bmp\r\ndoes not exist\r\nto show Image !");
      EXPECT_EQ(box.title, "ATTENTION");
    }
  }
  EXPECT_EQ(alerts, 1);
}

// A "Colors.bmp" that is there but no picture (a folder, a pipe, a damaged or huge file) is
// told once, as a missing one is, in its words; the window works on and a click on the chart
// picks nothing.
class UnreadableChart : public WorkbenchTest, public ::testing::WithParamInterface<controlpaint_test::BadPicture> {};

TEST_P(UnreadableChart, IsReportedOnceForWhatItIsAndTheWindowWorksOn) {
  const std::filesystem::path chart = dir_ / "SYSTEM" / "Colors.bmp";
  std::filesystem::remove(chart);
  GetParam().make(chart);
  Start();
  ASSERT_TRUE(w_.oDlg->isVisible());
  for (int i = 0; i < 3; ++i) {
    w_.oChart->PaintNow();
    QApplication::processEvents();
  }
  const int before = state_.nValRGB;
  ClickAt(w_.oChart, 40, 30);
  EXPECT_EQ(state_.nValRGB, before);
  std::vector<tk::BoxRecord> alerts;
  for (const tk::BoxRecord& box : boxes().Shown())
    if (box.kind == tk::BoxKind::Alert) alerts.push_back(box);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "File : Colors.bmp\r\n" + std::string(GetParam().words) + "\r\nto show Image !");
  EXPECT_EQ(alerts[0].title, "ATTENTION");
  Press(502);  // the next project: the window still answers
  EXPECT_EQ(w_.oDlg->cTitle(), std::string(kTitle) + "Test");
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableChart, ::testing::ValuesIn(controlpaint_test::BadPictures()),
                         [](const auto& info) { return controlpaint_test::TestName(info.param); });

}  // namespace

namespace {

using wb_test::WorkbenchTest;

// Every fixed text of the main window's own buttons and labels, and the buttons' looks.
TEST_F(WorkbenchTest, ButtonsAndLabelsCarryTheirTextsAndLooks) {
  Start();
  struct Case {
    int id;
    const char* prompt;
    int colour;
    const char* tip;
    const char* title;
  };
  const Case cases[] = {
      {984, " use &Bright RGB", 6711039, "use as\r\nnew color", "COLOR"},
      {985, " use &Dark RGB", 6711039, "use as\r\nnew color", "COLOR"},
      {500, " &Gradient - selection", 11513775, "Select gradient\r\nFoldertest", "FOLDERTEST"},
      {501, "", 11513775, "SKIP\r\nprevious", "SKIP"},
      {502, "", 11513775, "SKIP\r\nnext", "SKIP"},
      {505, " &Project - edit", 11513775, "Select\r\nfrom Project", "PROJECT"},
      {60, "&Save ", 6711039, "Save\r\nSettings", "SAVE"},
      {70, "&Exit ", 6711039, "Exit\r\nSettings", "EXIT"},
      {820, "&1.Grad.\r\ncolor", 11513775, "1.Gradient", "color"},
      {860, "&2.Grad.\r\ncolor", 11513775, "2.Gradient", "color"},
      {892, " &Circle  ", 11513775, "Create a\r\nCIRCLE-gradient", "CIRCLE"},
      {893, " &Diag.  ", 11513775, "Create a\r\nDIAGONAL-gradient", "DIAGONAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto* button = Ctl<tk::TBtnBmp>(c.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->cCaption(), c.prompt);
    EXPECT_TRUE(button->l2007());
    EXPECT_TRUE(button->lTransparent);
    EXPECT_EQ(button->nClrText, 0u);
    const tk::Tooltip tip = button->cToolTip();
    EXPECT_EQ(tip.cText, c.tip);
    EXPECT_EQ(tip.cTitle, c.title);
    EXPECT_EQ(tip.nIcon, tk::TipIcon::Info);
    EXPECT_EQ(tip.nClrText, 0u);
    EXPECT_EQ(tip.nClrBack, 14089979u);
    const render::Grad idle = button->bClrGrad(false);
    const render::Grad hover = button->bClrGrad(true);
    ASSERT_EQ(idle.size(), 2u);
    ASSERT_EQ(hover.size(), 2u);
    for (const auto& [look, c1] : {std::pair{idle, c.colour}, std::pair{hover, 16761992}}) {
      EXPECT_EQ(look[0].fraction, 0.5);
      EXPECT_EQ(look[0].from, c1);
      EXPECT_EQ(look[0].to, 16777215);
      EXPECT_EQ(look[1].fraction, 0.5);
      EXPECT_EQ(look[1].from, 16777215);
      EXPECT_EQ(look[1].to, c1);
    }
  }
  EXPECT_EQ(w_.oChart->cToolTip().cText, "Color");
  EXPECT_EQ(w_.oChart->cToolTip().cTitle, "");

  struct Label {
    int id;
    const char* text;
  };
  for (const Label& l : {Label{910, "Value :"}, Label{930, "RGB - Value :"}, Label{950, "Brightness :"},
                         Label{970, "> 127.5 = Light"}}) {
    auto* say = Ctl<tk::TSay>(l.id);
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->cText(), l.text);
    EXPECT_EQ(say->nClrText(), 255u);
    EXPECT_TRUE(say->lTransparent);
    EXPECT_EQ(say->font(), w_.oFont14->qfont()) << l.id;
  }
}

}  // namespace
