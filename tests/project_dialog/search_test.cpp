// The search: red and faint deleted rows until the search text is typed and emptied, a refused
// character, and the filter left on the work area.
#include "platform/pictures/pictures.h"
#include "tests/project_dialog/dialog_fixture.h"
#include "tests/tableaccess/box_text.h"
#include "tests/toolkit/grid_user.h"

namespace {

using grid_test::OpenEditor;
using pd_test::DialogTest;
using pd_test::Row;
using tableaccess_test::Describe;

constexpr gdi::COLORREF kOddRow = 16766378;

// True when some pixel of the rectangle is plainly red (the deleted rows' text colour 255).
bool HasRed(const QImage& img, const tk::Rect& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 90 && c.blue() < 90) return true;
    }
  return false;
}

class Search : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // By name: Apple(1) Avocado(2) Banana(3, deleted) Test(4).
    MakeTable({{"Apple"}, {"Avocado"}, {"Banana", false, true}, {"Test", true}});
    state_.cAppPath = app_;
    state_.cSysPath = sys_;
    ProjectTest::Start();
    OpenAgain();
  }
  // The project the browse stands on, as Enter then Esc on it names it; nothing is written.
  std::string CurrentRow() {
    FreshBoxes();
    QTest::keyClick(Data(), Qt::Key_Return);
    QLineEdit* editor = OpenEditor(Data());
    if (!editor) return "no current row";
    QTest::keyClick(editor, Qt::Key_Escape);
    const std::vector<std::string> shown = Describe(boxes().Shown());
    const std::string head = "alert Old data : \r\n";
    const std::string tail = "\r\nnot changed !!! | ERROR";
    if (shown.size() != 1 || shown[0].rfind(head, 0) != 0) return "?";
    return shown[0].substr(head.size(), shown[0].size() - head.size() - tail.size());
  }
  // The row's cell of a column as the last paint left it.
  tk::Rect CellRect(int row, int col) {
    const tk::Rect c = Data()->ColRect(col);
    const tk::Rect r = *Data()->RowRect(row);
    return {r.top + 2, c.left + 2, r.bottom - 2, c.right - 2};
  }
};

TEST_F(Search, DeletedRowsShowRedAndFaintUntilTheSearchIsEmptied) {
  Data()->PaintNow();
  const QImage face = Data()->PaintImage();
  EXPECT_TRUE(HasRed(face, CellRect(3, 1)));
  EXPECT_FALSE(HasRed(face, CellRect(1, 1)));
  // The start picture: drawn at alpha 60 on the deleted row, 255 elsewhere (both rows odd).
  const gdi::HBITMAP off = tk::READBITMAP(0, sys_ + "Checkoff.bmp");
  ASSERT_NE(off, 0u);
  const gdi::PixelView pic = gdi::GetBitmapPixels(off);
  const uint32_t src = pic.Row(8)[8];  // inside the box: opaque, premultiplied
  ASSERT_EQ(src >> 24, 255u);
  const tk::Rect start = Data()->ColRect(2);
  const tk::Size size = tk::BitmapSize(off);
  const int px = start.left + (start.Width() - size.width) / 2 + 8;
  auto at_row = [&](int row) {
    const tk::Rect r = *Data()->RowRect(row);
    return face.pixelColor(px, r.top + (r.Height() - size.height) / 2 + 8);
  };
  const QColor normal = at_row(1);
  const QColor faint = at_row(3);
  auto channel = [](uint32_t word, int shift) { return static_cast<int>((word >> shift) & 0xFF); };
  EXPECT_EQ(normal.red(), channel(src, 16));
  const int back_red = kOddRow & 0xFF;
  EXPECT_NEAR(faint.red(), (channel(src, 16) * 60 + back_red * 195) / 255, 2);
  EXPECT_NEAR(faint.blue(), (channel(src, 0) * 60 + int((kOddRow >> 16) & 0xFF) * 195) / 255, 2);
  gdi::DeleteObject(off);

  Type("b");
  EXPECT_EQ(Data()->nLen(), 1);  // Banana: deleted, but the name passes
  QTest::keyClick(Data(), Qt::Key_Backspace);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Apple", "Avocado", "Test"}));
  EXPECT_EQ(Data()->nLen(), 3);
}

TEST_F(Search, ACharacterNoNameStartsWithIsRefused) {
  Type("a");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Apple", "Avocado"}));
  EXPECT_EQ(Name(), "Apple");  // Test no longer passes: the first that does is loaded
  EXPECT_EQ(Titled(), "Apple");
  Type("x");
  EXPECT_EQ(Data()->cSeek(), "a");
  EXPECT_EQ(g_->data.oSeekText->cText(), "a");
  EXPECT_EQ(Data()->nLen(), 2);
  Type("v");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Avocado"}));
  EXPECT_EQ(Titled(), "Avocado");
  // The filter stays on "SET" when the dialog closes; the next opening starts with no text.
  g_->oExit->Click();
  EXPECT_TRUE(db_.HasFilter());
  OpenAgain();
  EXPECT_EQ(Data()->cSeek(), "");
  EXPECT_EQ(Data()->nLen(), 1);
}

// A browse that shows rows always stands on one of them, loaded as a move loads it.
TEST_F(Search, ARenameTheSearchHidesLeavesTheFirstRowCurrentAndLoaded) {
  Type("a");  // Apple, Avocado: Apple current
  QLineEdit* editor = grid_test::EditWith(Data(), {}, "Zed");
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(rt::ALLTRIM(FieldBytes(1, "CPROJECT")), "Zed");
  EXPECT_EQ(Rows(), std::vector<std::string>{"Avocado"});
  EXPECT_EQ(Data()->cSeek(), "a");
  EXPECT_EQ(Name(), "Avocado");
  EXPECT_EQ(Titled(), "Avocado");
  EXPECT_EQ(CurrentRow(), "Avocado");
}

TEST_F(Search, NewWhoseNameTheSearchHidesLeavesTheFirstRowCurrentAndLoaded) {
  Type("av");  // Avocado
  g_->oNew->Click();
  EXPECT_EQ(db_.RecCount(), 5u);
  EXPECT_EQ(rt::ALLTRIM(FieldBytes(5, "CPROJECT")), "???");
  EXPECT_EQ(Rows(), std::vector<std::string>{"Avocado"});
  EXPECT_EQ(Name(), "Avocado");
  EXPECT_EQ(Titled(), "Avocado");
  EXPECT_EQ(CurrentRow(), "Avocado");
}

TEST_F(DialogTest, BackspaceShortensTheSearchEvenWhenNoRecordPasses) {
  MakeTable({{"Banana", true, true}, {"Berry", false, true}});  // both marked deleted
  state_.cAppPath = app_;
  state_.cSysPath = sys_;
  ProjectTest::Start();
  OpenAgain();
  Type("b");
  EXPECT_EQ(Data()->nLen(), 2);
  QTest::keyClick(Data(), Qt::Key_Backspace);
  EXPECT_EQ(Data()->cSeek(), "");
  EXPECT_EQ(g_->data.oSeekText->cText(), "");
  EXPECT_TRUE(Rows().empty());  // an empty search lets only records not marked deleted through
  Type("be");
  EXPECT_EQ(Rows(), std::vector<std::string>{"Berry"});
  EXPECT_EQ(Titled(), "Berry");
}

}  // namespace
