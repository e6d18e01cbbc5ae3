// New and Delete: the copy named "???", the delete declined at the pack question, a pack, and
// a pack another program prevents.
#include <functional>
#include <utility>

#include "platform/runtime/program.h"
#include "tests/project_dialog/dialog_fixture.h"
#include "tests/tableaccess/box_text.h"

namespace {

using pd_test::DialogTest;
using pd_test::Row;
using tableaccess_test::Describe;

const std::vector<Row> kRows = {
    {"Test", true, {{"N1_GRADC1", 111}, {"N3_GRAD", 3}, {"NVALRGB", 100}}},
    {"Beta", false, {{"N1_GRADC1", 222}, {"NVALRGB", 200}}},
};

TEST_F(DialogTest, NewStoresTheLoadedProjectUnderTheNameQuestionMarks) {
  Open(kRows);
  QTest::keyClick(Data(), Qt::Key_Home);  // Beta loaded
  g_->oNew->Click();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"???", "Beta", "Test"}));
  ASSERT_EQ(db_.RecCount(), 3u);
  EXPECT_EQ(FieldBytes(3, "N1_GRADC1"), FieldBytes(2, "N1_GRADC1"));
  EXPECT_EQ(FieldBytes(3, "NVALRGB"), FieldBytes(2, "NVALRGB"));
  EXPECT_NE(FieldBytes(3, "LSELECTED"), "T");
  EXPECT_EQ(Data()->KeyNo(), 1);
  // The table stands on the new record, and the title names it.
  EXPECT_EQ(Titled(), "???");
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(DialogTest, NewFromTheBlankRecordLoadsTheNewRecord) {
  // No start mark: the dialog opens on the blank record, whose number the new record then takes.
  Open({{"Test"}, {"Beta"}});
  ASSERT_TRUE(db_.Eof());
  ASSERT_EQ(Titled(), "");
  g_->oNew->Click();
  ASSERT_EQ(db_.RecCount(), 3u);
  EXPECT_EQ(Name(), "???");
  EXPECT_EQ(Titled(), "???");
  EXPECT_TRUE(boxes().Shown().empty());
}

TEST_F(DialogTest, DeleteThenNoKeepsTheRecordMarked) {
  Open(kRows);
  QTest::keyClick(Data(), Qt::Key_Home);  // Beta
  boxes().Answer(false);
  g_->oDelete->Click();
  ASSERT_EQ(boxes().Shown().size(), 2u);
  EXPECT_EQ(boxes().Shown()[0].text, "Pack File : " + dbf::UPPER(app_ + "PROJECT.dbf"));
  EXPECT_EQ(boxes().Shown()[1].text, "Process canceled !");
  EXPECT_EQ(db_.RecCount(), 2u);
  EXPECT_EQ(RecordBytes(2)[0], '*');
  EXPECT_EQ(Data()->nLen(), 2);
  EXPECT_EQ(Name(), "Beta");
  EXPECT_TRUE(db_.Deleted());
}

TEST_F(DialogTest, APackLoadsTheRecordTheTableThenStandsOn) {
  Open(kRows);  // Test
  boxes().Answer(true);
  g_->oDelete->Click();
  EXPECT_EQ(db_.RecCount(), 1u);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Beta"}));
  EXPECT_EQ(Data()->nLen(), 1);
  EXPECT_EQ(Data()->KeyNo(), 1);
  EXPECT_EQ(Titled(), "Beta");
  EXPECT_EQ(state_.nValRGB, 200);
  // A save now writes Beta's record, with Beta's values.
  ASSERT_TRUE(project::SAVE_DBF(db_, state_).ok());
  EXPECT_EQ(rt::ALLTRIM(FieldBytes(1, "N1_GRADC1")), "222");
}

TEST_F(DialogTest, APackClearsTheSearchWithItsFilter) {
  Open(kRows);
  Type("t");
  ASSERT_EQ(Data()->nLen(), 1);
  boxes().Answer(true);
  g_->oDelete->Click();
  EXPECT_FALSE(db_.HasFilter());
  EXPECT_EQ(Data()->cSeek(), "");
  EXPECT_EQ(g_->data.oSeekText->cText(), "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Beta"}));
  EXPECT_EQ(Titled(), "Beta");
}

TEST_F(DialogTest, APackAnotherProgramPreventsLeavesTheDialogWorking) {
  Open(kRows);
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  QTest::keyClick(Data(), Qt::Key_Home);  // Beta
  boxes().Answers({true, false, false, false, false, false});
  g_->oDelete->Click();
  // The record was marked; the pack's exclusive open fails and the pack says so.
  const std::string path = app_ + "PROJECT.dbf";
  const std::string user = rt::UserName().empty() ? "unknown" : rt::UserName();
  EXPECT_EQ(Describe(boxes().Shown()),
            (std::vector<std::string>{
                "ask Pack File : " + dbf::UPPER(path) + " | DBF Pack !",
                "ask Open EXCLUSIVE  of " + dbf::UPPER(path) + " not possible ! try again ? | Network-error -> " +
                    user + " !",
                "alert NOT possible to open File : \r\n" + path + "\r\nSHARED | Attention !",
                "alert Error during Pack of File : " + path + " | Attention !"}));
  ASSERT_TRUE(db_.Select("SET"));
  EXPECT_EQ(RecordBytes(2)[0], '*');
  EXPECT_EQ(db_.RecCount(), 2u);
  EXPECT_EQ(Data()->nLen(), 2);
  EXPECT_EQ(Titled(), Name());
  // The browse is bound to the table open again: moving still loads.
  QTest::keyClick(Data(), Qt::Key_End);
  EXPECT_EQ(Titled(), "Test");
  EXPECT_EQ(state_.nValRGB, 100);
  Click(Data(), 1, 1, Qt::RightButton);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"Beta"}));
}

// Boxes that let another program take the table for itself once the exclusive open for the
// pack has failed: the shared open afterwards fails too.
class TakenAway : public tk::ScopedScriptedBoxes {
 public:
  explicit TakenAway(std::function<void()> take) : take_(std::move(take)) {}
  void Alert(const std::string& text, const std::string& title) override {
    ScriptedBoxes::Alert(text, title);
    if (text.find("SHARED") != std::string::npos && take_) std::exchange(take_, nullptr)();
  }

 private:
  std::function<void()> take_;
};

TEST_F(DialogTest, ATableThatCannotBeOpenedAgainEndsTheProgramWindowByWindow) {
  // The program's main window, shown before the dialog; each window says when it ends.
  tk::TDialog main(0, 0, 200, 100, "main");
  main.Activate({.lModal = false});
  Open(kRows);
  std::vector<std::string> ended;
  QObject::connect(&main, &QDialog::finished, [&] { ended.push_back("main"); });
  QObject::connect(g_->oDlg3.get(), &QDialog::finished, [&] { ended.push_back("dialog"); });
  ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kShared).ok());
  TakenAway boxes([this] {
    other_.CloseAll();
    ASSERT_TRUE(other_.Use(file_, "SET", dbf::Share::kExclusive).ok());
  });
  boxes.Answer(true);  // pack; every later question: No
  g_->oDelete->Click();
  EXPECT_FALSE(g_->oDlg3->lActive());
  EXPECT_FALSE(main.lActive());
  EXPECT_EQ(ended, (std::vector<std::string>{"dialog", "main"}));
  EXPECT_FALSE(db_.Select("SET"));
  EXPECT_NE(boxes.Shown().back().text.find("The program ends !"), std::string::npos);
}

}  // namespace
