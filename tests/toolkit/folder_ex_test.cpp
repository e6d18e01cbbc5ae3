// The tabbed folder: page changes, the tab under the mouse, mnemonics, the tab faces from the
// brush block, the pictures' alpha levels and the prompt colour.
#include <QTest>

#include "platform/toolkit/qt/bitmap.h"
#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/check_box.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/get.h"
#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/say.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::ColourAt;

struct Change {
  int n, old;
};

// Where a page stands in its folder (the pages stand in the folder's stack of pages).
QRect InFolder(const tk::TPage& page, const tk::TFolderEx& fld) {
  return QRect(page.mapTo(&fld, QPoint(0, 0)), page.size());
}

class FolderExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dlg_ = std::make_unique<tk::TDialog>(0, 0, 600, 400, "folder");
    fld_ = new tk::TFolderEx(*dlg_, tk::At{5, 10, 250, 150}, {}, {"Page &1", "Page &2", "Page &3"}, 5,
                             [this](int n, int old, tk::TFolderEx&) { changes_.push_back({n, old}); },
                             nullptr);
    fld_->SetFolderHeight(30);
  }
  std::unique_ptr<tk::TDialog> dlg_;
  tk::TFolderEx* fld_ = nullptr;
  std::vector<Change> changes_;
};

TEST_F(FolderExTest, SetOptionLimitsSkipsTheSelectedPageAndReportsTheChange) {
  dlg_->Activate({.lModal = false});
  EXPECT_EQ(fld_->nOption(), 1);
  EXPECT_TRUE(fld_->Page(1).isVisible());
  fld_->SetOption(1);
  EXPECT_TRUE(changes_.empty());
  fld_->SetOption(9);  // limited to the last page
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0].n, 3);
  EXPECT_EQ(changes_[0].old, 1);
  EXPECT_FALSE(fld_->Page(1).isVisible());
  EXPECT_TRUE(fld_->Page(3).isVisible());
  fld_->SetOption(0);  // limited to the first
  ASSERT_EQ(changes_.size(), 2u);
  EXPECT_EQ(changes_[1].n, 1);
  EXPECT_EQ(changes_[1].old, 3);
}

// A page has no frame: the size a painter takes from it (nWidth, nHeight) is its client area.
// Every page stands below the tab row, inside the folder, and moves when the row grows.
TEST_F(FolderExTest, PagesStandBelowTheTabRowAndKeepTheirSizeAsTheirClientSize) {
  for (const int row : {30, 40}) {
    SCOPED_TRACE(row);
    fld_->SetFolderHeight(row);
    for (int k = 1; k <= 3; ++k) {
      const tk::TPage& page = fld_->Page(k);
      EXPECT_EQ(tk::GETCLIENTRECT(page), (tk::Rect{0, 0, page.nHeight(), page.nWidth()})) << k;
      EXPECT_EQ(QSize(page.nWidth(), page.nHeight()), page.size()) << k;
      const QRect at = InFolder(page, *fld_);
      EXPECT_GE(at.y(), row) << k;
      EXPECT_GT(at.x(), 0) << k;
      EXPECT_LT(at.x() + at.width(), fld_->width()) << k;
      EXPECT_LT(at.y() + at.height(), fld_->height()) << k;
      EXPECT_EQ(at, InFolder(fld_->Page(1), *fld_)) << k;
    }
  }
}

TEST_F(FolderExTest, ClicksAndMnemonicsSelectAndTheMouseNamesTheTabUnderIt) {
  dlg_->Activate({.lModal = false});
  QApplication::setActiveWindow(dlg_.get());
  const tk::Rect tab2 = fld_->TabRect(2);
  QTest::mouseMove(&fld_->TabRow(), QPoint(tab2.left + 3, 10));
  EXPECT_EQ(fld_->nOver(), 2);
  QTest::mouseClick(&fld_->TabRow(), Qt::LeftButton, {}, QPoint(tab2.left + 3, 10));
  EXPECT_EQ(fld_->nOption(), 2);
  QTest::mouseMove(fld_, QPoint(tab2.left + 3, 100));  // the page area: no tab
  EXPECT_EQ(fld_->nOver(), 0);
  QTest::keyClick(dlg_.get(), Qt::Key_3, Qt::AltModifier);
  EXPECT_EQ(fld_->nOption(), 3);
}

// The mouse leaving the folder for the window around it leaves no tab under it.
TEST_F(FolderExTest, TheMouseLeavingTheFolderLeavesNoTabUnderIt) {
  dlg_->Activate({.lModal = false});
  QApplication::setActiveWindow(dlg_.get());
  const tk::Rect tab2 = fld_->TabRect(2);
  // The mouse comes in over the window beside the folder, moves onto a tab and back.
  const QPoint beside(fld_->x() + fld_->width() + 20, 10);
  QTest::mouseMove(dlg_.get(), beside);
  QTest::mouseMove(dlg_.get(), fld_->mapTo(dlg_.get(), QPoint(tab2.left + 3, 10)));
  ASSERT_EQ(fld_->nOver(), 2);
  QTest::mouseMove(dlg_.get(), beside);
  EXPECT_EQ(fld_->nOver(), 0);
}

// A page change shows the new page and puts the focus on its first control that takes it.
TEST_F(FolderExTest, APageChangeFocusesThePagesFirstControlThatTakesTheFocus) {
  bool a = true, b = true;
  new tk::TSay(fld_->Page(2), tk::At{2, 5, 50, 10}, "no stop");
  auto* first = new tk::TCheckBox(fld_->Page(2), tk::At{15, 5, 50, 12}, a, "&A");
  new tk::TCheckBox(fld_->Page(2), tk::At{30, 5, 50, 12}, b, "&B");
  auto* elsewhere = new tk::TCheckBox(*dlg_, tk::At{170, 10, 50, 12}, b, "&C");
  dlg_->Activate({.lModal = false});
  QApplication::setActiveWindow(dlg_.get());
  elsewhere->setFocus();
  ASSERT_TRUE(elsewhere->hasFocus());
  QTest::mouseClick(&fld_->TabRow(), Qt::LeftButton, {}, QPoint(fld_->TabRect(2).left + 3, 10));
  EXPECT_EQ(fld_->nOption(), 2);
  EXPECT_TRUE(first->hasFocus());
}

// The folder's Update makes the controls that follow their data read it again on every page,
// the hidden ones included.
TEST_F(FolderExTest, UpdateReachesEveryPage) {
  std::array<int, 3> reads{};
  for (int k = 1; k <= 3; ++k) {
    auto* probe = new tk::TMultiGet(fld_->Page(k), tk::At{1, 1, 20, 20},
                                    tk::GetVar([&reads, k] { return tk::GetVar::Value(std::string(++reads[k - 1], 'x')); },
                                               [](const tk::GetVar::Value&) {}));
    probe->lUpdate = true;
  }
  dlg_->Activate({.lModal = false});
  reads = {};
  fld_->Update();
  EXPECT_EQ(reads, (std::array<int, 3>{1, 1, 1}));
}

// nSeparator pixels lie between two tabs, where the tab row shows the window beneath.
TEST_F(FolderExTest, TheSeparatorSpacesTheTabs) {
  constexpr gdi::COLORREF kBlue = 0xFF0000;
  auto* fld = new tk::TFolderEx(*dlg_, tk::At{5, 10, 250, 150}, {}, {"Page &1", "Page &2"}, 5, nullptr,
                                [](tk::TFolderEx&, int) { return gdi::CreateSolidBrush(kBlue); });
  fld->SetFolderHeight(30);
  for (const int gap : {2, 9}) {
    SCOPED_TRACE(gap);
    fld->nSeparator = gap;
    fld->TabRow().PaintNow();
    const tk::Rect t1 = fld->TabRect(1), t2 = fld->TabRect(2);
    EXPECT_EQ(t2.left - t1.right, gap);
    EXPECT_EQ(t2.Width(), t1.Width());
    EXPECT_EQ(ColourAt(fld->TabRow().PaintBitmap(), t1.right - 2, 15), kBlue);
    EXPECT_EQ(ColourAt(fld->TabRow().PaintBitmap(), t2.left + 2, 15), kBlue);
    for (int x = t1.right; x < t2.left; ++x) EXPECT_NE(ColourAt(fld->TabRow().PaintBitmap(), x, 15), kBlue) << x;
  }
  delete fld;
}

// Around the selected page, between the page and the folder's outline, the folder shows the
// page's own brush.
TEST_F(FolderExTest, TheMarginAroundThePageShowsThePagesBrush) {
  constexpr gdi::COLORREF kGreen = 0x00FF00;
  tk::TBrush* brush = tk::TBrush::Solid(kGreen);
  fld_->Page(1).SetBrush(brush);
  brush->End();
  fld_->PaintNow();
  const QRect page = InFolder(fld_->Page(1), *fld_);
  const int mid_x = page.center().x(), mid_y = page.center().y();
  const QPoint margins[] = {{page.left() - 1, mid_y}, {page.right() + 1, mid_y}, {mid_x, page.top() - 1},
                            {mid_x, page.bottom() + 1}};
  for (const QPoint at : margins) {
    ASSERT_GT(at.x(), 0);
    ASSERT_LT(at.x(), fld_->width() - 1);
    ASSERT_LT(at.y(), fld_->height() - 1);
    EXPECT_EQ(ColourAt(fld_->PaintBitmap(), at.x(), at.y()), kGreen) << at.x() << "," << at.y();
  }
}

// Alignment 0: the picture at the tab's left and the prompt centred in what it leaves, as much
// room on its left as on its right.
TEST_F(FolderExTest, APromptOfAlignmentZeroIsCentredBesideThePicture) {
  tk_test::TempFolder dir;
  const gdi::HBITMAP pic = gdi::CreateBitmap(8, 8, 1, 32, nullptr);
  const gdi::PixelView v = gdi::GetBitmapPixels(pic);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) v.Row(y)[x] = x == 0 && y == 0 ? 0x00FFFFFF : 0x000000FF;  // blue, white corner
  ASSERT_EQ(gdi::SaveBmpFile(dir.File("p.bmp"), pic, 24).code(), rt::Code::kOk);
  gdi::DeleteObject(pic);
  auto* fld = new tk::TFolderEx(*dlg_, tk::At{5, 10, 250, 150}, {dir.File("p.bmp")}, {"Wide &prompt"}, 5, nullptr,
                                [](tk::TFolderEx&, int) { return gdi::CreateSolidBrush(0xFFFFFF); }, {0});
  fld->SetFolderHeight(30);
  fld->bClrText = [](tk::TFolderEx&, int) { return gdi::COLORREF{0}; };
  fld->TabRow().PaintNow();
  const tk::Rect t = fld->TabRect(1);
  // Away from the outline's corners and sides: the picture's blue, then the prompt's ink.
  int pic_right = -1, ink_left = t.right, ink_right = -1;
  for (int y = 8; y < 24; ++y) {
    for (int x = t.left + 2; x < t.right - 2; ++x) {
      const gdi::COLORREF c = ColourAt(fld->TabRow().PaintBitmap(), x, y);
      if (c == 0xFF0000u) {
        pic_right = std::max(pic_right, x);
      } else if (c != 0xFFFFFFu) {
        ink_left = std::min(ink_left, x);
        ink_right = std::max(ink_right, x);
      }
    }
  }
  ASSERT_GE(pic_right, t.left);
  ASSERT_GT(ink_left, pic_right);
  EXPECT_NEAR(ink_left - (pic_right + 1), t.right - 1 - ink_right, 1);
  delete fld;
}

// The tab row is a stop of the Tab key before the pages, as the platform's tab control is, and
// shows that it has the focus; the folder itself is none. The tab row's arrows, Home and End
// turn the pages while the focus stays on it.
TEST_F(FolderExTest, TheTabKeyStopsOnTheTabRowWhoseKeysTurnThePages) {
  bool a = true, b = true;
  auto* on_page = new tk::TCheckBox(fld_->Page(1), tk::At{5, 5, 50, 12}, a, "&A");
  auto* on_dialog = new tk::TCheckBox(*dlg_, tk::At{170, 10, 50, 12}, b, "&B");
  dlg_->Activate({.lModal = false});
  QApplication::setActiveWindow(dlg_.get());
  on_page->setFocus();
  std::vector<QWidget*> stops;
  for (int n = 0; n < 4; ++n) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops.push_back(QApplication::focusWidget());
  }
  QWidget* row = &fld_->TabRow();
  EXPECT_EQ(stops, (std::vector<QWidget*>{on_dialog, row, on_page, on_dialog}));

  row->setFocus(Qt::TabFocusReason);
  QTest::keyClick(row, Qt::Key_Tab, Qt::ShiftModifier);  // back from the page's control
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), row);
  EXPECT_TRUE(fld_->TabRow().lFocusMark());
  struct Case {
    Qt::Key key;
    int page;
  };
  for (const Case& c : {Case{Qt::Key_Right, 2}, Case{Qt::Key_End, 3}, Case{Qt::Key_Left, 2}, Case{Qt::Key_Home, 1}}) {
    SCOPED_TRACE(c.key);
    QTest::keyClick(row, c.key);
    EXPECT_EQ(fld_->nOption(), c.page);
    EXPECT_TRUE(fld_->Page(c.page).isVisible());
    EXPECT_EQ(QApplication::focusWidget(), row);
  }
  ASSERT_EQ(changes_.size(), 4u);
  EXPECT_EQ(changes_[1].n, 3);
  EXPECT_EQ(changes_[1].old, 2);
}

TEST_F(FolderExTest, TabFacesTakeTheBlocksBrushThePromptItsColourAndEachBrushIsDeleted) {
  std::vector<int> asked;
  fld_->SetFolderHeight(30);
  auto* fld = new tk::TFolderEx(
      *dlg_, tk::At{5, 10, 250, 150}, {}, {"Page &1", "Page &2"}, 5, nullptr,
      [&](tk::TFolderEx&, int n) {
        asked.push_back(n);
        return gdi::CreateSolidBrush(n == 1 ? 0x0000FF : 0x00FF00);
      });
  fld->SetFolderHeight(30);
  fld->bClrText = [](tk::TFolderEx&, int) { return gdi::COLORREF{128}; };
  const size_t before = gdi::LiveObjectCount();
  fld->TabRow().PaintNow();
  EXPECT_EQ(gdi::LiveObjectCount(), before);
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  const tk::Rect t1 = fld->TabRect(1), t2 = fld->TabRect(2);
  EXPECT_EQ(ColourAt(fld->TabRow().PaintBitmap(), t1.left + 3, 2), 0x0000FFu);
  EXPECT_EQ(ColourAt(fld->TabRow().PaintBitmap(), t2.left + 3, 2), 0x00FF00u);
  // The prompt: pixels of colour 128 on the tab's face, and none in the black a prompt takes
  // without bClrText.
  int prompt = 0, black = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = t1.left; x < t1.right; ++x) {
      prompt += ColourAt(fld->TabRow().PaintBitmap(), x, y) == 128u;
      black += ColourAt(fld->TabRow().PaintBitmap(), x, y) == 0u;
    }
  }
  EXPECT_GT(prompt, 10);
  EXPECT_EQ(black, 0);
  delete fld;
}

TEST_F(FolderExTest, AnAlphaPictureIsDrawnAtTheTabsLevel) {
  // A 4 x 4 white picture, fully opaque in its own alpha channel.
  tk_test::TempFolder dir;
  const gdi::HBITMAP pic = gdi::CreateBitmap(4, 4, 1, 32, nullptr);
  const gdi::PixelView v = gdi::GetBitmapPixels(pic);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) v.Row(y)[x] = 0xFFFFFFFF;
  ASSERT_EQ(gdi::SaveBmpFile(dir.File("a.bmp"), pic, 32).code(), rt::Code::kOk);
  gdi::DeleteObject(pic);
  auto* fld = new tk::TFolderEx(*dlg_, tk::At{5, 10, 250, 150}, {dir.File("a.bmp"), dir.File("a.bmp")},
                                {"A", "B"}, 5, nullptr,
                                [](tk::TFolderEx&, int) { return gdi::CreateSolidBrush(0); });
  fld->SetFolderHeight(30);
  fld->SetAlphaLevel(1, 255);
  fld->SetAlphaLevel(2, 50);
  fld->TabRow().PaintNow();
  const int top = (30 - 4) / 2;
  // On black: 255 shows white, 50 shows 50 of 255.
  EXPECT_EQ(ColourAt(fld->TabRow().PaintBitmap(), fld->TabRect(1).left + 6 + 1, top + 1), 0xFFFFFFu);
  EXPECT_EQ(ColourAt(fld->TabRow().PaintBitmap(), fld->TabRect(2).left + 6 + 1, top + 1) & 0xFF, 50u);
  delete fld;
}

// A page that takes a new background repaints the controls on it, opaque ones included, so no
// control keeps the background of the brush before.
TEST_F(FolderExTest, ARefreshOfAPageRepaintsItsControls) {
  auto* picture = new tk::TBitmap(fld_->Page(1), tk::At{10, 10, 40, 40});
  int paints = 0;
  picture->bPainted = [&](gdi::HDC) { ++paints; };
  dlg_->Activate({.lModal = false});
  QApplication::processEvents();
  paints = 0;
  fld_->Page(1).Refresh();
  QApplication::processEvents();
  EXPECT_GE(paints, 1);
}

}  // namespace
