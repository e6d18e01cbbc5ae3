// Fonts ("ARIAL" with Arial's metrics from Liberation Sans, negative heights in pixels, bold)
// and labels drawn transparent over the window background, read by a screen reader as texts.
#include <QAccessible>
#include <QFontInfo>

#include "platform/pictures/brush.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/qt/say.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::ColourAt;
using tk_test::TestTemplate;

TEST(TFont, ArialMapsToLiberationSansAtTheCharacterHeight) {
  App();
  struct Case {
    int height;
    bool bold;
  } cases[] = {{-10, false}, {-12, false}, {-14, false}, {-16, true}};
  for (const Case& c : cases) {
    const tk::TFont font("ARIAL", 0, c.height, c.bold);
    const QFontInfo info(font.qfont());
    EXPECT_EQ(info.family(), "Liberation Sans") << c.height;
    EXPECT_EQ(info.pixelSize(), -c.height);
    EXPECT_EQ(info.bold(), c.bold);
  }
}

TEST(TSay, TextInItsColourOverTheWindowBackground) {
  App();
  tk::TDialog dlg(TestTemplate(), "t");
  tk::TBrush* green = tk::TBrush::Solid(gdi::RGB(0, 128, 0));
  dlg.SetBrush(green);
  green->End();
  const tk::TFont font("ARIAL", 0, -14);
  auto* say = new tk::TSay(dlg, 300, "Value :");
  say->SetFont(font);
  say->SetColor(255);
  EXPECT_TRUE(say->lTransparent);
  say->PaintNow();
  const QImage face = say->PaintImage();
  int red = 0;
  for (int y = 0; y < face.height(); ++y) {
    for (int x = 0; x < face.width(); ++x) red += face.pixelColor(x, y) == QColor(255, 0, 0);
  }
  EXPECT_GT(red, 10);  // the text
  EXPECT_EQ(ColourAt(say->PaintBitmap(), face.width() - 1, face.height() - 1), gdi::RGB(0, 128, 0));
  say->SetText("Brightness :");
  EXPECT_EQ(say->cText(), "Brightness :");
}

// A screen reader reads a label as a static text named by what it shows: no "&" of a mnemonic,
// the lines as one; a new text renames it.
TEST(TSay, ReadsAsItsText) {
  App();
  tk::TDialog dlg(TestTemplate(), "t");
  auto* say = new tk::TSay(dlg, 300, "Seek project");
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(say);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->role(), QAccessible::StaticText);
  EXPECT_EQ(read->text(QAccessible::Name).toStdString(), "Seek project");
  const struct {
    const char* shown;
    const char* read;
  } cases[] = {{"a", "a"}, {"", ""}, {"&Value :", "Value :"}, {"R && D\r\nnext", "R & D next"}};
  for (const auto& c : cases) {
    say->SetText(c.shown);
    EXPECT_EQ(read->text(QAccessible::Name).toStdString(), c.read) << c.shown;
  }
}

}  // namespace
