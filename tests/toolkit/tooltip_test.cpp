// Balloon tooltips: the array form and the plain text, shown on Qt's tooltip event and gone
// when the mouse leaves.
#include <QHelpEvent>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/tooltip.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

TEST(Tooltip, BalloonShowsOnTheTooltipEventAndHidesOnLeave) {
  tk_test::App();
  tk::SETBALLOON(true);
  tk::TDialog dlg(tk_test::TestTemplate(), "t");
  auto* btn = new tk::TBtnBmp(dlg, 200);
  btn->SetToolTip({"use as\r\nnew color", "COLOR", 1, 0, 14089979});
  EXPECT_EQ(btn->cToolTip().cTitle, "COLOR");
  EXPECT_EQ(btn->cToolTip().nIcon, tk::TipIcon::Info);
  EXPECT_EQ(btn->cToolTip().nClrBack, 14089979u);
  dlg.Activate({.lModal = false});

  QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), btn->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(btn, &help);
  QWidget* balloon = tk::VisibleBalloon();
  ASSERT_NE(balloon, nullptr);
  const QImage shown = balloon->grab().toImage();
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() - 4), QColor(251, 254, 214));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(btn, &leave);
  EXPECT_EQ(tk::VisibleBalloon(), nullptr);

  // A plain text has no title; an empty one shows nothing.
  btn->SetToolTip("Color");
  EXPECT_TRUE(btn->cToolTip().cTitle.empty());
  btn->SetToolTip(tk::Tooltip{});
  QApplication::sendEvent(btn, &help);
  EXPECT_EQ(tk::VisibleBalloon(), nullptr);
  dlg.End();
}

}  // namespace
