// How the project dialog looks: every control's place, the browses' heights, alignments,
// pictures, row colours and lines, the seek label's colours and the structure edit's colours.
#include <QLineEdit>
#include <QScrollBar>

#include "tests/project_dialog/dialog_fixture.h"

namespace {

using pd_test::DialogTest;
using pd_test::Row;

constexpr gdi::COLORREF kEvenRow = 16772313;  // 217/236/255
constexpr gdi::COLORREF kOddRow = 16766378;   // 170/213/255

const std::vector<Row> kRows = {{"Test", true}, {"alpha"}, {"Beta"}};

gdi::COLORREF Ref(const QImage& image, QPoint at) {
  const QColor c = image.pixelColor(at);
  return gdi::RGB(c.red(), c.green(), c.blue());
}

QRect Place(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

// A place given as top, left, width and height in layout units, two pixels each.
QRect Units(int top, int left, int width, int height) { return {2 * left, 2 * top, 2 * width, 2 * height}; }

// A background pixel of a cell, inside its text padding.
QPoint Background(tk::TXBrowse* grid, int row, int col) {
  const tk::Rect c = grid->ColRect(col);
  const tk::Rect r = *grid->RowRect(row);
  return {c.left + 1, r.top + 2};
}

TEST_F(DialogTest, EveryControlStandsWhereTheLayoutPutsIt) {
  Open(kRows);
  // 850 by 590 written into the window's template, which gives the client area.
  EXPECT_EQ(g_->oDlg3->width(), 850);
  EXPECT_EQ(g_->oDlg3->height(), 590);
  struct Case {
    const char* name;
    const QWidget* widget;
    QRect place;
  };
  const Case cases[] = {
      {"oStru", Stru(), Units(5, 10, 330, 120)},
      {"oData", Data(), Units(132, 10, 330, 108)},
      {"selector", g_->oKeep, Units(253, 10, 100, 32)},
      {"tile 1", g_->aTiles[0], Units(10, 355, 60, 45)},
      {"tile 2", g_->aTiles[1], Units(65, 355, 60, 45)},
      {"tile 3", g_->aTiles[2], Units(120, 355, 60, 45)},
      {"tile 4", g_->aTiles[3], Units(175, 355, 60, 45)},
      {"tile 5", g_->aTiles[4], Units(230, 355, 60, 45)},
      {"Seek project", g_->data.oSeek, Units(260, 115, 70, 12)},
      {"oData:oSeek", g_->data.oSeekText, Units(272, 115, 70, 12)},
      {"New", g_->oNew, Units(245, 195, 55, 22)},
      {"Delete", g_->oDelete, Units(245, 265, 55, 22)},
      {"Select", g_->oSelect, Units(270, 195, 55, 22)},
      {"Exit", g_->oExit, Units(270, 265, 55, 22)},
  };
  for (const Case& c : cases) EXPECT_EQ(Place(c.widget), c.place) << c.name;
  for (tk::TBtnBmp* b : {g_->oNew, g_->oDelete, g_->oSelect, g_->oExit}) {
    EXPECT_TRUE(b->l2007()) << b->cCaption();
    EXPECT_EQ(b->nLayout, tk::TBtnBmp::Layout::kLeft) << b->cCaption();
    EXPECT_EQ(b->nClrText, 0u) << b->cCaption();
  }
  EXPECT_EQ(g_->oKeep->nClrThumb, 14853684u);
  EXPECT_EQ(g_->oKeep->nThumbWidth, 40);
  EXPECT_EQ(g_->oKeep->nClrTitle, 0u);
  EXPECT_EQ(g_->oKeep->nRound, 10);
}

TEST_F(DialogTest, TheProjectBrowsesRowsHeadersPicturesAndAlignments) {
  Open(kRows);
  tk::TXBrowse* oData = Data();
  EXPECT_EQ(oData->HeaderHeight(), 30);
  EXPECT_EQ(oData->FooterHeight(), 30);
  EXPECT_EQ(oData->RowRect(1)->top, 30);
  EXPECT_EQ(oData->RowRect(1)->Height(), 25);
  auto* scroll = oData->findChild<QScrollBar*>("tk_xbrowse_vscroll");
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->isVisible());
  struct Column {
    int head, data;
    std::vector<std::string> pictures;
    int footer;
  };
  const Column columns[] = {
      {tk::AL_LEFT, tk::AL_LEFT, {"Info.bmp"}, 1},
      {tk::AL_CENTER, tk::AL_LEFT, {"Checkon.bmp", "Checkoff.bmp", "Info.bmp"}, 3},
      {tk::AL_CENTER, tk::AL_RIGHT, {}, 0},
      {tk::AL_CENTER, tk::AL_CENTER, {}, 0},
      {tk::AL_CENTER, tk::AL_CENTER, {}, 0},
      {tk::AL_CENTER, tk::AL_CENTER, {}, 0},
  };
  for (std::size_t c = 0; c < std::size(columns); ++c) {
    const tk::XBrowseColumn& col = oData->aCols()[c];
    EXPECT_EQ(col.nHeadStrAlign, columns[c].head) << c;
    EXPECT_EQ(col.nDataStrAlign, columns[c].data) << c;
    std::vector<std::string> pictures;
    for (const std::string& p : columns[c].pictures) pictures.push_back(sys_ + p);
    EXPECT_EQ(col.aBitmaps, pictures) << c;
    EXPECT_EQ(col.nFooterBmpNo, columns[c].footer) << c;
    EXPECT_EQ(col.nEditType, c == 0 ? 1 : 0) << c;
  }
  EXPECT_EQ(oData->aCols()[0].nEditLength, 50);
  const std::vector<std::string> headers = {"FldName", "Typ", "Len", "Dec", "FieldValue"};
  const std::vector<int> widths = {90, 25, 30, 30};
  ASSERT_EQ(Stru()->aCols().size(), headers.size());
  for (std::size_t c = 0; c < headers.size(); ++c) {
    EXPECT_EQ(Stru()->aCols()[c].cHeader, headers[c]);
    if (c < widths.size()) {
      EXPECT_EQ(Stru()->aCols()[c].nWidth, widths[c]);
    }
  }
  // "FieldValue" takes the rest of the width, up to the scroll bar that reaches every field.
  auto* bar = Stru()->findChild<QScrollBar*>("tk_xbrowse_vscroll");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), project::kFieldCount - 1);
  EXPECT_EQ(Stru()->ColRect(5).right, bar->x() - Stru()->nBorder());
  EXPECT_EQ(Stru()->RowRect(2)->Height(), 25);
}

TEST_F(DialogTest, RowsAreStripedByTheirNumberInBothBrowses) {
  Open(kRows);  // alpha, Beta, Test; Test current, the project browse focused
  Data()->PaintNow();
  const QImage data = Data()->PaintImage();
  EXPECT_EQ(Ref(data, Background(Data(), 1, 3)), kOddRow);
  EXPECT_EQ(Ref(data, Background(Data(), 2, 3)), kEvenRow);
  // The structure browse, without the focus: its current row (1) black on 192/192/192.
  Stru()->PaintNow();
  const QImage stru = Stru()->PaintImage();
  EXPECT_EQ(Ref(stru, Background(Stru(), 1, 2)), 12632256u);
  EXPECT_EQ(Ref(stru, Background(Stru(), 2, 2)), kEvenRow);
  EXPECT_EQ(Ref(stru, Background(Stru(), 3, 2)), kOddRow);
  EXPECT_EQ(Ref(stru, Background(Stru(), 4, 2)), kEvenRow);
}

TEST_F(DialogTest, TheProjectBrowsesColumnLinesEndWithItsRows) {
  Open(kRows);
  Data()->PaintNow();
  const QImage data = Data()->PaintImage();
  const int edge = Data()->ColRect(1).right - 1;
  EXPECT_EQ(Ref(data, {edge, Data()->RowRect(3)->top + 5}), 0u);
  // Below the last row, above the footer: the grid's own empty area.
  const int below = Data()->RowRect(3)->bottom + 10;
  ASSERT_LT(below, Data()->ClientRect().bottom - Data()->FooterHeight());
  EXPECT_NE(Ref(data, {edge, below}), 0u);
  // The structure browse's run through its whole height.
  Stru()->SetKeyNo(1);
  Stru()->PaintNow();
  const QImage stru = Stru()->PaintImage();
  EXPECT_EQ(Ref(stru, {Stru()->ColRect(1).right - 1, Stru()->ClientRect().bottom - 2}), 0u);
}

TEST_F(DialogTest, TheSeekLabelAndTheStructureEditHaveTheirColours) {
  Open(kRows);
  tk::TSay* seek = g_->data.oSeekText;
  EXPECT_EQ(seek->nClrText(), 255u);
  seek->PaintNow();
  EXPECT_EQ(Ref(seek->PaintImage(), {1, 1}), kEvenRow);
  EXPECT_TRUE(g_->data.oSeek->lTransparent);
  Stru()->setFocus();
  Stru()->SetKeyNo(2);
  QTest::keyClick(Stru(), Qt::Key_Return);
  QLineEdit* edit = Stru()->Editor();
  ASSERT_TRUE(edit->isVisible());
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 0));
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_TRUE(boxes().Shown().empty());
}

}  // namespace
