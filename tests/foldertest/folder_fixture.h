#pragma once
// The project tests' program folder with the build's SYSTEM pictures, a project table of the
// rows a test gives, started as the workbench starts, and the real folder test window built
// from the working state and shown without its modal loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <map>

#include "foldertest/foldertest.h"
#include "workbench/folder_test.h"
#include "platform/dbf/engine.h"
#include "platform/toolkit/qt/font.h"
#include "platform/toolkit/rc_template.h"
#include "tests/project/project_fixture.h"

namespace ft_test {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "foldertest_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

inline const tk::RcFile& WorkbenchRc() {
  static const tk::RcFile file = [] {
    auto parsed = tk::LoadRcFile(std::string(TINTARA_SOURCE_DIR) + "/resources/workbench.rc");
    EXPECT_TRUE(parsed.ok());
    return parsed.ok() ? parsed.value() : tk::RcFile{};
  }();
  return file;
}

// A project of the table: name, start mark and fields that differ from the first record's.
struct Row {
  std::string name;
  bool selected = false;
  std::map<std::string, dbf::Value> fields = {};
};

// The project tests' folder with the build's SYSTEM pictures (no "RGB.bmp": each program
// writes its own) and a table of rows whose fields a test gives.
class ProgramFolderTest : public project_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    App();
    sys_ = app_ + "SYSTEM/";
    std::filesystem::create_directories(dir_ / "SYSTEM");
    const std::filesystem::path pictures = std::filesystem::path(TINTARA_SYSTEM_DIR);
    if (std::filesystem::exists(pictures)) {
      for (const auto& e : std::filesystem::directory_iterator(pictures))
        if (e.path().filename() != "RGB.bmp")
          std::filesystem::copy(e.path(), dir_ / "SYSTEM" / e.path().filename(),
                                std::filesystem::copy_options::overwrite_existing);
    }
  }

  // The table of the rows, each record holding the first record's values but for its fields.
  void MakeRows(const std::vector<Row>& rows) {
    std::vector<project_test::Row> plain;
    for (const Row& row : rows) plain.push_back({row.name, row.selected});
    MakeTable(plain);
    dbf::Engine editor;
    ASSERT_TRUE(editor.Use(file_, "SET", dbf::Share::kExclusive).ok());
    for (std::size_t n = 0; n < rows.size(); ++n) {
      ASSERT_TRUE(editor.Goto(static_cast<uint32_t>(n + 1)).ok());
      for (const auto& [name, value] : rows[n].fields) ASSERT_TRUE(editor.FieldPut(name, value).ok()) << name;
    }
    ASSERT_TRUE(editor.Close().ok());
  }

  std::string sys_;
};

class FolderTest : public ProgramFolderTest {
 protected:
  void TearDown() override {
    if (f_ && f_->oDlg->lActive()) f_->oDlg->End();
    f_.reset();
    ProgramFolderTest::TearDown();
  }

  // The table, the start of the workbench, and the folder test on the screen.
  void Open(const std::vector<Row>& rows = {{"Test", true}}) {
    MakeRows(rows);
    state_.cSysPath = sys_;
    Start();
    f_ = wb::BuildFolderTest(nullptr, Args());
    wb::RunFolderTest(*f_, false);
    QApplication::processEvents();
  }
  wb::FolderTestArgs Args() {
    return {.db = db_,
            .s = state_,
            .fonts = {&font10_, &font12_, &font14_, &font16_},
            .showRgb1 = *WorkbenchRc().Dialog("SHOWRGB1"),
            .showRgb2 = *WorkbenchRc().Dialog("SHOWRGB2")};
  }
  tk::TPage& Page(int k) { return f_->oFld->Page(k); }
  // The first control of the kind on page k.
  template <typename T>
  T* On(int k, int nth = 0) {
    for (tk::TControl* c : Page(k).aControls())
      if (auto* t = dynamic_cast<T*>(c); t && nth-- == 0) return t;
    ADD_FAILURE() << "no such control on page " << k;
    return nullptr;
  }

  tk::TFont font10_{"ARIAL", 0, -10}, font12_{"ARIAL", 0, -12}, font14_{"ARIAL", 0, -14}, font16_{"ARIAL", 0, -16, true};
  std::unique_ptr<wb::FolderTest> f_;
};

}  // namespace ft_test
