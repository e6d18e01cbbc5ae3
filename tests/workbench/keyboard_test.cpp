// A gradient designed with the keys alone: the Tab key reaches the designer's selectors and the
// circle and diagonal dialogs' selectors, each showing its focus mark, the arrows, Home and End
// move them as a drag does, the mnemonics open the dialogs and the folder test, a design button
// takes the design into a page, and "&Save " stores it all.
#include <QTest>
#include <functional>

#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/selex.h"
#include "tests/toolkit/accessible_tree.h"
#include "tests/workbench/workbench_fixture.h"

namespace {

using wb_test::Row;
using wb_test::WorkbenchTest;

class KeyboardTest : public WorkbenchTest {
 protected:
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  // Tabs on from the focus until `target` has it, as a user would, at most `limit` times.
  static void TabTo(QWidget* target, int limit = 120) {
    for (int n = 0; n < limit && QApplication::focusWidget() != target; ++n) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target);
  }
  static void Activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }));
  }
  // Runs `keys` in the modal window the key press opens, then ends it with Escape; the window
  // that opened it has the keyboard again.
  static void InModal(const std::function<void()>& press, const std::function<void(tk::TDialog&)>& keys) {
    QWidget* owner = QApplication::activeWindow();
    ASSERT_NE(owner, nullptr);
    a11y_test::InModal(press, [&keys](tk::TDialog& dlg) {
      Activate(dlg);
      keys(dlg);
      Key(Qt::Key_Escape);
    });
    Activate(*owner);
  }
  static void ExpectMarked(tk::TSelex* selex) {
    EXPECT_TRUE(selex->hasFocus());
    EXPECT_TRUE(selex->lFocusMark());
  }
};

TEST_F(KeyboardTest, AGradientIsDesignedSavedAndTakenIntoAPageByKeysAlone) {
  Start({Row{"Test",
             true,
             {{"NGRADPOS", rt::Num(0.5, 1)}, {"LGRDDIRECT", true}, {"NCIRCLET", 0}, {"NCIRCLEL", 0},
              {"NDIAGPOS", rt::Num(0.11, 2)}, {"LDDIRECT", true}, {"NGRADCOL1", 16711680}, {"NGRADCOL2", 255}}}});
  tk::TDialog& main = *w_.oDlg;
  Activate(main);

  // The designer's selectors, in the window's order of the Tab key.
  auto* position = Ctl<tk::TSelex>(896);
  auto* direction = Ctl<tk::TSelex>(897);
  TabTo(position);
  ExpectMarked(position);
  Key(Qt::Key_End);
  Key(Qt::Key_Left);
  EXPECT_EQ(state_.nGradPos.Text(), "0.9");
  EXPECT_EQ(w_.oGradArr->cText(), "aGrad := { { 0.9, 16711680, 255 }, { 0.9, 255, 16711680 } }");
  Key(Qt::Key_Tab);
  ExpectMarked(direction);
  Key(Qt::Key_Right);
  EXPECT_EQ(direction->nOption(), 2);
  EXPECT_FALSE(state_.lGrdDirect);

  // " &Circle  ": the dialog opens on its first stop; its selectors follow.
  InModal([] { Key(Qt::Key_C, Qt::AltModifier); }, [](tk::TDialog& dlg) {
    auto* top = dlg.Control<tk::TSelex>(110);
    auto* left = dlg.Control<tk::TSelex>(120);
    ASSERT_TRUE(top && left);
    TabTo(top, 3);
    ExpectMarked(top);
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    Key(Qt::Key_Tab);
    ExpectMarked(left);
    Key(Qt::Key_End);
  });
  EXPECT_EQ(state_.nCircleT, -40);
  EXPECT_EQ(state_.nCircleL, 50);

  // " use &Dark RGB" shares its mnemonic with " &Diag.  ": each press moves the focus on to the
  // next of them; Space opens the one it stands on.
  tk::TBtnBmp* diagonal = Ctl<tk::TBtnBmp>(893);
  for (int n = 0; n < 2 && QApplication::focusWidget() != diagonal; ++n) Key(Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), diagonal);
  EXPECT_TRUE(diagonal->lFocusMark());
  InModal([] { Key(Qt::Key_Space); }, [](tk::TDialog& dlg) {
    auto* pos = dlg.Control<tk::TSelex>(110);
    auto* dir = dlg.Control<tk::TSelex>(120);
    ASSERT_TRUE(pos && dir);
    TabTo(pos, 3);
    Key(Qt::Key_End);
    Key(Qt::Key_Tab);
    ExpectMarked(dir);
    Key(Qt::Key_Down);
  });
  EXPECT_EQ(state_.nDiagPos.Text(), "0.90");
  EXPECT_FALSE(state_.lDDirect);

  // The folder test: the tab row is its first stop, its arrows turn to page 2, and the design
  // button " &l) 2. Circle" takes the circle's offsets into that page.
  InModal([] { Key(Qt::Key_G, Qt::AltModifier); }, [this](tk::TDialog& dlg) {
    tk::TFolderEx* fld = nullptr;
    for (QWidget* w : dlg.findChildren<QWidget*>()) fld = fld ? fld : dynamic_cast<tk::TFolderEx*>(w);
    ASSERT_NE(fld, nullptr);
    TabTo(&fld->TabRow(), 3);
    Key(Qt::Key_Right);
    EXPECT_EQ(fld->nOption(), 2);
    Key(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(state_.pages[1].nGrad, 3);
    EXPECT_EQ(state_.pages[1].nCircleT, -40);
    EXPECT_EQ(state_.pages[1].nCircleL, 50);
  });

  // GRID: the start mark by the context-menu key (Shift+F10) on the project browse's current
  // row, once the browse stands on QTableView and takes it.

  Key(Qt::Key_S, Qt::AltModifier);
  const struct {
    const char* field;
    const char* bytes;
  } stored[] = {{"NGRADPOS", "0.9"}, {"LGRDDIRECT", "F"}, {"NCIRCLET", " -40"}, {"NCIRCLEL", "  50"},
                {"NDIAGPOS", "0.90"}, {"LDDIRECT", "F"},  {"N2_GRAD", "3"},     {"N2_CIRCLET", " -40"}};
  for (const auto& s : stored) EXPECT_EQ(FieldBytes(1, s.field), s.bytes) << s.field;
}

}  // namespace
