#pragma once
// One QApplication for every toolkit test, and a small template to build dialogs from.
#include <QApplication>
#include <QImage>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/toolkit/rc_template.h"

namespace tk_test {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "toolkit_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A dialog of 100 x 80 units with one control of each kind the tests bind.
inline constexpr const char* kTemplate = R"(
TEST DIALOG 10, 20, 100, 80
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Template caption"
BEGIN
    CONTROL "", 100, "TBitmap", WS_CHILD | WS_VISIBLE | WS_BORDER, 5, 5, 20, 10
    CONTROL "", 200, "TBtnBmp", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 30, 5, 40, 10
    CONTROL "Old text", 300, "Static", SS_LEFT | WS_CHILD | WS_VISIBLE | WS_GROUP, 5, 20, 30, 8
    CONTROL "", 400, "Edit", ES_CENTER | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 5, 30, 40, 12
    CONTROL "", 401, "Edit", ES_LEFT | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 5, 45, 40, 12
    CONTROL "Unbound", 500, "Static", SS_LEFT | WS_CHILD | WS_VISIBLE, 50, 60, 40, 8
END
)";

inline tk::RcDialog TestTemplate() {
  auto file = tk::ParseRc(kTemplate);
  EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.status().message());
  return *file->Dialog("TEST");
}

// A 250 x 200 unit dialog holding the one control line given.
inline tk::RcDialog OneControlTemplate(const std::string& control) {
  const std::string text = "ONE DIALOG 0, 0, 250, 200\nSTYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
                           "BEGIN\n    " + control + "\nEND\n";
  auto file = tk::ParseRc(text);
  EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.status().message());
  return *file->Dialog("ONE");
}

// The red channel of a raster bitmap's pixel.
inline int RedAt(gdi::HBITMAP bitmap, int x, int y) {
  const gdi::PixelView v = gdi::GetBitmapPixels(bitmap);
  return (v.Row(y)[x] >> 16) & 0xFF;
}
inline gdi::COLORREF ColourAt(gdi::HBITMAP bitmap, int x, int y) {
  return gdi::ColorOf(gdi::GetBitmapPixels(bitmap).Row(y)[x]);
}

// A temporary folder that goes away with the test.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("tk_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

}  // namespace tk_test
