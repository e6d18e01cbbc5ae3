// The workbench program RGB.
#include <QApplication>

#include "resources/favorite_icon.h"
#include "workbench/workbench.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(res::FavoriteIcon());
  // The program reads no argument.
  return wb::MAIN();
}
