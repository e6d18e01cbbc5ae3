// Opening the project dialog and moving through it: the record read again, each row loaded,
// the structure browse following the column or the kept row, the tiles and the tooltips.
#include <QHelpEvent>
#include <QMouseEvent>

#include "platform/toolkit/qt/tooltip.h"
#include "tests/project_dialog/dialog_fixture.h"

namespace {

using pd_test::DialogTest;
using pd_test::Row;

const std::vector<Row>& kRows = pd_test::kThreeRows;

TEST_F(DialogTest, OpeningReadsTheRecordAgainAndNamesIt) {
  Open(kRows);
  g_->oDlg3->End();
  state_.nValRGB = 7;  // changed in the main window, not saved
  OpenAgain();
  EXPECT_EQ(state_.nValRGB, 100);
  EXPECT_EQ(Titled(), "Test");
  EXPECT_EQ(g_->oDlg3->cTitle(), "PROJECT - selection");
  EXPECT_EQ(Data()->nLen(), 3);
  EXPECT_EQ(Data()->KeyNo(), 3);  // alpha, Beta, Test
  EXPECT_EQ(Stru()->nLen(), project::kFieldCount);
  EXPECT_EQ(g_->data.oSeekText->cText(), "");
  EXPECT_TRUE(boxes().Shown().empty());
  struct Look {
    tk::TBtnBmp* button;
    const char *caption, *text, *title;
    int c, h;
  };
  for (const Look& t : {Look{g_->oNew, " &New   ", "New\r\nProject", "NEW", 16763283, 9934847},
                        Look{g_->oDelete, " &Delete   ", "Delete\r\nProject", "DELETE", 16763283, 9934847},
                        Look{g_->oSelect, " &Select    ", "Select\r\nProject", "SELECT", 3067734, 3145727},
                        Look{g_->oExit, " &Exit    ", "Exit\r\nProject-edit", "EXIT", 6711039, 16761992}}) {
    EXPECT_EQ(t.button->cCaption(), t.caption);
    EXPECT_EQ(t.button->cToolTip().cText, t.text);
    EXPECT_EQ(t.button->cToolTip().cTitle, t.title);
    EXPECT_EQ(t.button->cToolTip().nClrBack, 14089979u);
    const render::Grad idle = t.button->bClrGrad(false);
    const render::Grad hover = t.button->bClrGrad(true);
    ASSERT_EQ(idle.size(), 2u);
    ASSERT_EQ(hover.size(), 2u);
    EXPECT_EQ(idle[0].from, t.c) << t.caption;
    EXPECT_EQ(idle[0].to, 16777215) << t.caption;
    EXPECT_EQ(hover[0].from, t.h) << t.caption;
    EXPECT_EQ(hover[1].to, t.h) << t.caption;
  }
  EXPECT_EQ(g_->oKeep->cTitle(), "keep structure row-position");
  EXPECT_EQ(g_->oKeep->aItems(), (std::vector<std::string>{"NO", "YES"}));
  EXPECT_EQ(g_->oKeep->nOption(), 1);
  EXPECT_EQ(g_->data.oSeek->cText(), "Seek project");
  EXPECT_EQ(g_->data.oSeek->nClrText(), 255u);
  const std::vector<std::string> headers = {"P R O J E C T", "START", "Numeric", "RGB", "Word", "Bright"};
  const std::vector<int> widths = {170, 52, 70, 140, 120, 50};
  for (std::size_t c = 0; c < headers.size(); ++c) {
    EXPECT_EQ(Data()->aCols()[c].cHeader, headers[c]);
    EXPECT_EQ(Data()->aCols()[c].nWidth, widths[c]);
  }
}

TEST_F(DialogTest, EveryMoveLoadsTheRowAndPointsTheStructureAtTheColumn) {
  Open(kRows);
  QTest::keyClick(Data(), Qt::Key_Home);
  EXPECT_EQ(Titled(), "alpha");
  EXPECT_EQ(state_.nValRGB, 200);
  EXPECT_EQ(Stru()->KeyNo(), 1);
  Click(Data(), 2, 3);  // Beta, "Numeric"
  EXPECT_EQ(Titled(), "Beta");
  EXPECT_EQ(Stru()->KeyNo(), 3);
  EXPECT_EQ(db_.FieldName(3), "NRESRGB");
  // With "YES" the structure browse keeps the row the user last chose there.
  Click(Stru(), 6, 1);
  EXPECT_EQ(g_->nStruRow, 6);
  const tk::Rect yes = g_->oKeep->ItemRect(2);
  QTest::mouseClick(g_->oKeep, Qt::LeftButton, {}, QPoint(yes.left + 5, yes.top + 5));
  ASSERT_EQ(g_->nKeep, 2);
  QTest::keyClick(Data(), Qt::Key_Down);
  EXPECT_EQ(Titled(), "Test");
  EXPECT_EQ(Stru()->KeyNo(), 6);
}

TEST_F(DialogTest, SelectLoadsRebuildsTheSnippetsAndCloses) {
  Open(kRows);
  QTest::keyClick(Data(), Qt::Key_Home);
  state_.nValRGB = 9;
  g_->oSelect->Click();
  EXPECT_EQ(state_.nValRGB, 200);
  EXPECT_EQ(get_array_, 1);
  EXPECT_FALSE(g_->oDlg3->lActive());
  EXPECT_EQ(Name(), "alpha");  // the table stays where the dialog left it
}

TEST_F(DialogTest, EscClosesWithoutLoadingAgain) {
  Open(kRows);
  QTest::keyClick(Data(), Qt::Key_Home);
  state_.nValRGB = 9;
  QTest::keyClick(Data(), Qt::Key_Escape);
  EXPECT_FALSE(g_->oDlg3->lActive());
  EXPECT_EQ(state_.nValRGB, 9);
  EXPECT_EQ(get_array_, 0);
}

TEST_F(DialogTest, TilesPaintEachPageByItsOwnMode) {
  Open({{"Test", true,
         {{"N1_GRAD", 0}, {"N1_GRADC1", 255}, {"N1_GRADC2", 16711680}, {"L1_GRADDIR", true},
          {"N2_GRAD", 2}, {"N2_GRADC1", 255}, {"N2_GRADC2", 16711680}, {"L2_GRADDIR", false},
          {"N4_GRAD", 2}, {"N4_GRADC1", 255}, {"N4_GRADC2", 16711680}, {"L4_GRADDIR", true}}}});
  tk::TTitle* blank = g_->aTiles[0];
  blank->PaintNow();
  // Mode 0: the tile shows what lies beneath it, the dialog's bricks.
  const QImage under = g_->oDlg3->PaintImage();
  const QImage tile = blank->PaintImage();
  for (const QPoint at : {QPoint(30, 30), QPoint(60, 45), QPoint(90, 60)})
    EXPECT_EQ(tile.pixel(at), under.pixel(at + blank->pos())) << at.x();
  // A linear tile in its own page's direction: vertical, each row one colour and the top
  // unlike the bottom; horizontal, each column one colour and the left unlike the right.
  struct Linear {
    int page;
    bool vertical;
  };
  for (const Linear& l : {Linear{2, false}, Linear{4, true}}) {
    SCOPED_TRACE(l.page);
    tk::TTitle* linear = g_->aTiles[l.page - 1];
    linear->PaintNow();
    const QImage face = linear->PaintImage();
    const QPoint a(20, 20), along = l.vertical ? QPoint(20, 70) : QPoint(90, 20),
                 across = l.vertical ? QPoint(90, 20) : QPoint(20, 70);
    EXPECT_EQ(face.pixel(a), face.pixel(across));
    EXPECT_NE(face.pixel(a), face.pixel(along));
  }
}

TEST_F(DialogTest, TheStartTooltipShowsOnlyOverTheCurrentRow) {
  Open(kRows);  // Test, row 3, is current
  QTest::mouseMove(Data(), Cell(Data(), 3, 2));
  EXPECT_EQ(tk::TooltipOf(Data()).cText, project_dialog::kStartTip);
  QTest::mouseMove(Data(), Cell(Data(), 1, 2));
  EXPECT_EQ(tk::TooltipOf(Data()).cText, "");
  QTest::mouseMove(Data(), Cell(Data(), 3, 1));
  EXPECT_EQ(tk::TooltipOf(Data()).cText, "");
}

// The balloon shows when the pointer rests over the rows, which are a widget of their own inside
// the grid.
TEST_F(DialogTest, TheStartTooltipsBalloonShowsOverTheRows) {
  Open(kRows);
  QWidget* rows = Data()->viewport();
  const QPoint at = rows->mapFrom(Data(), Cell(Data(), 3, 2));
  QMouseEvent move(QEvent::MouseMove, at, rows->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(rows, &move);
  QHelpEvent rest(QEvent::ToolTip, at, rows->mapToGlobal(at));
  QApplication::sendEvent(rows, &rest);
  ASSERT_NE(tk::VisibleBalloon(), nullptr);
  tk::VisibleBalloon()->hide();
}

}  // namespace
