// The real main window: what it shows at the start, the steps through the projects with
// everything following the loaded record, the pages' pieces and the bottom row.
#include <QScreen>
#include <QTest>
#include <sys/stat.h>

#include <fstream>
#include <QTimer>

#include "platform/pictures/brush.h"
#include "tests/foldertest/button_case.h"
#include "tests/foldertest/shown_window.h"
#include "tests/tableaccess/box_text.h"
#include "folderview_fixture.h"

namespace fv_test {
namespace {

using tableaccess_test::Describe;

class MainWindow : public FolderViewTest {};

TEST_F(MainWindow, OpensOnTheStartProjectWithItsFolder) {
  Open({Solid("Beta", 100), Solid("Alpha", 200, true)});
  EXPECT_TRUE(boxes().Shown().empty()) << Describe(boxes().Shown()).front();
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Alpha");
  EXPECT_EQ(v_.oFld->aPrompts(),
            (std::vector<std::string>{"Gradient &1", "Gradient &2", "Gradient &3", "Gradient &4", "Gradient &5"}));
  EXPECT_EQ(v_.oFld->nOption(), 1);
  EXPECT_EQ(v_.oFld->nFolderHeight, 30);
  // 380 x 240 layout units at two pixels each.
  EXPECT_EQ(v_.oFld->nWidth(), 760);
  EXPECT_EQ(v_.oFld->nHeight(), 480);
  // 800 by 590 written into the window's template, which gives the client area.
  EXPECT_EQ(v_.oDlg1->width(), 800);
  EXPECT_EQ(v_.oDlg1->height(), 590);
  // The tiles at top 255, lefts 10, 55, 100, 145 and 190, 38 x 31 layout units.
  const int lefts[] = {10, 55, 100, 145, 190};
  for (int k = 1; k <= project::kPageCount; ++k) {
    const tk::TTitle* tile = v_.tiles[k - 1];
    EXPECT_EQ(QRect(tile->x(), tile->y(), tile->width(), tile->height()), QRect(2 * lefts[k - 1], 510, 76, 62)) << k;
    EXPECT_TRUE(tile->lBorder && tile->lRound && !tile->lShadow) << k;
  }
  ASSERT_NE(v_.oDlg1->oBrush(), nullptr);  // the marble
  EXPECT_EQ(Snippets()[0], "DEFINE BRUSH oBrush COLOR 201");
  EXPECT_EQ(Snippets()[4], "DEFINE BRUSH oBrush COLOR 205");
  for (int k = 1; k <= project::kPageCount; ++k) {
    EXPECT_EQ(TileCentre(k), static_cast<gdi::COLORREF>(200 + k)) << k;
    EXPECT_EQ(PageBackground(k), static_cast<gdi::COLORREF>(200 + k)) << k;
  }
}

// The window's own size in pixels, the folder and the five tiles in layout units (two pixels).
TEST_F(MainWindow, TheWindowTheFolderAndTheTilesStandInTheirPlaces) {
  Open({Solid("one", 100, true)});
  EXPECT_EQ(v_.oDlg1->ClientRect(), (tk::Rect{0, 0, 590, 800}));
  // Centred on the screen: the middle of its outer frame on the middle of the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint middle(v_.oDlg1->x() + v_.oDlg1->nWidth() / 2, v_.oDlg1->y() + v_.oDlg1->nHeight() / 2);
  EXPECT_LE((middle - screen.center()).manhattanLength(), 2) << middle.x() << "," << middle.y();
  EXPECT_EQ(QPoint(v_.oFld->x(), v_.oFld->y()), QPoint(20, 20));
  EXPECT_EQ(v_.oFld->nSeparator, 2);
  EXPECT_EQ(v_.oFld->nRound(), 5);
  const int lefts[] = {10, 55, 100, 145, 190};
  for (int k = 1; k <= project::kPageCount; ++k) {
    SCOPED_TRACE(k);
    const tk::TTitle& tile = *v_.tiles[k - 1];
    EXPECT_EQ(QRect(tile.x(), tile.y(), tile.width(), tile.height()), QRect(2 * lefts[k - 1], 510, 76, 62));
    EXPECT_TRUE(tile.lBorder);
    EXPECT_TRUE(tile.lRound);
    EXPECT_FALSE(tile.lShadow);
  }
}

TEST_F(MainWindow, NoStartMarkShowsTheBlankRecordThenNextAndPreviousFindTheEnds) {
  Open({Solid("Beta", 100), Solid("alpha", 200), Solid("Gamma", 300)});
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle);
  for (const project::PageDesign& page : v_.pages) EXPECT_EQ(page.nGrad, 0);
  EXPECT_EQ(Snippets(), std::vector<std::string>(project::kPageCount, ""));
  // Nothing paints on a tile of mode 0: it looks as it does without its paint block.
  for (tk::TTitle* tile : v_.tiles) {
    tile->PaintNow();
    const QImage painted = tile->PaintImage();
    const auto block = std::move(tile->bPainted);
    tile->bPainted = nullptr;
    tile->PaintNow();
    EXPECT_EQ(painted, tile->PaintImage());
    tile->bPainted = block;
  }
  v_.oNext->Click();
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "alpha");
  // Back past the end, then previous: the last in tag order.
  v_.db.Select("SET");
  (void)v_.db.GoBottom();
  (void)v_.db.Skip(1);
  v_.oPrev->Click();
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Gamma");
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(MainWindow, AfterAStepEverythingShowsTheNewRecordOnPageOne) {
  Open({Solid("Gamma", 300), Solid("alpha", 100, true), Solid("Beta", 200)});
  struct Step {
    tk::TBtnBmp* button;
    const char* name;
    int base;
  };
  const Step steps[] = {{v_.oPrev, "Gamma", 300}, {v_.oNext, "alpha", 100}, {v_.oNext, "Beta", 200},
                        {v_.oNext, "Gamma", 300}, {v_.oNext, "alpha", 100}};
  for (const Step& s : steps) {
    v_.oFld->SetOption(3);
    QTest::mouseClick(s.button, Qt::LeftButton);
    SCOPED_TRACE(s.name);
    EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + s.name);
    EXPECT_EQ(v_.oFld->nOption(), 1);
    for (int k = 1; k <= project::kPageCount; ++k) {
      const int colour = s.base + k;
      EXPECT_EQ(SnippetField(k)->cText(), "DEFINE BRUSH oBrush COLOR " + std::to_string(colour));
      EXPECT_EQ(TileCentre(k), static_cast<gdi::COLORREF>(colour));
      EXPECT_EQ(PageBackground(k), static_cast<gdi::COLORREF>(colour));
    }
  }
}

TEST_F(MainWindow, AnEmptyTableStaysOnTheBlankRecord) {
  Open({});
  for (tk::TBtnBmp* button : {v_.oNext, v_.oPrev}) {
    button->Click();
    EXPECT_EQ(v_.oDlg1->cTitle(), kTitle);
    EXPECT_EQ(Snippets(), std::vector<std::string>(project::kPageCount, ""));
  }
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(MainWindow, AnotherProgramsColourFieldsChangeNothingHere) {
  Open({Solid("one", 100, true), Solid("two", 200)});
  const QImage before = v_.oDlg1->grab().toImage();
  for (const char* field : {"NVALRGB", "NRESRGB", "NGRADCOL1", "NGRADCOL2", "NBRIGHTRGB"})
    WriteElsewhere(1, field, 99);
  v_.oNext->Click();
  v_.oPrev->Click();
  QApplication::processEvents();
  EXPECT_EQ(v_.oDlg1->grab().toImage(), before);
}

TEST_F(MainWindow, PagesCarryTheirLogoShowButtonAndSnippetFieldAtThePreviewsPlaces) {
  Open({Solid("one", 100, true)});
  for (int k = 1; k <= project::kPageCount; ++k) {
    SCOPED_TRACE(k);
    tk::TPage& page = v_.oFld->Page(k);
    tk::TMultiGet* field = SnippetField(k);
    ASSERT_NE(field, nullptr);
    // Top 185, left 5, 315 x 28 layout units.
    EXPECT_EQ(QRect(field->x(), field->y(), field->width(), field->height()), QRect(10, 370, 630, 56));
    tk::TBtnBmp* show = v_.show[k - 1];
    EXPECT_EQ(show->parentWidget(), &page);
    EXPECT_EQ(QRect(show->x(), show->y(), show->width(), show->height()), QRect(650, 370, 92, 58));
    EXPECT_EQ(show->cCaption(), k == 1 ? "&Show \r\nfunction" : " &Show\r\nfunction");
    EXPECT_EQ(show->cToolTip().cText, "Show RGB");
    EXPECT_EQ(show->cToolTip().cTitle, "RGB");
    // The logo: a picture of many colours, the same on every page.
    auto* logo = Child<tk::TImage>(page);
    ASSERT_NE(logo, nullptr);
    logo->PaintNow();
    const QImage image = logo->PaintImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 16);
  }
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(MainWindow, TheBottomRowsButtons) {
  Open({Solid("one", 100, true)});
  const ft_test::ButtonCase cases[] = {
      {v_.oLoad, {484, 510, 110, 64}, " &Load from\r\n Project", nullptr, nullptr, 11513775},
      {v_.oPrev, {604, 510, 40, 64}, "", "SKIP\r\nprevious", "SKIP", 11513775},
      {v_.oNext, {650, 510, 40, 64}, "", "SKIP\r\nnext", "SKIP", 11513775},
      {v_.oExit, {700, 510, 80, 64}, "&Exit Folder", "Exit\r\nSettings", "EXIT", 6711039},
  };
  for (const ft_test::ButtonCase& c : cases) ft_test::ExpectButton(c);
  EXPECT_EQ(v_.oExit->nLayout, tk::TBtnBmp::Layout::kTop);
  QTest::mouseClick(v_.oExit, Qt::LeftButton);
  EXPECT_FALSE(v_.oDlg1->isVisible());
}

TEST_F(MainWindow, EscEndsTheWindow) {
  Open({Solid("one", 100, true)});
  QTest::keyClick(v_.oDlg1.get(), Qt::Key_Escape);
  EXPECT_FALSE(v_.oDlg1->lActive());
}

TEST_F(MainWindow, AShowButtonOpensThePagesCodeWindow) {
  Row row = Solid("one", 100, true);
  row.fields["N2_GRAD"] = 3;
  Open({row});
  v_.oFld->SetOption(2);
  std::string caption, exit_prompt;
  QTimer::singleShot(0, [&] {
    auto* window = dynamic_cast<tk::TDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    caption = window->cTitle();
    auto* exit = window->Control<tk::TBtnBmp>(70);
    ASSERT_NE(exit, nullptr);
    exit_prompt = exit->cCaption();
    QTest::mouseClick(exit, Qt::LeftButton);
  });
  QTest::mouseClick(v_.show[1], Qt::LeftButton);
  EXPECT_EQ(caption, "RGB-translation");
  EXPECT_EQ(exit_prompt, "&Exit ");
  EXPECT_TRUE(boxes().Shown().empty());
}

// Where the button shows its picture, drawn at its own size with its top-left pixel's colour
// left out: the one place whose pixels all match the picture's.
QRect PictureAt(const QImage& face, const std::string& file) {
  const rt::StatusOr<gdi::HBITMAP> read = gdi::LoadBmpFile(file);
  EXPECT_NE(read.value_or(0), 0u) << file;
  if (!read.value_or(0)) return {};
  const gdi::PixelView pic = gdi::GetBitmapPixels(read.value_or(0));
  const uint32_t key = pic.Row(0)[0] & 0xFFFFFF;
  QRect found;
  for (int oy = 0; oy + pic.height <= face.height() && found.isEmpty(); ++oy) {
    for (int ox = 0; ox + pic.width <= face.width() && found.isEmpty(); ++ox) {
      bool all = true;
      for (int y = 0; y < pic.height && all; ++y) {
        for (int x = 0; x < pic.width && all; ++x) {
          const uint32_t p = pic.Row(y)[x] & 0xFFFFFF;
          all = p == key || (face.pixel(ox + x, oy + y) & 0xFFFFFF) == p;
        }
      }
      if (all) found = QRect(ox, oy, pic.width, pic.height);
    }
  }
  gdi::DeleteObject(read.value_or(0));
  return found;
}

// The prompt's ink: what differs from its row's face colour (taken at the left edge) outside
// the picture, away from the rounded corners.
QRect InkBox(const QImage& face, const QRect& picture) {
  QRect box;
  for (int y = 6; y < face.height() - 6; ++y)
    for (int x = 2; x < face.width() - 2; ++x)
      if (!picture.contains(x, y) && face.pixel(x, y) != face.pixel(1, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// "&Exit Folder" with its picture on top: the picture centred across, above the prompt, which
// is centred under it; laid out "LEFT", the picture stands left of the prompt, centred up and
// down.
TEST_F(MainWindow, ExitFoldersPictureStandsCentredAbovePrompt) {
  Open({Solid("one", 100, true)});
  tk::TBtnBmp& exit = *v_.oExit;
  ASSERT_EQ(exit.cCaption(), "&Exit Folder");
  exit.PaintNow();
  const QImage top_face = exit.PaintImage();
  const QRect top = PictureAt(top_face, (dir_ / "SYSTEM" / "Exit.Bmp").string());
  ASSERT_FALSE(top.isEmpty());
  const QRect below = InkBox(top_face, top);
  ASSERT_FALSE(below.isEmpty());
  EXPECT_NEAR(top.left() + top.right(), exit.width() - 1, 1);
  EXPECT_LE(top.bottom(), below.top());
  EXPECT_NEAR(below.left() + below.right(), exit.width() - 1, 3);

  exit.nLayout = tk::TBtnBmp::Layout::kLeft;
  exit.PaintNow();
  const QImage left_face = exit.PaintImage();
  const QRect left = PictureAt(left_face, (dir_ / "SYSTEM" / "Exit.Bmp").string());
  ASSERT_FALSE(left.isEmpty());
  const QRect beside = InkBox(left_face, left);
  EXPECT_LT(left.right(), beside.left());
  EXPECT_NEAR(left.top() + left.bottom(), exit.height() - 1, 1);
}

// Every page's show button opens its code window, captioned "RGB-translation", in the
// preview's own template for the page's mode: SHOWRGB2 (380 x 192 dialog units) for colour and
// diagonal, SHOWRGB1 (380 x 278) for linear and circle, two pixels a unit.
TEST_F(MainWindow, EveryCodeWindowIsCaptionedRGBTranslationOnThePreviewsTemplates) {
  Row row{"modes", true};
  for (int k = 1; k <= project::kPageCount; ++k) row.fields["N" + std::to_string(k) + "_GRAD"] = (k - 1) % 4 + 1;
  Open({row});
  const QSize small(760, 384), large(760, 556);
  const QSize sizes[] = {small, large, large, small, small};
  for (int k = 1; k <= project::kPageCount; ++k) {
    SCOPED_TRACE(k);
    QTest::mouseClick(&v_.oFld->TabRow(), Qt::LeftButton, {}, QPoint(v_.oFld->TabRect(k).left + 3, 10));
    ASSERT_EQ(v_.oFld->nOption(), k);
    const ft_test::ShownWindow window = ft_test::ShowAndExit(v_.show[k - 1]);
    ASSERT_TRUE(window.shown);
    EXPECT_EQ(window.title, "RGB-translation");
    EXPECT_EQ(window.size, sizes[k - 1]);
    EXPECT_EQ(window.exit_prompt, "&Exit ");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the exit button closed it";
  }
  EXPECT_TRUE(boxes().Shown().empty());
}

// The main window, shown and painted a few times, then the chooser: each tells the boxes given
// and no more, and both keep their backgrounds and work.
class Backgrounds : public MainWindow {
 protected:
  void OpenAndChoose(const std::vector<std::string>& main_told, const std::vector<std::string>& chooser_told) {
    Open({Solid("one", 100, true), Solid("two", 200)});
    ASSERT_TRUE(v_.oDlg1->isVisible());
    for (int paint = 0; paint < 3; ++paint) {
      v_.oDlg1->repaint();
      QApplication::processEvents();
    }
    EXPECT_EQ(Describe(boxes().Shown()), main_told);
    EXPECT_EQ(v_.oDlg1->oBrush(), nullptr);
    // The init block went on to the page backgrounds.
    EXPECT_EQ(PageBackground(3), 103u);
    FreshBoxes();
    const std::unique_ptr<fv::Chooser> c = fv::BuildChooser(v_);
    fv::RunChooser(v_, *c, false);
    EXPECT_EQ(Describe(boxes().Shown()), chooser_told);
    c->data.oData->GoTo(2);
    EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "two");
  }
};

TEST_F(Backgrounds, WithoutMarbleAndBrickTheWindowsKeepTheirBackgroundAndWork) {
  std::filesystem::remove(dir_ / "SYSTEM" / "Marble.bmp");
  std::filesystem::remove(dir_ / "SYSTEM" / "Brick.bmp");
  OpenAndChoose({"alert File : Marble.bmp\r\ndoes not exist\r\nto create brush ! | ATTENTION"},
                {"alert File : Brick.bmp\r\ndoes not exist\r\nto create brush ! | ATTENTION"});
}

// Marble, Brick and the page logo there but no pictures: each is told once as what it is, in
// the missing picture's alert.
TEST_F(Backgrounds, PicturesThatAreNoPicturesAreToldForWhatTheyAre) {
  const std::filesystem::path system = dir_ / "SYSTEM";
  for (const char* name : {"Marble.bmp", "Brick.bmp", "Logo.bmp"}) std::filesystem::remove(system / name);
  ASSERT_EQ(::mkfifo((system / "Marble.bmp").c_str(), 0644), 0);
  std::filesystem::create_directory(system / "Logo.bmp");
  std::ofstream(system / "Brick.bmp") << "BM but no picture";
  OpenAndChoose({"alert File : Marble.bmp\r\nis not a file\r\nto create brush ! | ATTENTION",
                 "alert File : Logo.bmp\r\nis not a file\r\nto show Image ! | ATTENTION"},
                {"alert File : Brick.bmp\r\nis damaged\r\nto create brush ! | ATTENTION"});
}

TEST_F(MainWindow, AMissingTableEndsBeforeAnyWindowShows) {
  EXPECT_EQ(fv::StartUp(v_, app_).code(), rt::Code::kProgramEnd);
  EXPECT_EQ(Describe(boxes().Shown()), std::vector<std::string>{"alert PROJECT.DBF doesn't exist | Attention"});
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_FALSE(v_.oDlg1->isVisible());
}

TEST_F(MainWindow, ShutDownClosesTheTable) {
  Open({Solid("one", 100, true)});
  fv::ShutDown(v_);
  EXPECT_FALSE(db_.Select("SET"));
  // Nothing holds the file: it opens exclusively.
  EXPECT_TRUE(other_.Use(file_, "SET", dbf::Share::kExclusive).ok());
}

}  // namespace
}  // namespace fv_test
