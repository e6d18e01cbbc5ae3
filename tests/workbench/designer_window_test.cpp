// The gradient designer on the main window and the circle and diagonal dialogs: the colour
// buttons, the selectors with mouse and keys, the three texts, the preselection, and the
// dialogs' backgrounds against the painters.
#include <QTest>

#include "platform/gdi/gdi.h"
#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/selex.h"
#include "render/circle_gradient.h"
#include "render/diagonal_gradient.h"
#include "tests/workbench/workbench_fixture.h"

namespace {

using wb_test::Row;
using wb_test::WorkbenchTest;

QPoint Centre(const tk::TSelex& selex, int n) {
  const tk::Rect r = selex.ItemRect(n);
  return QPoint((r.left + r.right) / 2 + selex.nBorder(), (r.top + r.bottom) / 2 + selex.nBorder());
}

Row Stored(std::map<std::string, dbf::Value> fields) { return {"Test", true, std::move(fields)}; }

TEST_F(WorkbenchTest, ColourButtonsTakeTheCurrentColour) {
  Start(); 
  wb::RGB_UPD1(w_, 16711680);
  Press(820);
  wb::RGB_UPD1(w_, 255);
  Press(860);
  EXPECT_EQ(state_.nGradCol1, 16711680);
  EXPECT_EQ(state_.nGradCol2, 255);
  EXPECT_EQ(w_.oRGB1->cText(), "nRGB( 0, 0, 255 )");
  EXPECT_EQ(w_.oRGB2->cText(), "nRGB( 255, 0, 0 )");
  EXPECT_EQ(w_.oGradCol1->cText(), "16711680");
  // The same colour again still rebuilds the texts.
  w_.oRGB2->setText("typed over");
  Press(860);
  EXPECT_EQ(w_.oRGB2->cText(), "nRGB( 255, 0, 0 )");
}

TEST_F(WorkbenchTest, TextsCarryTheStoredPositionsDecimals) {
  struct Case {
    const char* stored;
    int selected;
    const char* pos;
  };
  const Case cases[] = {{"0.5", 6, "0.5"}, {"0.0", 1, "0.0"}, {"1.0", 11, "1.0"}, {"2.5", 1, "2.5"}, {"0.9", 10, "0.9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TearDown();
    SetUp();
    Start({Stored({{"NGRADPOS", *rt::Num::Parse(c.stored)}, {"NGRADCOL1", 16711680}, {"NGRADCOL2", 255}})});
    EXPECT_EQ(Ctl<tk::TSelex>(896)->nOption(), c.selected);
    const std::string p = c.pos;
    EXPECT_EQ(w_.oGradArr->cText(), "aGrad := { { " + p + ", 16711680, 255 }, { " + p + ", 255, 16711680 } }");
  }
}

TEST_F(WorkbenchTest, PositionSelectorByMouseAndKeys) {
  Start({Stored({{"NGRADPOS", rt::Num(0.5, 1)}, {"NGRADCOL1", 16711680}, {"NGRADCOL2", 255}, {"LGRDDIRECT", false}})});
  auto* position = Ctl<tk::TSelex>(896);
  auto* direction = Ctl<tk::TSelex>(897);
  EXPECT_EQ(direction->nOption(), 2);  // stored false: "Horizontal"
  QTest::mouseClick(position, Qt::LeftButton, {}, Centre(*position, 1));
  EXPECT_EQ(state_.nGradPos.Text(), "0");
  EXPECT_EQ(w_.oGradArr->cText(), "aGrad := { { 0, 16711680, 255 }, { 0, 255, 16711680 } }");
  position->setFocus();
  QTest::keyClick(position, Qt::Key_Right);
  EXPECT_EQ(state_.nGradPos.Text(), "0.1");
  QTest::keyClick(position, Qt::Key_Left);
  QTest::keyClick(position, Qt::Key_Left);  // stays on "0"
  EXPECT_EQ(state_.nGradPos.Text(), "0");
  QTest::mouseClick(position, Qt::LeftButton, {}, Centre(*position, 6));
  EXPECT_EQ(w_.oGradArr->cText(), "aGrad := { { 0.5, 16711680, 255 }, { 0.5, 255, 16711680 } }");
  QTest::mouseClick(position, Qt::LeftButton, {}, Centre(*position, 11));
  EXPECT_EQ(state_.nGradPos.Text(), "1");
  QTest::mouseClick(direction, Qt::LeftButton, {}, Centre(*direction, 1));
  EXPECT_TRUE(state_.lGrdDirect);
  direction->setFocus();
  QTest::keyClick(direction, Qt::Key_Right);
  EXPECT_FALSE(state_.lGrdDirect);
}

TEST_F(WorkbenchTest, LoadingAnotherProjectKeepsTheTextsAndSelectors) {
  Start({Stored({{"NGRADPOS", rt::Num(0.5, 1)}, {"NGRADCOL1", 1}}),
         {"Zeta", false, {{"NGRADPOS", rt::Num(0.2, 1)}, {"NGRADCOL1", 2}}}});
  const std::string text = w_.oGradArr->cText();
  Press(502);
  EXPECT_EQ(w_.oGradCol1->cText(), "2");
  EXPECT_EQ(w_.oGradArr->cText(), text);
  EXPECT_EQ(Ctl<tk::TSelex>(896)->nOption(), 6);
}

TEST_F(WorkbenchTest, CirclePreselectionAndBackground) {
  Start({Stored({{"NCIRCLET", 30}, {"NCIRCLEL", 15}, {"NGRADCOL1", 255}, {"NGRADCOL2", 16711680}})});
  auto dlg = wb::CircleDialog(w_, w_.oDlg.get());
  EXPECT_EQ(dlg->cTitle(), "CIRCLE - gradient");
  auto* top = dlg->Control<tk::TSelex>(110);
  auto* left = dlg->Control<tk::TSelex>(120);
  ASSERT_TRUE(top && left);
  EXPECT_EQ(top->nOption(), 9);   // "30"
  EXPECT_EQ(left->nOption(), 1);  // 15 is no item: "-50", while the preview keeps 15
  EXPECT_EQ(state_.nCircleL, 15);
  dlg->Activate({.lCentered = true, .lModal = false});

  // The background is CIRCLEGRADIENT's brush for the offsets of the window's outer size.
  const auto expect_background = [&](int top_pc, int left_pc) {
    const tk::Rect c = dlg->ClientRect();
    const gdi::HBRUSH expected = render::CIRCLEGRADIENT(
        0, {0.0, 0.0, double(c.bottom), double(c.right)}, 255, 16711680,
        render::PercentOffset(left_pc, dlg->nWidth()), render::PercentOffset(top_pc, dlg->nHeight()),
        double{render::kCirclePatternBrush});
    const gdi::PixelView want = gdi::GetBrushPattern(expected);
    const gdi::PixelView have = gdi::GetBrushPattern(dlg->oBrush()->hBrush());
    ASSERT_EQ(have.width, want.width);
    ASSERT_EQ(have.height, want.height);
    for (int y = 0; y < want.height; y += 7)
      for (int x = 0; x < want.width; x += 7) ASSERT_EQ(have.Row(y)[x], want.Row(y)[x]) << x << "," << y;
    gdi::DeleteObject(expected);
  };
  expect_background(30, 15);
  QTest::mouseClick(top, Qt::LeftButton, {}, Centre(*top, 6));
  QTest::mouseClick(left, Qt::LeftButton, {}, Centre(*left, 2));
  EXPECT_EQ(state_.nCircleT, 0);
  EXPECT_EQ(state_.nCircleL, -40);
  expect_background(0, -40);
  // What the window paints is that brush.
  dlg->PaintNow();
  const gdi::PixelView pattern = gdi::GetBrushPattern(dlg->oBrush()->hBrush());
  EXPECT_EQ(gdi::GetBitmapPixels(dlg->PaintBitmap()).Row(40)[50], pattern.Row(40)[50]);
  dlg->Control<tk::TBtnBmp>(70)->Click();
  EXPECT_FALSE(dlg->lActive());
}

TEST_F(WorkbenchTest, EveryCircleOffsetSelectsItsItem) {
  Start();
  for (int i = 0; i < 11; ++i) {
    state_.nCircleT = -50 + 10 * i;
    state_.nCircleL = 50 - 10 * i;
    auto dlg = wb::CircleDialog(w_, w_.oDlg.get());
    EXPECT_EQ(dlg->Control<tk::TSelex>(110)->nOption(), i + 1);
    EXPECT_EQ(dlg->Control<tk::TSelex>(120)->nOption(), 11 - i);
  }
}

TEST_F(WorkbenchTest, EveryStoredDiagonalPositionSelectsItsItem) {
  std::vector<Row> rows;
  for (int k = 1; k <= 17; ++k)
    rows.push_back({"P" + std::string(k < 10 ? "0" : "") + std::to_string(k), k == 1,
                    {{"NDIAGPOS", rt::Num((5 + 5 * k) / 100.0, 2)}, {"LDDIRECT", k % 2 == 0}}});
  rows.push_back({"Q", false, {{"NDIAGPOS", rt::Num(0.11, 2)}}});
  Start(rows);
  for (int k = 1; k <= 18; ++k) {
    SCOPED_TRACE(k);
    auto dlg = wb::DiagonalDialog(w_, w_.oDlg.get());
    EXPECT_EQ(dlg->Control<tk::TSelex>(110)->nOption(), k <= 17 ? k : 1);
    if (k <= 17) {
      EXPECT_EQ(dlg->Control<tk::TSelex>(120)->nOption(), k % 2 == 0 ? 1 : 2);
    }
    Press(502);
  }
  EXPECT_EQ(state_.nDiagPos.Text(), "0.10");  // wrapped to the first again
}

TEST_F(WorkbenchTest, DiagonalBackgroundIsThePainters) {
  Start({Stored({{"NDIAGPOS", rt::Num(0.11, 2)}, {"LDDIRECT", true}, {"NGRADCOL1", 255}, {"NGRADCOL2", 65280}})});
  auto dlg = wb::DiagonalDialog(w_, w_.oDlg.get());
  EXPECT_EQ(dlg->cTitle(), "DIAGONAL - gradient");
  dlg->Activate({.lCentered = true, .lModal = false});
  const auto expect_background = [&](double pos, bool dir) {
    dlg->PaintNow();
    const gdi::PixelView have = gdi::GetBitmapPixels(dlg->PaintBitmap());
    // The painter gets the outer size, larger than the client-sized bitmap it paints into.
    const gdi::HDC dc = gdi::CreateCompatibleDC(0);
    const gdi::HBITMAP bmp = gdi::CreateBitmap(have.width, have.height, 1, 32, nullptr);
    const gdi::HGDIOBJ old = gdi::SelectObject(dc, bmp);
    render::DGRADFILL(dc, 0, 0, dlg->nHeight(), dlg->nWidth(), render::DiagonalLook(255, 65280, pos), dir);
    const gdi::PixelView want = gdi::GetBitmapPixels(bmp);
    for (int y = 0; y < have.height; y += 5)
      for (int x = 0; x < have.width; x += 5)
        ASSERT_EQ(have.Row(y)[x] & 0xFFFFFF, want.Row(y)[x] & 0xFFFFFF) << x << "," << y;
    gdi::SelectObject(dc, old);
    gdi::DeleteObject(bmp);
    gdi::DeleteDC(dc);
  };
  expect_background(0.11, true);  // the stored value until an item is picked
  auto* pos = dlg->Control<tk::TSelex>(110);
  auto* dir = dlg->Control<tk::TSelex>(120);
  EXPECT_EQ(pos->nOption(), 1);
  QTest::mouseClick(pos, Qt::LeftButton, {}, Centre(*pos, 9));
  QTest::mouseClick(dir, Qt::LeftButton, {}, Centre(*dir, 2));
  EXPECT_EQ(state_.nDiagPos.Text(), "0.50");
  EXPECT_FALSE(state_.lDDirect);
  expect_background(0.5, false);
}

TEST_F(WorkbenchTest, ClosingADialogUntouchedChangesNothing) {
  Start({Stored({{"NDIAGPOS", rt::Num(0.11, 2)}, {"NCIRCLET", 15}})});
  wb::CircleDialog(w_, w_.oDlg.get());
  wb::DiagonalDialog(w_, w_.oDlg.get());
  EXPECT_EQ(state_.nDiagPos.Text(), "0.11");
  EXPECT_EQ(state_.nCircleT, 15);
}

}  // namespace

namespace {

using wb_test::WorkbenchTest;

// The selectors' titles, items, thumbs and shared look, and the dialogs' exit buttons.
TEST_F(WorkbenchTest, SelectorsAndExitButtonsCarryTheirTextsAndLooks) {
  Start();
  const std::vector<std::string> offsets = {"-50", "-40", "-30", "-20", "-10", "0", "10", "20", "30", "40", "50"};
  const std::vector<std::string> diagonal = {"0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50",
                                             "0.55", "0.60", "0.65", "0.70", "0.75", "0.80", "0.85", "0.90"};
  auto circle = wb::CircleDialog(w_, w_.oDlg.get());
  auto diag = wb::DiagonalDialog(w_, w_.oDlg.get());
  struct Case {
    tk::TDialog* dlg;
    int id;
    const char* title;
    std::vector<std::string> items;
    int thumb_width, thumb_height;
  };
  const Case cases[] = {
      {w_.oDlg.get(), 896, "Gradient-position", {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}, 40, 25},
      {w_.oDlg.get(), 897, "Gradient-direction", {"Vertical", "Horizontal"}, 25, 25},
      {circle.get(), 110, "Circle-top  % of height", offsets, 25, 18},
      {circle.get(), 120, "Circle-left  % of width", offsets, 25, 18},
      {diag.get(), 110, "2. Color-position", diagonal, 25, 18},
      {diag.get(), 120, "Gradient-direction", {"Top-Left / Right-Bottom", "Right-Top / Left-Bottom"}, 25, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto* selex = c.dlg->Control<tk::TSelex>(c.id);
    ASSERT_NE(selex, nullptr);
    EXPECT_EQ(selex->cTitle(), c.title);
    EXPECT_EQ(selex->aItems(), c.items);
    EXPECT_EQ(selex->nThumbWidth, c.thumb_width);
    EXPECT_EQ(selex->nThumbHeight, c.thumb_height);
    EXPECT_EQ(selex->nClrThumb, 14853684u);
    EXPECT_EQ(selex->nClrText, 128u);
    EXPECT_EQ(selex->nClrSelect, 32768u);
    EXPECT_EQ(selex->nClrTitle, 0u);
    EXPECT_EQ(selex->nRound, 10);
    EXPECT_EQ(selex->font(), w_.oFont12->qfont());
    const render::Grad out = selex->aGradOut, in = selex->aGradIn;
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(out[0].from, 16770250);
    EXPECT_EQ(out[0].to, 16312263);
    EXPECT_EQ(out[1].from, 16312263);
    EXPECT_EQ(out[1].to, 16770250);
    EXPECT_EQ(in[0].from, 8388608);
    EXPECT_EQ(in[0].to, 16312263);
    EXPECT_EQ(in[1].from, 16312263);
    EXPECT_EQ(in[1].to, 8388608);
  }
  for (const auto& [dlg, tip] : {std::pair{circle.get(), "Exit\r\nCircle"}, std::pair{diag.get(), "Exit\r\nDiagonal"}}) {
    auto* exit = dlg->Control<tk::TBtnBmp>(70);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->cCaption(), "&Exit ");
    EXPECT_EQ(exit->cToolTip().cText, tip);
    EXPECT_EQ(exit->cToolTip().cTitle, "EXIT");
    EXPECT_EQ(exit->bClrGrad(false)[0].from, 6711039);
    EXPECT_EQ(exit->bClrGrad(true)[0].from, 16761992);
    EXPECT_EQ(dlg->font(), w_.oFont10->qfont());
  }
}

}  // namespace
