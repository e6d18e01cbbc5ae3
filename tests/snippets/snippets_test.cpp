// The source snippets: each page's statement and each snippet window's text, in the decimals
// the values carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snippets/snippets.h"

namespace {

using project::PageDesign;

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t crlf; (crlf = text.find("\r\n", at)) != std::string::npos; at = crlf + 2)
    lines.push_back(text.substr(at, crlf - at));
  lines.push_back(text.substr(at));
  return lines;
}

PageDesign Design(int mode) {
  PageDesign p;
  p.nGrad = mode;
  return p;
}

TEST(PageSnippet, EachModeGivesItsStatementInTheDecimalsTheValuesCarry) {
  struct Case {
    const char* what;
    int page;
    PageDesign design;
    std::string expected;
  };
  PageDesign colour = Design(1);
  colour.nGradC1 = 65280;
  PageDesign table_pos = Design(2);  // loaded from the table: one decimal
  table_pos.nGradPos = rt::Num(0, 1);
  PageDesign item_pos = Design(2);  // the designer's item "0"
  item_pos.nGradPos = rt::Num(0, 0);
  PageDesign circle = Design(3);
  circle.nCircleT = -20;
  circle.nCircleL = 30;
  PageDesign diag = Design(4);
  diag.lDiagDir = true;
  diag.lGradDir = false;
  diag.nDiagPos = rt::Num(0.1, 2);
  const std::string diag_end = "{ 0.10, 16711680, 255 }, { 1, 255, 255 }, { 1, 255, 255 } }, .T. ) ";
  const Case cases[] = {
      {"colour on page 2", 2, colour, "DEFINE BRUSH oBrush COLOR 65280"},
      {"linear from the table", 1, table_pos, "aGrad := { { 0.0, 255, 16711680 }, { 0.0, 16711680, 255 } }"},
      {"linear from the item 0", 3, item_pos, "aGrad := { { 0, 255, 16711680 }, { 0, 16711680, 255 } }"},
      {"circle: left before top", 1, circle, "oBrush:hBrush = CircleGradient( 0, aRect , 255, 16711680, 30, -20, 1 )"},
      {"diagonal on page 4", 4, diag,
       "DGRADFILL( hDC, 0, 0, oDlg:nHeight, oDlg:nWidth, ;\r\n"
       "{ { 0, 255, 255 }, { 0, 255, 255 }, { 0.10, 255, 16711680 }, ;\r\n" + diag_end},
      {"diagonal on page 5: a blank after the semicolon", 5, diag,
       "DGRADFILL( hDC, 0, 0, oDlg:nHeight, oDlg:nWidth, ;\r\n"
       "{ { 0, 255, 255 }, { 0, 255, 255 }, { 0.10, 255, 16711680 }, ; \r\n" + diag_end},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(snippets::PageSnippet(c.design, c.page).value_or("<none>"), c.expected);
  }
}

TEST(PageSnippet, GetArrayLeavesAPageOfAnotherModeAsItWas) {
  project::PageDesigns pages;
  pages[0] = Design(1);
  pages[1] = Design(5);
  pages[2] = Design(0);
  snippets::Snippets snippets{"a", "b", "c", "d", "e"};
  snippets::GET_ARRAY(pages, snippets);
  EXPECT_EQ(snippets[0], "DEFINE BRUSH oBrush COLOR 255");
  EXPECT_EQ(snippets[1], "b");
  EXPECT_EQ(snippets[2], "c");
  EXPECT_EQ(snippets[3], "aGrad := { { 0.1, 255, 16711680 }, { 0.1, 16711680, 255 } }");
}

TEST(ShowRgbText, EachModeOpensItsTemplateUnderItsTitleWithItsLines) {
  struct Case {
    int mode;
    const char* title;
    snippets::ShowTemplate tmpl;
    std::size_t lines;
  };
  const Case cases[] = {
      {1, "Color-function", snippets::ShowTemplate::kSmall, 17},
      {2, "Gradient-function", snippets::ShowTemplate::kLarge, 26},
      {3, "CIRCLE-Gradient-function", snippets::ShowTemplate::kLarge, 28},
      {4, "DIAGONAL-Gradient-function", snippets::ShowTemplate::kSmall, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto text = snippets::ShowRgbText(Design(c.mode));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->title, c.title);
    EXPECT_EQ(text->tmpl, c.tmpl);
    EXPECT_EQ(Split(text->text).size(), c.lines);
    EXPECT_NE(text->text.substr(text->text.size() - 2), "\r\n");
  }
  for (int mode : {0, 5, -1}) EXPECT_FALSE(snippets::ShowRgbText(Design(mode))) << mode;
}

TEST(ShowRgbText, TheLinesThatCarryValuesAndTheOddOnesStayAsTheyAre) {
  PageDesign p = Design(2);
  p.nGradPos = rt::Num(0, 1);
  p.nCircleT = -20;
  p.nCircleL = 30;
  p.lDiagDir = true;
  struct Case {
    int mode;
    std::size_t line;  // 1-based
    std::string expected;
  };
  const Case cases[] = {
      {2, 1, "... "},
      {2, 3, "ON INIT  WD_BACKGRD( oDlg, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ), 0.0, .F. )"},
      {2, 4, " "},
      {2, 14, "hBmp = CREATECOMPATIBLEBITMAP( oDlg:hDC, aRect[4], aRect[3] )"},
      {2, 19, "AEVAL( oDlg:aControls, { | oCtl | IF( oCtl:lTransparent, oCtl:SetBrush( oDlg:oBrush ), ) } )"},
      {2, 26, "RETURN NIL"},
      {1, 3, "ON INIT  WD_BACKGRD( oDlg, nRGB( 255, 0, 0 ) )"},
      {1, 12, "DEFINE BRUSH oBrush COLOR ColorF"},
      {3, 2, "oDlg:bPainted := {|| CIRCLE_GRD( oDlg, -20, 30 ) }"},
      {3, 11, "     nTop := ( aRect[3] / 100 ) * nCTop"},
      {3, 24, "oBrushDlg:hBrush = CircleGradient( 0, aRect , nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ), nLeft, nTop, 1 )"},
      {3, 28, "RETURN( NIL )"},
      {4, 4, "DEFINE DIALOG oDlg SIZE 800, 600  PIXEL ;"},
      {4, 5, "FONT  oFont TITLE \"DIAGONAL - gradient\" "},
      {4, 8, "     { { 0, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ) }, ;"},
      {4, 9, "       { 0, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ) }, ;"},
      {4, 10, "       { 0.11, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ) }, ;"},
      {4, 13, "       { 1, nRGB( 255, 0, 0 ), nRGB( 255, 0, 0 ) } }, .T. ) }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + ":" + std::to_string(c.line));
    p.nGrad = c.mode;
    const std::vector<std::string> lines = Split(snippets::ShowRgbText(p)->text);
    ASSERT_GE(lines.size(), c.line);
    EXPECT_EQ(lines[c.line - 1], c.expected);
  }
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t n = 0; n < lines.size(); ++n) text += (n ? "\r\n" : "") + lines[n];
  return text;
}

// The four long texts whole, byte for byte, odd lines included (an undeclared aRect, per-cent
// offsets passed on as they are, colour 1 to colour 2 in the first two diagonal bands).
TEST(ShowRgbText, TheFourLongTextsAreTheTemplatesWordForWord) {
  PageDesign p;
  p.nGradC1 = 255;
  p.nGradC2 = 16711680;
  p.lGradDir = true;
  p.lDiagDir = false;
  p.nGradPos = rt::Num(0.5, 1);
  p.nDiagPos = rt::Num(0.1, 2);
  p.nCircleT = -20;
  p.nCircleL = 30;
  struct Case {
    int mode;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1,
       {"... ", "ACTIVATE DIALOG oDlg ;", "ON INIT  WD_BACKGRD( oDlg, nRGB( 255, 0, 0 ) )", " ", "RETURN NIL", " ",
        "//  ------------------", " ", "FUNCTION WD_BACKGRD( oDlg, ColorF )", "LOCAL oBrush", " ",
        "DEFINE BRUSH oBrush COLOR ColorF", " ", "oDlg:SetBrush( oBrush )", "RELEASE BRUSH oBrush", " ",
        "RETURN NIL"}},
      {2,
       {"... ",
        "ACTIVATE DIALOG oDlg ;",
        "ON INIT  WD_BACKGRD( oDlg, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ), 0.5, .T. )",
        " ",
        "RETURN NIL",
        " ",
        "//  ------------------",
        " ",
        "FUNCTION WD_BACKGRD( oDlg, ColorF, ColorB, nGradpos, lDirect )",
        "LOCAL hDC, oBrush",
        "LOCAL aGrad := { { nGradpos, ColorF, ColorB }, { nGradpos, ColorB, ColorF } }",
        " ",
        "hDC = CREATECOMPATIBLEDC( oDlg:GetDC() )",
        "hBmp = CREATECOMPATIBLEBITMAP( oDlg:hDC, aRect[4], aRect[3] )",
        "hBmpOld = SELECTOBJECT( hDC, hBmp )",
        "GRADIENTFILL( hDC, 0, 0, aRect[3], aRect[4], aGrad, lDirect ) // .T: = Vertical",
        "oBrush = TBrush():New( ,,,, hBmp )",
        "oDlg:SetBrush( oBrush )",
        "AEVAL( oDlg:aControls, { | oCtl | IF( oCtl:lTransparent, oCtl:SetBrush( oDlg:oBrush ), ) } )",
        "SELECTOBJECT( hDC, hBmpOld )",
        "DELETEDC( hDC )",
        "oDlg:ReleaseDC()",
        " ",
        "RELEASE BRUSH oBrush",
        " ",
        "RETURN NIL"}},
      {3,
       {"... ",
        "oDlg:bPainted := {|| CIRCLE_GRD( oDlg, -20, 30 ) }",
        "... ",
        "//  ------------------",
        " ",
        "FUNCTION CIRCLE_GRD( oDlg, nCTop, nCLeft )",
        "LOCAL aRect := GETCLIENTRECT( oDlg:hWnd )",
        "LOCAL oBrushDlg := TBrush():New(), nTop := 0, nLeft := 0",
        " ",
        "IF nCTop > 0",
        "     nTop := ( aRect[3] / 100 ) * nCTop",
        "ENDIF",
        "IF nCTop < 0",
        "     nTop := -1 + ( aRect[3] / 100 ) * ( nCTop * 1 )",
        "ENDIF",
        "IF nCLeft > 0",
        "     nLeft := ( aRect[4] / 100 ) * nCLeft",
        "ENDIF",
        "IF nCLeft < 0",
        "     nLeft := -1 + ( aRect[4] / 100 ) * ( nCLeft * 1 )",
        "ENDIF",
        "DeleteObject( oBrushDlg:hBrush )",
        "// hDC, { nTop, nLeft, nBottom, nRight }, startColor, endColor, nOffserX, nOffserY, lBrush",
        "oBrushDlg:hBrush = CircleGradient( 0, aRect , nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ), nLeft, nTop, 1 )",
        "oDlg:Setbrush( oBrushDlg )",
        "oBrushDlg:End()",
        " ",
        "RETURN( NIL )"}},
      {4,
       {"FUNCTION MAIN()",
        "LOCAL oDlg, oBtn1",
        " ",
        "DEFINE DIALOG oDlg SIZE 800, 600  PIXEL ;",
        "FONT  oFont TITLE \"DIAGONAL - gradient\" ",
        " ",
        "oDlg:bPainted := {|hDC| DGRADFILL( hDC, 0, 0, oDlg:nHeight, oDlg:nWidth,;",
        "     { { 0, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ) }, ;",
        "       { 0, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ) }, ;",
        "       { 0.10, nRGB( 255, 0, 0 ), nRGB( 0, 0, 255 ) }, ;",
        "       { 0.10, nRGB( 0, 0, 255 ), nRGB( 255, 0, 0 ) }, ;",
        "       { 1, nRGB( 255, 0, 0 ), nRGB( 255, 0, 0 ) }, ;",
        "       { 1, nRGB( 255, 0, 0 ), nRGB( 255, 0, 0 ) } }, .F. ) }",
        " ",
        "ACTIVATE DIALOG oDlg CENTER",
        " ",
        "RETURN NIL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    p.nGrad = c.mode;
    EXPECT_EQ(snippets::ShowRgbText(p)->text, Joined(c.lines));
  }
}

}  // namespace
