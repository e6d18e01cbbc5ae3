// The page backgrounds, read from the pages' pixels: each page's brush laid from its design,
// taken by its transparent controls, and no brush, bitmap or device context left behind.
#include <QApplication>

#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/get.h"
#include "tests/foldertest/folder_fixture.h"

namespace {

using ft_test::FolderTest;

constexpr int kRed = 255;
constexpr int kBlue = 16711680;

gdi::COLORREF At(tk::TPage& page, int x, int y) {
  page.PaintNow();
  return gdi::ColorOf(gdi::GetBitmapPixels(page.PaintBitmap()).Row(y)[x]);
}

class BackgroundsTest : public FolderTest {
 protected:
  void Design(int k, int mode) {
    project::PageDesign& p = state_.pages[k - 1];
    p.nGrad = mode;
    p.nGradC1 = kRed;
    p.nGradC2 = kBlue;
  }
  void Rebuild() { ft::FLD_GRAD(*f_->oFld, state_.pages); }
  int H() const { return f_->oFld->height(); }
  int W() const { return f_->oFld->width(); }
};

TEST_F(BackgroundsTest, ASolidPageIsColourOneAllOverWhateverItsPositionAndDirection) {
  Open();
  Design(1, 1);
  state_.pages[0].nGradPos = rt::Num(0.3, 1);
  state_.pages[0].lGradDir = true;
  Rebuild();
  tk::TPage& page = Page(1);
  for (int y = 0; y < page.height(); y += 37)
    for (int x = 0; x < page.width(); x += 53) ASSERT_EQ(At(page, x, y), gdi::COLORREF(kRed)) << x << "," << y;
}

TEST_F(BackgroundsTest, ALinearPageAtPositionOneRunsOneBandOverTheFolder) {
  Open();
  Design(2, 2);
  state_.pages[1].nGradC1 = 0;  // black to red, top to bottom
  state_.pages[1].nGradC2 = kRed;
  state_.pages[1].nGradPos = rt::Num(1, 0);
  state_.pages[1].lGradDir = true;
  Rebuild();
  tk::TPage& page = Page(2);
  EXPECT_EQ(At(page, 10, 0), 0u);
  // One band over the folder's height: the red only grows down the page.
  int last = -1;
  for (int y = 0; y < page.height(); y += 20) {
    const int red = At(page, 10, y) & 0xFF;
    EXPECT_GE(red, last) << y;
    last = red;
  }
  EXPECT_NEAR(At(page, 10, page.height() - 1) & 0xFF, 255.0 * (page.height() - 1) / H(), 3);
  EXPECT_EQ(gdi::GetBitmapPixels(page.oBrush()->hBitmap()).height, H());
  EXPECT_EQ(gdi::GetBitmapPixels(page.oBrush()->hBitmap()).width, W());
}

// The circle's centre, where the page shows colour 1 exactly: the middle of the folder rectangle
// moved by the top offset (per cent of the folder's height, downward) and the left offset (per
// cent of its width, to the right; a negative one a pixel further left). Page 2 at 0 per cent
// stays at the middle after page 1's offsets; page 3 has page 1's offsets swapped.
TEST_F(BackgroundsTest, ACircleCentreMovesByItsOwnOffsetsAndZeroPerCentStaysCentred) {
  Open();
  struct Circle {
    int page, top, left;
  };
  const Circle circles[] = {{1, 30, -30}, {2, 0, 0}, {3, -30, 30}};
  for (const Circle& c : circles) {
    Design(c.page, 3);
    state_.pages[c.page - 1].nCircleT = c.top;
    state_.pages[c.page - 1].nCircleL = c.left;
  }
  Rebuild();
  const auto offset = [](int per_cent, int extent) {
    const double e = extent / 100.0 * per_cent;
    return static_cast<int>(per_cent > 0 ? e : per_cent < 0 ? -1 + e : 0);
  };
  for (const Circle& c : circles) {
    SCOPED_TRACE(c.page);
    const int x = W() / 2 + offset(c.left, W()), y = H() / 2 + offset(c.top, H());
    tk::TPage& page = Page(c.page);
    ASSERT_LT(y + 1, page.height());
    EXPECT_EQ(At(page, x, y), gdi::COLORREF(kRed));
    for (const QPoint next : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
      EXPECT_NE(At(page, next.x(), next.y()), gdi::COLORREF(kRed)) << next.x() << "," << next.y();
  }
}

TEST_F(BackgroundsTest, ADiagonalPatternHasThePagesSizeAndItsBandsRunOverHeightPlusWidth) {
  Open();
  Design(3, 4);
  state_.pages[2].nDiagPos = rt::Num(0.5, 2);
  state_.pages[2].lDiagDir = true;
  Rebuild();
  tk::TPage& page = Page(3);
  const gdi::PixelView pattern = gdi::GetBitmapPixels(page.oBrush()->hBitmap());
  EXPECT_EQ(pattern.width, page.nWidth());
  EXPECT_EQ(pattern.height, page.nHeight());
  EXPECT_EQ(At(page, 0, 0), gdi::COLORREF(kRed));
  // Colour 2 where row plus column is half of height plus width.
  const int half = (H() + W()) / 2;
  const gdi::COLORREF mid = At(page, half - 100, 100);
  EXPECT_LE(mid & 0xFF, 3u);
  EXPECT_GE(mid >> 16, 252u);
}

TEST_F(BackgroundsTest, AModeOfFiveKeepsThePageAndItsControlsAsTheyWere) {
  Open();
  Rebuild();
  tk::TBrush* before = Page(4).oBrush();
  tk::TBrush* control_before = f_->show[3]->oBrush();
  state_.pages[3].nGrad = 5;
  Rebuild();
  EXPECT_EQ(Page(4).oBrush(), before);
  EXPECT_EQ(f_->show[3]->oBrush(), control_before);
}

TEST_F(BackgroundsTest, ABlankPageShowsTheWindowFaceAndItsControlsTakeNoLeftOverBrush) {
  Open();
  Design(1, 2);
  Design(2, 0);
  Rebuild();
  EXPECT_EQ(Page(2).oBrush(), nullptr);
  EXPECT_EQ(f_->show[1]->oBrush(), nullptr);
  EXPECT_EQ(At(Page(2), 50, 50), tk::kFaceColor);
}

TEST_F(BackgroundsTest, TransparentControlsTakeThePageBrushAndOnlyPageFiveIsUpdated) {
  Open();
  std::array<int, 2> reads{};
  for (int i : {0, 1}) {
    const int k = i == 0 ? 1 : 5;
    auto* probe = new tk::TMultiGet(Page(k), tk::At{1, 1, 10, 10},
                                    tk::GetVar([&reads, i] { return tk::GetVar::Value(std::string(++reads[i], 'x')); },
                                               [](const tk::GetVar::Value&) {}));
    probe->lUpdate = true;
  }
  reads = {};
  Rebuild();
  EXPECT_EQ(reads[0], 0);
  EXPECT_EQ(reads[1], 1);
  for (int k = 1; k <= 5; ++k) {
    for (tk::TControl* c : Page(k).aControls()) {
      if (c->lTransparent) {
        EXPECT_EQ(c->oBrush(), Page(k).oBrush()) << k;
      }
    }
  }
}

TEST_F(BackgroundsTest, FiftyDesignClicksLeaveAsManyGdiObjectsAsOne) {
  Open();
  // The same modes on the same pages before and after the fifty clicks.
  const auto same_designs = [this] {
    for (int m = 1; m <= 4; ++m) wb::DesignClick(*f_, m, m);
    wb::DesignClick(*f_, 2, 5);
    QApplication::processEvents();
  };
  same_designs();
  const std::size_t live = gdi::LiveObjectCount();
  for (int n = 0; n < 50; ++n) wb::DesignClick(*f_, 1 + n % 4, 1 + n % 5);
  same_designs();
  EXPECT_EQ(gdi::LiveObjectCount(), live);
}

}  // namespace
