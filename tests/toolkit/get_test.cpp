// Edit fields: the variable shown under its picture, typing written straight back, pictures
// limiting what can be typed, colours, and the multi-line field's CR LF.
#include <QTest>

#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/get.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;
using tk_test::TestTemplate;

TEST(PictureText, ShowsValuesUnderTheirPicture) {
  struct Case {
    tk::GetVar::Value value;
    std::string picture;
    std::string shown;
  } cases[] = {
      {rt::Num(16711680), "99999999", "16711680"},
      {rt::Num(255), "99999999", "255"},
      {rt::Num(123456789), "99999999", "********"},  // does not fit eight places
      {rt::Num(0.5, 1), "", "0.5"},
      {rt::Num(76), "", "76"},
      {std::string("nRGB( 255, 0, 0 )"), std::string(25, 'X'), "nRGB( 255, 0, 0 )"},
      {std::string("abcdef"), "XXX", "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(tk::PictureText(c.value, c.picture), c.shown) << c.shown;
}

TEST(PictureText, AcceptsOnlyWhatThePictureAllows) {
  struct Case {
    std::string picture;
    bool number;
    std::string text;
    bool accepted;
  } cases[] = {
      {"99999999", true, "12345678", true}, {"99999999", true, "123456789", false},
      {"99999999", true, "12a", false},     {"99999999", true, "1.5", false},
      {"99999999", true, "", true},         {"", true, "12.25", true},
      {"XXX", false, "abc", true},          {"XXX", false, "abcd", false},
      {"", false, "any length at all", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tk::PictureAccepts(c.picture, c.number, c.text), c.accepted)
        << c.picture << " / " << c.text;
  }
}

class GetTest : public ::testing::Test {
 protected:
  void SetUp() override { App(); }
};

TEST_F(GetTest, TypingGoesStraightIntoTheVariable) {
  tk::TDialog dlg(TestTemplate(), "t");
  int nValRGB = 255;
  std::string cWordRGB = "CLR_HRED";
  int changes = 0;
  auto* value = new tk::TGet(dlg, 400, tk::GetVar::Of(nValRGB), "99999999", "nValRGB");
  auto* word = new tk::TGet(dlg, 401, tk::GetVar::Of(cWordRGB), "", "cWordRGB");
  word->bChange = [&] { ++changes; };
  EXPECT_EQ(value->widget()->objectName(), "nValRGB");
  EXPECT_EQ(value->cText(), "255");
  EXPECT_EQ(value->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);  // ES_CENTER
  dlg.Activate({.lModal = false});

  value->selectAll();
  QTest::keyClicks(value, "123456789");  // the ninth digit is refused
  EXPECT_EQ(value->cText(), "12345678");
  EXPECT_EQ(nValRGB, 12345678);
  value->clear();
  QTest::keyClicks(value, "7x");
  EXPECT_EQ(nValRGB, 7);

  word->selectAll();
  QTest::keyClicks(word, "CLR_BLUE");
  EXPECT_EQ(cWordRGB, "CLR_BLUE");
  EXPECT_EQ(changes, 8);

  nValRGB = 64;
  value->Refresh();
  EXPECT_EQ(value->cText(), "64");
  dlg.End();
}

TEST_F(GetTest, NumberKeepsTheDecimalsItsVariableCarries) {
  tk::TDialog dlg(TestTemplate(), "t");
  rt::Num pos(0.5, 1);
  auto* get = new tk::TGet(dlg, 401, tk::GetVar::Of(pos));
  EXPECT_EQ(get->cText(), "0.5");
  get->selectAll();
  QTest::keyClicks(get, "1");
  EXPECT_EQ(pos.value(), 1.0);
  EXPECT_EQ(pos.decimals(), 1);
}

TEST_F(GetTest, SetColorPaintsTextAndPane) {
  tk::TDialog dlg(TestTemplate(), "t");
  int n = 1;
  auto* get = new tk::TGet(dlg, 401, tk::GetVar::Of(n));
  get->SetColor(255, 16777215);
  EXPECT_EQ(get->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(get->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(GetTest, MultiGetShowsAndWritesCrLfLines) {
  tk::TDialog dlg(TestTemplate(), "t");
  std::string snippet = "aGrad := {\r\n  { 0.5 } }";
  auto* memo = new tk::TMultiGet(dlg, tk::At{.nRow = 1, .nCol = 1, .nWidth = 50, .nHeight = 30},
                                 tk::GetVar::Of(snippet));
  EXPECT_EQ(memo->toPlainText(), "aGrad := {\n  { 0.5 } }");
  memo->moveCursor(QTextCursor::End);
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "x");
  EXPECT_EQ(snippet, "aGrad := {\r\n  { 0.5 } }\r\nx");
}

}  // namespace
