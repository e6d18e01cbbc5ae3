// The icon FAVORITE that both programs carry.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>

#include "resources/favorite_icon.h"

namespace {

TEST(FavoriteIcon, HoldsEverySizeAWindowAsksFor) {
  int argc = 1;
  char name[] = "resources_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const QIcon icon = res::FavoriteIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48, 256}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const QImage image = icon.pixmap(size, size).toImage();
    // Rounded corners are (nearly) clear; the middle is drawn.
    EXPECT_LT(qAlpha(image.pixel(0, 0)), 64) << size;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
  }
}

}  // namespace
