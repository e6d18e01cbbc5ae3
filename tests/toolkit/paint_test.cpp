// Painting through our raster: brushes with reference counts, the window background under a
// control, a bitmap's paint block, clicks, snapshots to BMP files.
#include <QMouseEvent>
#include <QTest>

#include "platform/toolkit/boxes.h"
#include "platform/toolkit/qt/bitmap.h"
#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/get.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::ColourAt;
using tk_test::TestTemplate;

// A 4 x 4 pattern whose pixel (x, y) has red x * 16 and green y * 16.
gdi::HBITMAP Pattern() {
  uint32_t pixels[16];
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) pixels[y * 4 + x] = gdi::PixelOf(gdi::RGB(x * 16, y * 16, 200));
  }
  return gdi::CreateBitmap(4, 4, 1, 32, pixels);
}

class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override { App(); }
};

TEST_F(PaintTest, LastEndOfABrushDeletesItsBrushAndBitmap) {
  // The raster makes its stock objects once, at first use.
  { tk::TDialog warm_up(TestTemplate(), "t"); }
  const size_t before = gdi::LiveObjectCount();
  {
    tk::TDialog dlg(TestTemplate(), "t");
    const size_t with_dialog = gdi::LiveObjectCount();
    tk::TBrush* first = tk::TBrush::FromBitmap(Pattern());
    const gdi::HBRUSH first_handle = first->hBrush();
    dlg.SetBrush(first);
    EXPECT_EQ(first->nCount(), 2);
    first->End();  // the maker's reference
    EXPECT_EQ(dlg.oBrush(), first);
    EXPECT_EQ(first->nCount(), 1);
    EXPECT_EQ(gdi::GetObjectType(first_handle), gdi::OBJ_BRUSH);

    tk::TBrush* second = tk::TBrush::Solid(255);
    dlg.SetBrush(second);  // ends the window's reference to the first
    second->End();
    EXPECT_EQ(gdi::GetObjectType(first_handle), 0u);
    EXPECT_EQ(gdi::LiveObjectCount(), with_dialog + 1);  // the solid brush alone
  }
  EXPECT_EQ(gdi::LiveObjectCount(), before);
}

TEST_F(PaintTest, BitmapStartsWithTheWindowBackgroundBeneathIt) {
  tk::TDialog dlg(TestTemplate(), "t");
  tk::TBrush* brush = tk::TBrush::FromBitmap(Pattern());
  dlg.SetBrush(brush);
  brush->End();
  auto* bmp = new tk::TBitmap(dlg, 100);
  bmp->PaintNow();
  // The control's client area starts at (11, 11) of the window's client area; the window's
  // brush is laid from the window's client origin.
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {5, 7}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    const int px = (11 + x) % 4;
    const int py = (11 + y) % 4;
    EXPECT_EQ(ColourAt(bmp->PaintBitmap(), x, y), gdi::RGB(px * 16, py * 16, 200));
  }
  dlg.PaintNow();
  EXPECT_EQ(ColourAt(dlg.PaintBitmap(), 11, 11), ColourAt(bmp->PaintBitmap(), 0, 0));
}

TEST_F(PaintTest, PaintBlockDrawsOverTheBackgroundWithTheControlsDc) {
  tk::TDialog dlg(TestTemplate(), "t");
  auto* bmp = new tk::TBitmap(dlg, 100);
  bmp->bPainted = [&](gdi::HDC hDC) {
    const tk::Rect client = tk::GETCLIENTRECT(*bmp);
    const gdi::HBRUSH red = gdi::CreateSolidBrush(255);
    tk::FILLRECT(hDC, {0, 0, client.bottom, client.right / 2}, red);
    gdi::DeleteObject(red);
  };
  bmp->PaintNow();
  EXPECT_EQ(ColourAt(bmp->PaintBitmap(), 0, 0), 255u);
  EXPECT_EQ(ColourAt(bmp->PaintBitmap(), 18, 17), 255u);
  EXPECT_EQ(ColourAt(bmp->PaintBitmap(), 19, 0), tk::kFaceColor);  // untouched background
  // The widget shows the same pixels, inside its border.
  const QImage shown = bmp->grab().toImage();
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 0));
}

TEST_F(PaintTest, WindowPaintedByItsBlockLiesBeneathItsControls) {
  // A window without a brush that paints its background itself, as the diagonal preview does.
  tk::TDialog dlg(TestTemplate(), "t");
  dlg.bPainted = [&](gdi::HDC hDC) {
    const gdi::HBRUSH red = gdi::CreateSolidBrush(255);
    const gdi::HBRUSH green = gdi::CreateSolidBrush(65280);
    tk::FILLRECT(hDC, {0, 0, dlg.height(), dlg.width()}, red);
    tk::FILLRECT(hDC, {0, 0, 11, dlg.width()}, green);  // the rows above the control
    gdi::DeleteObject(red);
    gdi::DeleteObject(green);
  };
  auto* bmp = new tk::TBitmap(dlg, 100);  // client area from (11, 11)
  dlg.PaintNow();
  bmp->PaintNow();
  EXPECT_EQ(ColourAt(bmp->PaintBitmap(), 0, 0), 255u);
  EXPECT_EQ(ColourAt(bmp->PaintBitmap(), 17, 7), 255u);
  dlg.bPainted = [&](gdi::HDC hDC) {
    const gdi::HBRUSH green = gdi::CreateSolidBrush(65280);
    tk::FILLRECT(hDC, {0, 0, dlg.height(), dlg.width()}, green);
    gdi::DeleteObject(green);
  };
  dlg.PaintNow();
  bmp->PaintNow();
  EXPECT_EQ(ColourAt(bmp->PaintBitmap(), 0, 0), 65280u);
}

TEST_F(PaintTest, ACaretsBlinkRepaintsWhatLiesUnderTheCaretAlone) {
  tk::TDialog dlg(TestTemplate(), "t");
  tk::TBrush* brush = tk::TBrush::FromBitmap(Pattern());
  dlg.SetBrush(brush);
  brush->End();
  std::string text = "typed";
  auto* edit = new tk::TGet(dlg, 401, tk::GetVar::Of(text));
  dlg.Activate({.lModal = false});
  QApplication::processEvents();
  // A mark in the window's pixels, away from the edit: a paint of the whole window covers it.
  const gdi::PixelView surface = gdi::GetBitmapPixels(dlg.PaintBitmap());
  ASSERT_GT(surface.width, 2);
  surface.Row(1)[1] = gdi::PixelOf(gdi::RGB(1, 2, 3));
  edit->setFocus();
  const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-5, 0, 5, 1);
  edit->update(caret);
  QApplication::processEvents();
  EXPECT_EQ(ColourAt(dlg.PaintBitmap(), 1, 1), gdi::RGB(1, 2, 3));
  // The part under the caret (beneath the edit) has the pattern again, and so does the whole
  // window after a paint of all of it.
  const QPoint at = edit->mapTo(&dlg, caret.topLeft());
  EXPECT_EQ(ColourAt(dlg.PaintBitmap(), at.x(), at.y()),
            gdi::RGB(at.x() % 4 * 16, at.y() % 4 * 16, 200));
  dlg.update();
  QApplication::processEvents();
  EXPECT_EQ(ColourAt(dlg.PaintBitmap(), 1, 1), gdi::RGB(16, 16, 200));
  const QImage shown = dlg.grab().toImage();
  for (const QPoint p : {QPoint(1, 1), QPoint(2, 3)})
    EXPECT_EQ(shown.pixelColor(p), QColor(p.x() % 4 * 16, p.y() % 4 * 16, 200)) << p.x() << "," << p.y();
  dlg.End();
}

TEST_F(PaintTest, ClickGivesClientRowAndColumnAtButtonDown) {
  tk::TDialog dlg(TestTemplate(), "t");
  auto* bmp = new tk::TBitmap(dlg, 100);
  std::vector<std::pair<int, int>> clicks;
  bmp->bLClicked = [&](int nRow, int nCol) { clicks.push_back({nRow, nCol}); };
  dlg.Activate({.lModal = false});
  QTest::mousePress(bmp, Qt::LeftButton, {}, QPoint(8, 5));
  EXPECT_EQ(clicks.size(), 1u);  // at the press, before any release
  QTest::mouseRelease(bmp, Qt::LeftButton, {}, QPoint(8, 5));
  QTest::mouseClick(bmp, Qt::RightButton, {}, QPoint(3, 3));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], (std::pair{4, 7}));  // inside the one-pixel border
  dlg.End();
}

TEST_F(PaintTest, SaveToBmpWritesTheWholeControlBorderIncluded) {
  tk_test::TempFolder folder;
  tk::TDialog dlg(TestTemplate(), "t");
  auto* bmp = new tk::TBitmap(dlg, 100);
  bmp->bPainted = [](gdi::HDC hDC) {
    const gdi::HBRUSH blue = gdi::CreateSolidBrush(gdi::RGB(0, 0, 255));
    tk::FILLRECT(hDC, {0, 0, 1, 1}, blue);
    gdi::DeleteObject(blue);
  };
  ASSERT_TRUE(bmp->SaveToBmp(folder.File("RGB.bmp")));
  const rt::StatusOr<gdi::HBITMAP> read = gdi::LoadBmpFile(folder.File("RGB.bmp"));
  ASSERT_EQ(read.status().code(), rt::Code::kOk);
  EXPECT_EQ(tk::BitmapSize(read.value_or(0)).width, 40);
  EXPECT_EQ(tk::BitmapSize(read.value_or(0)).height, 20);
  EXPECT_EQ(ColourAt(read.value_or(0), 0, 0), 0u);                   // the border
  EXPECT_EQ(ColourAt(read.value_or(0), 1, 1), gdi::RGB(0, 0, 255));  // client (0, 0)
  EXPECT_EQ(ColourAt(read.value_or(0), 2, 2), tk::kFaceColor);
  gdi::DeleteObject(read.value_or(0));
  // A folder that is not there: the failure is reported.
  EXPECT_FALSE(bmp->SaveToBmp(folder.File("missing/RGB.bmp")));
}

TEST_F(PaintTest, AlertAskedForInAPaintIsShownAfterIt) {
  tk::ScopedScriptedBoxes boxes;
  tk::TDialog dlg(TestTemplate(), "t");
  auto* bmp = new tk::TBitmap(dlg, 100);
  bool in_paint = false;
  bool shown_in_paint = true;
  bmp->bPainted = [&](gdi::HDC) {
    in_paint = true;
    tk::RunAfterPaint([&] {
      shown_in_paint = in_paint;
      tk::MSGALERT("File : Logo.bmp", "ATTENTION");
    });
    in_paint = false;
  };
  bmp->PaintNow();
  EXPECT_TRUE(boxes.Shown().empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_FALSE(shown_in_paint);
}

TEST_F(PaintTest, PaintBlockThatSetsTheBrushShowsItWithoutAPaintLoop) {
  tk::TDialog dlg(TestTemplate(), "t");
  int paints = 0;
  dlg.bPainted = [&](gdi::HDC) {
    ++paints;
    tk::TBrush* b = tk::TBrush::Solid(gdi::RGB(0, 128, 0));
    dlg.SetBrush(b);
    b->End();
  };
  dlg.Activate({.lModal = false});
  QTest::qWait(50);
  const int settled = paints;
  QTest::qWait(50);
  EXPECT_EQ(paints, settled);
  EXPECT_GE(settled, 1);
  EXPECT_EQ(ColourAt(dlg.PaintBitmap(), 0, 0), gdi::RGB(0, 128, 0));
  dlg.End();
}

}  // namespace
