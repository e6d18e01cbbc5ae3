// The folder preview program FOLDER.
#include <QApplication>

#include "folderview/folderview.h"
#include "platform/toolkit/qt/qt_boxes.h"
#include "resources/favorite_icon.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(res::FavoriteIcon());
  // Every box of the program shows on the screen (tests answer them from a script instead).
  tk::InstallQtBoxes();
  // The program reads no argument.
  return fv::MAIN();
}
