// The title panel: its own gradient first, then the paint block on the same DC, in a border
// with curved corners that show the window beneath.
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/title.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::ColourAt;

TEST(TitleTest, GradientThenPaintBlockInsideARoundBorder) {
  App();
  tk::TDialog dlg(0, 0, 300, 200, "t");
  auto* tile = new tk::TTitle(dlg, tk::At{10, 10, 60, 45});
  tile->lRound = true;
  tile->aGrdBack = {{1, 0x0000FF, 0x0000FF}};
  gdi::COLORREF seen = 0;
  tile->bPainted = [&](gdi::HDC hDC) {
    seen = tk::GETPIXEL(hDC, 30, 30);
    tk::FILLRECT(hDC, {0, 0, 10, 10}, 0);  // brush 0 paints nothing
  };
  dlg.Activate({.lModal = false});
  tile->PaintNow();
  EXPECT_EQ(seen, 0x0000FFu);
  const gdi::HBITMAP face = tile->PaintBitmap();
  EXPECT_EQ(ColourAt(face, 60, 45), 0x0000FFu);
  EXPECT_EQ(ColourAt(face, 60, 0), 0u);  // the border
  EXPECT_EQ(ColourAt(face, 0, 0), tk::kFaceColor);  // a curved corner: the window beneath
  const render::Tile t = tile->AsTile();
  EXPECT_EQ(t.client, (tk::Rect{0, 0, 90, 120}));
  EXPECT_EQ(t.aGrdBack, &tile->aGrdBack);
  dlg.End();
}

}  // namespace
