// The project chooser: its caption, tiles and main-window caption following the rows,
// " &Select    " and " &Exit    " leaving with the row's project shown whole, the rename and the
// right-click start mark that the next start of either program opens on.
#include <QTest>
#include <QTimer>

#include "platform/toolkit/qt/xbrowse.h"
#include "tests/tableaccess/box_text.h"
#include "folderview_fixture.h"

namespace fv_test {
namespace {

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
  std::vector<std::string> Marked() {
    dbf::Engine reader;
    EXPECT_TRUE(reader.Use(file_, "R", dbf::Share::kShared).ok());
    std::vector<std::string> names;
    for (uint32_t n = 1; n <= reader.RecCount(); ++n) {
      (void)reader.Goto(n);
      if (reader.FieldGet("LSELECTED").logical()) names.push_back(project::ProjectName(reader));
    }
    return names;
  }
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
  // The table stands where the mark's walk left it, and that record is the one loaded.
  v_.db.Select("SET");
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + project::ProjectName(v_.db));
  EXPECT_EQ(TileCentre(1), static_cast<gdi::COLORREF>(v_.db.FieldGet("N1_GRADC1").num().value()));
  c->oExit->Click();
  fv::ShutDown(v_);

  dbf::Engine preview, workbench;
  fv::GO_START(preview, app_);
  EXPECT_EQ(project::ProjectName(preview), "Gamma");
  project::GO_START(workbench, app_);
  EXPECT_EQ(project::ProjectName(workbench), "Gamma");
  preview.CloseAll();
  workbench.CloseAll();
}

TEST_F(ChooserTest, EnterRenamesTheProjectAndTheCaptionFollows) {
  const std::unique_ptr<fv::Chooser> c = Build();
  tk::TXBrowse* oData = c->data.oData;
  oData->GoTo(2);  // Beta
  oData->SetColSel(1);
  oData->Edit("Delta");
  ASSERT_NE(oData->Editor(), nullptr);
  oData->EndEdit(tk::VK_RETURN);
  dbf::Engine reader;
  ASSERT_TRUE(reader.Use(file_, "R", dbf::Share::kShared).ok());
  ASSERT_TRUE(reader.Goto(2).ok());
  EXPECT_EQ(project::ProjectName(reader), "Delta");
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Delta");
  reader.CloseAll();
  // Any other end keeps the name.
  oData->Edit("Epsilon");
  oData->EndEdit(tk::VK_ESCAPE);
  EXPECT_EQ(Describe(boxes().Shown()).back(), "alert Old data : \r\nDelta\r\nnot changed !!! | ERROR");
}

}  // namespace
}  // namespace fv_test
