// The folder preview and a workbench at once on one table, the workbench in a process of its
// own: the preview's rename waits for the workbench's record lock, and the workbench's pack is
// refused while the preview holds the table.
#include <sys/wait.h>
#include <unistd.h>

#include "platform/toolkit/qt/xbrowse.h"
#include "tableaccess/wait_clock.h"
#include "tests/tableaccess/box_text.h"
#include "tests/toolkit/grid_user.h"
#include "folderview_fixture.h"

namespace fv_test {
namespace {

// A workbench process driven by one-letter commands over two pipes.
class Workbench {
 public:
  // `body` runs in the child with a way to report and to wait for the parent; its result is
  // the child's exit code.
  using Body = std::function<int(Workbench&)>;
  explicit Workbench(Body body) {
    if (pipe(to_child_) != 0 || pipe(to_parent_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(to_child_[1]);
      close(to_parent_[0]);
      in_ = to_child_[0];
      out_ = to_parent_[1];
      _exit(body(*this));
    }
    close(to_child_[0]);
    close(to_parent_[1]);
    in_ = to_parent_[0];
    out_ = to_child_[1];
  }
  ~Workbench() { (void)Finish(); }
  bool started() const { return pid_ > 0; }

  void Send(char c) { (void)!write(out_, &c, 1); }
  // The next letter from the other side; 0 when it has gone.
  char Receive() {
    char c = 0;
    return read(in_, &c, 1) == 1 ? c : 0;
  }
  // The child's exit code, once it has ended.
  int Finish() {
    if (pid_ <= 0) return -1;
    close(out_);
    close(in_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  int to_child_[2] = {-1, -1};
  int to_parent_[2] = {-1, -1};
  int in_ = -1;
  int out_ = -1;
  pid_t pid_ = -1;
};

// The preview's clock: at its first wait between two lock tries the workbench lets go of its
// lock, and the wait ends when it has.
class HandOverClock : public tableaccess::StepClock {
 public:
  explicit HandOverClock(Workbench& wb) : wb_(wb), previous_(tableaccess::SetWaitClock(this)) {}
  ~HandOverClock() override { tableaccess::SetWaitClock(previous_); }
  void Sleep(double seconds) override {
    if (!handed_over) {
      wb_.Send('R');
      handed_over = wb_.Receive() == 'U';
    }
    StepClock::Sleep(seconds);
  }
  bool handed_over = false;

 private:
  Workbench& wb_;
  tableaccess::WaitClock* previous_;
};

class TwoPrograms : public FolderViewTest {
 protected:
  void SetUp() override {
    FolderViewTest::SetUp();
    Open({{"Gamma"}, {"Beta", true}, {"alpha"}});
  }
};

TEST_F(TwoPrograms, ThePreviewsRenameWaitsForTheWorkbenchsLock) {
  const std::string app = app_;
  Workbench wb([app](Workbench& self) {
    tk::ScopedScriptedBoxes boxes;
    dbf::Engine db;
    EXPECT_TRUE(project::GO_START(db, app));
    db.Select("SET");
    if (!db.Goto(2).ok() || !tableaccess::NET_RLOCK(db, project::kTries, project::kWaitSeconds)) return 2;
    self.Send('L');
    if (self.Receive() != 'R') return 3;
    tableaccess::NET_ULOCK(db);
    self.Send('U');
    (void)self.Receive();  // the end
    db.CloseAll();
    return 0;
  });
  ASSERT_TRUE(wb.started());
  ASSERT_EQ(wb.Receive(), 'L');

  HandOverClock clock(wb);
  std::unique_ptr<fv::Chooser> c = fv::BuildChooser(v_);
  fv::RunChooser(v_, *c, false);
  tk::TXBrowse* oData = c->data.oData;
  // Beta, record 2, where the chooser opens: renamed as a user does.
  QLineEdit* editor = grid_test::EditWith(oData, {}, "");
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->text().toStdString(), "Beta");
  QTest::keyClicks(editor, "Delta");
  QTest::keyClick(editor, Qt::Key_Return);

  EXPECT_TRUE(clock.handed_over);
  const std::vector<std::string> shown = tableaccess_test::Describe(boxes().Shown());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().rfind("meter ", 0), 0u) << shown.front();  // the wait for the lock
  for (const std::string& line : shown) EXPECT_EQ(line.find("not saved"), std::string::npos) << line;
  EXPECT_EQ(wb.Finish(), 0);
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  ASSERT_TRUE(other_.Goto(2).ok());
  EXPECT_EQ(project::ProjectName(other_), "Delta");
}

TEST_F(TwoPrograms, TheWorkbenchsPackIsRefusedWhileThePreviewHoldsTheTable) {
  const std::string app = app_;
  const std::string file = file_;
  Workbench wb([app, file](Workbench&) {
    tk::ScopedScriptedBoxes boxes;
    dbf::Engine db;
    EXPECT_TRUE(project::GO_START(db, app));
    db.Select("SET");
    if (!db.Goto(3).ok() || !tableaccess::NET_DELETE(db, project::kTries)) return 2;
    tableaccess::NET_ULOCK(db);
    boxes.Answers({true, false});  // pack it; do not try the exclusive open again
    const bool packed = tableaccess::NET_PACK(db, file, project::kTries).ok();
    db.Select("SET");
    const bool kept = db.Used() && db.RecCount() == 3;
    db.CloseAll();
    return packed ? 4 : kept ? 0 : 5;
  });
  ASSERT_TRUE(wb.started());
  EXPECT_EQ(wb.Finish(), 0);
  // The deleted record is still in the file, and the preview goes on reading the table.
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  EXPECT_EQ(other_.RecCount(), 3u);
  ASSERT_TRUE(other_.Goto(3).ok());
  EXPECT_TRUE(other_.Deleted());
  v_.oNext->Click();
  EXPECT_EQ(v_.oDlg1->cTitle(), kTitle + "Gamma");
}

}  // namespace
}  // namespace fv_test
