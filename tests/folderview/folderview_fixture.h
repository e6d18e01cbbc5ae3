#pragma once
// The folder preview's real main window over a program folder with the build's SYSTEM
// pictures, shown without its modal loop so a test can click it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "folderview/folderview.h"
#include "platform/toolkit/qt/get.h"
#include "platform/toolkit/qt/image.h"
#include "tests/folderstore/store_fixture.h"

namespace fv_test {

// The children of a kind (our controls carry no meta object of their own, so Qt's own
// findChildren cannot tell them apart), with the object name when one is given.
template <typename T>
std::vector<T*> Children(const QWidget& parent, const std::string& name = "") {
  std::vector<T*> found;
  for (QWidget* w : parent.findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w); t && (name.empty() || w->objectName().toStdString() == name))
      found.push_back(t);
  return found;
}
template <typename T>
T* Child(const QWidget& parent, const std::string& name = "") {
  const std::vector<T*> found = Children<T>(parent, name);
  return found.empty() ? nullptr : found.front();
}

// A project of solid pages, page k in the colour base + k.
inline Row Solid(const std::string& name, int base, bool selected = false) {
  Row row{name, selected};
  for (int k = 1; k <= project::kPageCount; ++k) {
    const std::string d = std::to_string(k);
    row.fields["N" + d + "_GRAD"] = 1;
    row.fields["N" + d + "_GRADC1"] = base + k;
  }
  return row;
}

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "folderview_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class FolderViewTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    App();
    const std::filesystem::path pictures = std::filesystem::path(TINTARA_SYSTEM_DIR);
    std::filesystem::create_directories(dir_ / "SYSTEM");
    for (const char* name : {"Marble.bmp", "Brick.bmp", "Paint.Bmp", "Select.Bmp", "Minus.Bmp", "Plus.Bmp",
                             "Exit.Bmp", "Alert.Bmp", "Logo.bmp", "Checkon.bmp", "Checkoff.bmp"})
      std::filesystem::copy_file(pictures / name, dir_ / "SYSTEM" / name);
  }
  void TearDown() override {
    if (v_.oDlg1 && v_.oDlg1->lActive()) v_.oDlg1->End();
    v_.oDlg1.reset();
    StoreTest::TearDown();
  }

  // Start-up as MAIN runs it, the window shown without its modal loop; the boxes of the start
  // are kept.
  void Open(const std::vector<Row>& rows) {
    MakeRows(rows);
    EXPECT_TRUE(fv::StartUp(v_, app_));
    fv::RunMainWindow(v_, false);
    QApplication::processEvents();
  }

  tk::TMultiGet* SnippetField(int k) const {
    return Child<tk::TMultiGet>(v_.oFld->Page(k), "c" + std::to_string(k) + "_GradArr");
  }
  std::vector<std::string> Snippets() const {
    std::vector<std::string> texts;
    for (int k = 1; k <= project::kPageCount; ++k) texts.push_back(SnippetField(k)->cText());
    return texts;
  }
  // The pixel at the middle of tile k as it paints now.
  gdi::COLORREF TileCentre(int k) const {
    tk::TTitle* tile = v_.tiles[k - 1];
    tile->PaintNow();
    const QImage image = tile->PaintImage();
    return QColorRef(image.pixel(image.width() / 2, image.height() / 2));
  }
  // The colour page k's background brush lays at a point of the page the controls leave free.
  gdi::COLORREF PageBackground(int k) const {
    tk::TPage& page = v_.oFld->Page(k);
    page.PaintNow();
    const QImage image = page.PaintImage();
    return QColorRef(image.pixel(4, image.height() - 4));
  }
  static gdi::COLORREF QColorRef(QRgb rgb) {
    return static_cast<gdi::COLORREF>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
  }

  fv::FolderView v_{db_};
};

}  // namespace fv_test
