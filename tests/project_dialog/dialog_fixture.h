#pragma once
// The project dialog opened on a real table of the rows a test gives, shown without its modal
// loop so the test can click and type; boxes answered by the script.
#include <QApplication>
#include <QTest>

#include "project/dialog/project_dialog.h"
#include "workbench/grad_proj.h"
#include "tests/workbench/workbench_fixture.h"
#include "workbench/caption.h"

namespace pd_test {

using wb_test::Row;

// Three projects, alpha, Beta and Test in name order, Test marked; their NVALRGB 200, 300, 100.
inline const std::vector<Row> kThreeRows = {
    {"Test", true, {{"NVALRGB", 100}}},
    {"alpha", false, {{"NVALRGB", 200}}},
    {"Beta", false, {{"NVALRGB", 300}}},
};

class DialogTest : public wb_test::WorkbenchTest {
 protected:
  void TearDown() override {
    if (g_ && g_->oDlg3->lActive()) g_->oDlg3->End();
    g_.reset();
    WorkbenchTest::TearDown();
  }

  // The table, the start as the workbench makes it, then the dialog.
  void Open(const std::vector<Row>& rows) {
    MakeRows(rows);
    state_.cAppPath = app_;
    state_.cSysPath = sys_;
    ProjectTest::Start();
    OpenAgain();
  }
  void OpenAgain() {
    FreshBoxes();
    g_ = wb::BuildGradProj(p_);
    wb::RunGradProj(p_, *g_, false);
    QApplication::processEvents();
    Data()->setFocus();
  }

  tk::TXBrowse* Data() const { return g_->data.oData; }
  tk::TXBrowse* Stru() const { return g_->oStru; }
  std::string Name() const { return project::ProjectName(db_); }
  // The client point inside the cell of a shown row and a column (1-based).
  QPoint Cell(tk::TXBrowse* grid, int row, int col) const {
    const tk::Rect c = grid->ColRect(col);
    const std::optional<tk::Rect> r = grid->RowRect(row);
    EXPECT_TRUE(r.has_value()) << row;
    return QPoint(c.left + 8 + grid->nBorder(), (r ? r->top : 0) + 8 + grid->nBorder());
  }
  void Click(tk::TXBrowse* grid, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid, button, {}, Cell(grid, row, col));
  }
  void Type(const std::string& keys) {
    for (char k : keys) QTest::keyClick(Data(), k);
  }
  // The names of the rows the browse shows, in order, and the names carrying the start mark.
  std::vector<std::string> Rows() {
    std::vector<uint32_t> recnos;
    EXPECT_TRUE(db_.OrderScan(&recnos));
    return NamesOf(recnos);
  }
  std::vector<std::string> Marked() {
    std::vector<uint32_t> recnos;
    EXPECT_TRUE(db_.OrderScan(&recnos, [](const dbf::Record& r) { return r.FieldGet("LSELECTED").logical(); }));
    return NamesOf(recnos);
  }
  std::vector<std::string> NamesOf(const std::vector<uint32_t>& recnos) {
    std::vector<std::string> names;
    const uint32_t was = db_.RecNo();
    for (uint32_t r : recnos) {
      EXPECT_TRUE(db_.Goto(r));
      names.push_back(Name());
    }
    EXPECT_TRUE(db_.Goto(was));
    return names;
  }
  // What the main window's title names.
  std::string Titled() const {
    const std::string head = std::string(wb::kWorkbenchTitle) + "  => ";
    return window_.title.rfind(head, 0) == 0 ? window_.title.substr(head.size()) : "?" + window_.title;
  }

  tk::TFont font10_{"ARIAL", 0, -10};
  tk::TFont font12_{"ARIAL", 0, -12};
  int get_array_ = 0;
  wb::Program p_{db_, state_, window_, nullptr, &font10_, &font12_, [this] { ++get_array_; }};
  std::unique_ptr<wb::GradProj> g_;
};

}  // namespace pd_test
