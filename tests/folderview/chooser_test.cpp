// The project chooser: its caption, tiles and main-window caption following the rows,
// " &Select    " and " &Exit    " leaving with the row's project shown whole, the rename and the
// right-click start mark that the next start of either program opens on.
#include <QTest>
#include <QTimer>

#include "platform/toolkit/qt/xbrowse.h"
#include "tests/tableaccess/box_text.h"
#include "tests/toolkit/grid_user.h"
#include "folderview_fixture.h"

namespace fv_test {
namespace {

using grid_test::Away;
using grid_test::OpenEditor;
using tableaccess_test::Describe;

class ChooserTest : public FolderViewTest {
 protected:
  // alpha, Beta, Gamma in tag order; the window opens on Beta.
  void SetUp() override {
    FolderViewTest::SetUp();
    Open({Solid("Gamma", 300), Solid("Beta", 200, true), Solid("alpha", 100)});
  }
  std::unique_ptr<fv::Chooser> Build() {
    std::unique_ptr<fv::Chooser> c = fv::BuildChooser(v_);
    fv::RunChooser(v_, *c, false);
    QApplication::processEvents();
    return c;
  }
  // Runs the chooser as its button does, doing `inside` once it is on the screen.
  void RunChooser(std::function<void(fv::Chooser&)> inside) {
    QTimer::singleShot(0, [this, inside] {
      auto* dlg = dynamic_cast<tk::TDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      ASSERT_EQ(dlg->objectName(), "oDlg2");
      // The chooser's objects, found as a user finds them.
      fv::Chooser found;
      found.data.oData = Child<tk::TXBrowse>(*dlg, "oData");
      for (auto* b : Children<tk::TBtnBmp>(*dlg)) {
        if (b->cCaption() == " &Select    ") found.oSelect = b;
        if (b->cCaption() == " &Exit    ") found.oExit = b;
      }
      inside(found);
    });
    v_.oLoad->Click();
  }
  static gdi::COLORREF Centre(tk::TTitle* tile) {
    tile->PaintNow();
    const QImage image = tile->PaintImage();
    return QColorRef(image.pixel(image.width() / 2, image.height() / 2));
  }
  // The names of the records, in record order, as another program reads them; only the marked
  // ones when `marked`.
  std::vector<std::string> Names(bool marked = false) {
    dbf::Engine reader;
    EXPECT_TRUE(reader.Use(file_, "R", dbf::Share::kShared).ok());
    std::vector<std::string> names;
    for (uint32_t n = 1; n <= reader.RecCount(); ++n) {
      (void)reader.Goto(n);
      if (!marked || reader.FieldGet("LSELECTED").logical()) names.push_back(project::ProjectName(reader));
    }
    return names;
  }
  std::vector<std::string> Marked() { return Names(true); }
};

TEST_F(ChooserTest, ItsCaptionStaysAndTheTilesAndMainCaptionFollowTheRows) {
  const std::unique_ptr<fv::Chooser> c = Build();
  EXPECT_EQ(c->oDlg2->cTitle(), "PROJECT - selection");
  EXPECT_EQ(c->oDlg2->parentWidget(), v_.oDlg1.get());
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Beta");
  const struct {
    int row;
    const char* name;
    int base;
  } rows[] = {{1, "alpha", 100}, {3, "Gamma", 300}, {2, "Beta", 200}};
  for (const auto& r : rows) {
    c->data.oData->GoTo(r.row);
    EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + r.name);
    EXPECT_EQ(c->oDlg2->cTitle(), "PROJECT - selection");
    for (int k = 1; k <= project::kPageCount; ++k)
      EXPECT_EQ(Centre(c->tiles[k - 1]), static_cast<gdi::COLORREF>(r.base + k)) << r.name << k;
  }
  // Its places: tiles in one row at top 125, 45 x 30; the browse at 10, 10.
  EXPECT_EQ(QRect(c->tiles[4]->x(), c->tiles[4]->y(), c->tiles[4]->width(), c->tiles[4]->height()),
            QRect(520, 250, 90, 60));
  EXPECT_EQ(QRect(c->data.oData->x(), c->data.oData->y(), c->data.oData->width(), c->data.oData->height()),
            QRect(20, 20, 660, 216));
  // 700 by 390 written into its template, which gives the client area; the rest in layout units.
  EXPECT_EQ(c->oDlg2->width(), 700);
  EXPECT_EQ(c->oDlg2->height(), 390);
  const struct {
    const QWidget* widget;
    QRect place;
  } places[] = {
      {c->tiles[0], QRect(80, 250, 90, 60)},           {c->tiles[1], QRect(190, 250, 90, 60)},
      {c->tiles[2], QRect(300, 250, 90, 60)},          {c->tiles[3], QRect(410, 250, 90, 60)},
      {c->data.oSeek, QRect(150, 340, 140, 24)},       {c->data.oSeekText, QRect(230, 330, 140, 24)},
      {c->oSelect, QRect(410, 330, 110, 44)},          {c->oExit, QRect(570, 330, 110, 44)},
  };
  for (const auto& p : places)
    EXPECT_EQ(QRect(p.widget->x(), p.widget->y(), p.widget->width(), p.widget->height()), p.place)
        << p.widget->objectName().toStdString();
  EXPECT_TRUE(boxes().Shown().empty());
}

// A screen reader reads the chooser's browse as the workbench's: a table, its headers, the
// names and the start mark, and the row the keys move to as the current one.
TEST_F(ChooserTest, ItsBrowseReadsAsATable) {
  const std::unique_ptr<fv::Chooser> c = Build();
  tk::TXBrowse* oData = c->data.oData;
  const grid_test::ReadAloud read = grid_test::Read(oData);
  EXPECT_EQ(read.role, QAccessible::Table);
  EXPECT_EQ(read.headers, (std::vector<std::string>{"P R O J E C T", "START", "Numeric", "RGB", "Word", "Bright"}));
  EXPECT_EQ(read.rows, 3);
  EXPECT_EQ(read.selected, grid_test::WholeRow(2, 6));
  EXPECT_EQ(grid_test::CellName(oData, 2, 1), "Beta");
  EXPECT_TRUE(grid_test::CellChecked(oData, 2, 2));
  oData->setFocus();
  QTest::keyClick(oData, Qt::Key_Down);
  EXPECT_EQ(grid_test::Read(oData).current, std::make_pair(3, 1));
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Gamma");
}

TEST_F(ChooserTest, SelectOnAnotherRowShowsThatProjectEverywhereOnPageOne) {
  v_.oFld->SetOption(4);
  RunChooser([](fv::Chooser& c) {
    c.data.oData->GoTo(3);
    c.oSelect->Click();
  });
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Gamma");
  EXPECT_EQ(v_.oFld->nOption(), 1);
  for (int k = 1; k <= project::kPageCount; ++k) {
    const int colour = 300 + k;
    EXPECT_EQ(SnippetField(k)->cText(), "DEFINE BRUSH oBrush COLOR " + std::to_string(colour));
    EXPECT_EQ(TileCentre(k), static_cast<gdi::COLORREF>(colour));
    EXPECT_EQ(PageBackground(k), static_cast<gdi::COLORREF>(colour));
  }
  // The main window's steps go on from there.
  v_.oNext->Click();
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "alpha");
}

TEST_F(ChooserTest, ExitLeavesTheSnippetsDescribingTheProjectTheBackgroundsShow) {
  RunChooser([](fv::Chooser& c) {
    c.data.oData->GoTo(1);
    c.oExit->Click();
  });
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "alpha");
  EXPECT_EQ(SnippetField(1)->cText(), "DEFINE BRUSH oBrush COLOR 101");
  EXPECT_EQ(PageBackground(1), 101u);
  EXPECT_EQ(TileCentre(1), 101u);
}

TEST_F(ChooserTest, ExitWithoutMovingReadsTheShownProjectAgain) {
  WriteElsewhere(2, "N1_GRADC1", 4242);  // Beta, saved by another program meanwhile
  RunChooser([](fv::Chooser& c) { c.oExit->Click(); });
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Beta");
  EXPECT_EQ(SnippetField(1)->cText(), "DEFINE BRUSH oBrush COLOR 4242");
  EXPECT_EQ(TileCentre(1), 4242u);
  EXPECT_EQ(TileCentre(2), 202u);
}

TEST_F(ChooserTest, RightClickLeavesOneStartMarkThatTheNextStartOfEitherProgramOpensOn) {
  const std::unique_ptr<fv::Chooser> c = Build();
  tk::TXBrowse* oData = c->data.oData;
  const std::optional<tk::Rect> row = oData->RowRect(3);  // Gamma
  ASSERT_TRUE(row);
  QTest::mouseClick(oData, Qt::RightButton, {}, QPoint(row->left + 20, (row->top + row->bottom) / 2));
  EXPECT_EQ(Marked(), std::vector<std::string>{"Gamma"});
  // The mark's walk leaves the table on the first row, alpha, and that is the project loaded.
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "alpha");
  EXPECT_EQ(TileCentre(1), 101u);
  v_.db.Select("SET");
  EXPECT_EQ(project::ProjectName(v_.db), "alpha");
  c->oExit->Click();
  fv::ShutDown(v_);

  dbf::Engine preview, workbench;
  EXPECT_TRUE(folderstore::GO_START(preview, app_));
  EXPECT_EQ(project::ProjectName(preview), "Gamma");
  EXPECT_TRUE(project::GO_START(workbench, app_));
  EXPECT_EQ(project::ProjectName(workbench), "Gamma");
  preview.CloseAll();
  workbench.CloseAll();
}

TEST_F(ChooserTest, EnterRenamesTheProjectAndTheCaptionFollows) {
  const std::unique_ptr<fv::Chooser> c = Build();
  tk::TXBrowse* oData = c->data.oData;
  QLineEdit* editor = grid_test::EditWith(oData, {Qt::Key_Home, Qt::Key_Down}, "");  // Beta
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text().toStdString(), "Beta");
  QTest::keyClicks(editor, "Delta");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gamma", "Delta", "alpha"}));
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Delta");
  EXPECT_TRUE(boxes().Shown().empty());
  // Esc keeps the name.
  editor = grid_test::EditWith(oData, {}, "Epsilon");
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(Describe(boxes().Shown()), std::vector<std::string>{"alert Old data : \r\nDelta\r\nnot changed !!! | ERROR"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gamma", "Delta", "alpha"}));
}

TEST_F(ChooserTest, ARenameLeftAnyOtherWayShowsTheOldNameAndWritesNothing) {
  const Away ways[] = {Away::kDown, Away::kUp, Away::kPageDown, Away::kPageUp, Away::kTab, Away::kWheel,
                       Away::kOtherCell, Away::kOtherWindow};
  const std::vector<std::string> names = {"Gamma", "Beta", "alpha"};
  for (const Away how : ways) {
    for (uint32_t n = 1; n <= names.size(); ++n) WriteElsewhere(n, "CPROJECT", names[n - 1]);
    const std::unique_ptr<fv::Chooser> c = Build();
    grid_test::Activate(c->oDlg2.get());
    tk::TXBrowse* oData = c->data.oData;
    ASSERT_NE(grid_test::EditWith(oData, {Qt::Key_Home, Qt::Key_Down}, "Zed"), nullptr);  // Beta
    FreshBoxes();
    const tk::Rect gamma = *oData->RowRect(3);
    grid_test::LeaveEdit(how, oData, QPoint(gamma.left + 20 + oData->nBorder(), gamma.top + 8 + oData->nBorder()),
                         nullptr);
    EXPECT_EQ(OpenEditor(oData), nullptr) << grid_test::Name(how);
    // A user who then presses Enter where the edit was.
    if (QLineEdit* still = OpenEditor(oData)) QTest::keyClick(still, Qt::Key_Return);
    EXPECT_EQ(Describe(boxes().Shown()),
              std::vector<std::string>{"alert Old data : \r\nBeta\r\nnot changed !!! | ERROR"})
        << grid_test::Name(how);
    EXPECT_EQ(Names(), names) << grid_test::Name(how);
    c->oDlg2->End();
  }
}

}  // namespace
}  // namespace fv_test
