#include "snippets/snippets.h"

#include <initializer_list>

namespace snippets {
namespace {

constexpr const char* kCrLf = "\r\n";

std::string Num(int n) { return std::to_string(n); }
std::string Num(const rt::Num& n) { return n.Text(); }
std::string Dir(bool l) { return l ? ".T." : ".F."; }

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  bool first = true;
  for (const std::string& line : lines) {
    if (!first) text += kCrLf;
    text += line;
    first = false;
  }
  return text;
}

std::string ColourFunction(const project::PageDesign& p) {
  const std::string c1 = ColourText(p.nGradC1);
  return Lines({"... ", "ACTIVATE DIALOG oDlg ;", "ON INIT  WD_BACKGRD( oDlg, " + c1 + " )", " ",
                "RETURN NIL", " ", "//  ------------------", " ", "FUNCTION WD_BACKGRD( oDlg, ColorF )",
                "LOCAL oBrush", " ", "DEFINE BRUSH oBrush COLOR ColorF", " ", "oDlg:SetBrush( oBrush )",
                "RELEASE BRUSH oBrush", " ", "RETURN NIL"});
}

std::string LinearFunction(const project::PageDesign& p) {
  const std::string c1 = ColourText(p.nGradC1), c2 = ColourText(p.nGradC2);
  return Lines({"... ", "ACTIVATE DIALOG oDlg ;",
                "ON INIT  WD_BACKGRD( oDlg, " + c1 + ", " + c2 + ", " + Num(p.nGradPos) + ", " + Dir(p.lGradDir) + " )",
                " ", "RETURN NIL", " ", "//  ------------------", " ",
                "FUNCTION WD_BACKGRD( oDlg, ColorF, ColorB, nGradpos, lDirect )", "LOCAL hDC, oBrush",
                "LOCAL aGrad := { { nGradpos, ColorF, ColorB }, { nGradpos, ColorB, ColorF } }", " ",
                "hDC = CREATECOMPATIBLEDC( oDlg:GetDC() )",
                "hBmp = CREATECOMPATIBLEBITMAP( oDlg:hDC, aRect[4], aRect[3] )",
                "hBmpOld = SELECTOBJECT( hDC, hBmp )",
                "GRADIENTFILL( hDC, 0, 0, aRect[3], aRect[4], aGrad, lDirect ) // .T: = Vertical",
                "oBrush = TBrush():New( ,,,, hBmp )", "oDlg:SetBrush( oBrush )",
                "AEVAL( oDlg:aControls, { | oCtl | IF( oCtl:lTransparent, oCtl:SetBrush( oDlg:oBrush ), ) } )",
                "SELECTOBJECT( hDC, hBmpOld )", "DELETEDC( hDC )", "oDlg:ReleaseDC()", " ", "RELEASE BRUSH oBrush",
                " ", "RETURN NIL"});
}

std::string CircleFunction(const project::PageDesign& p) {
  const std::string c1 = ColourText(p.nGradC1), c2 = ColourText(p.nGradC2);
  return Lines({"... ", "oDlg:bPainted := {|| CIRCLE_GRD( oDlg, " + Num(p.nCircleT) + ", " + Num(p.nCircleL) + " ) }",
                "... ", "//  ------------------", " ", "FUNCTION CIRCLE_GRD( oDlg, nCTop, nCLeft )",
                "LOCAL aRect := GETCLIENTRECT( oDlg:hWnd )",
                "LOCAL oBrushDlg := TBrush():New(), nTop := 0, nLeft := 0", " ", "IF nCTop > 0",
                "     nTop := ( aRect[3] / 100 ) * nCTop", "ENDIF", "IF nCTop < 0",
                "     nTop := -1 + ( aRect[3] / 100 ) * ( nCTop * 1 )", "ENDIF", "IF nCLeft > 0",
                "     nLeft := ( aRect[4] / 100 ) * nCLeft", "ENDIF", "IF nCLeft < 0",
                "     nLeft := -1 + ( aRect[4] / 100 ) * ( nCLeft * 1 )", "ENDIF",
                "DeleteObject( oBrushDlg:hBrush )",
                "// hDC, { nTop, nLeft, nBottom, nRight }, startColor, endColor, nOffserX, nOffserY, lBrush",
                "oBrushDlg:hBrush = CircleGradient( 0, aRect , " + c1 + ", " + c2 + ", nLeft, nTop, 1 )",
                "oDlg:Setbrush( oBrushDlg )", "oBrushDlg:End()", " ", "RETURN( NIL )"});
}

std::string DiagonalFunction(const project::PageDesign& p) {
  const std::string c1 = ColourText(p.nGradC1), c2 = ColourText(p.nGradC2), dpos = Num(p.nDiagPos);
  return Lines({"FUNCTION MAIN()", "LOCAL oDlg, oBtn1", " ", "DEFINE DIALOG oDlg SIZE 800, 600  PIXEL ;",
                "FONT  oFont TITLE \"DIAGONAL - gradient\" ", " ",
                "oDlg:bPainted := {|hDC| DGRADFILL( hDC, 0, 0, oDlg:nHeight, oDlg:nWidth,;",
                "     { { 0, " + c1 + ", " + c2 + " }, ;", "       { 0, " + c1 + ", " + c2 + " }, ;",
                "       { " + dpos + ", " + c1 + ", " + c2 + " }, ;", "       { " + dpos + ", " + c2 + ", " + c1 + " }, ;",
                "       { 1, " + c1 + ", " + c1 + " }, ;",
                "       { 1, " + c1 + ", " + c1 + " } }, " + Dir(p.lDiagDir) + " ) }", " ",
                "ACTIVATE DIALOG oDlg CENTER", " ", "RETURN NIL"});
}

}  // namespace

std::string ColourText(int colour) {
  return "nRGB( " + Num(colour & 0xFF) + ", " + Num((colour >> 8) & 0xFF) + ", " + Num((colour >> 16) & 0xFF) + " )";
}

std::optional<std::string> PageSnippet(const project::PageDesign& p, int k) {
  const std::string c1 = Num(p.nGradC1), c2 = Num(p.nGradC2);
  switch (p.nGrad) {
    case 1:
      return "DEFINE BRUSH oBrush COLOR " + c1;
    case 2:
      return "aGrad := { { " + Num(p.nGradPos) + ", " + c1 + ", " + c2 + " }, { " + Num(p.nGradPos) + ", " + c2 +
             ", " + c1 + " } }";
    case 3:
      // The left offset comes before the top one, as CircleGradient takes them.
      return "oBrush:hBrush = CircleGradient( 0, aRect , " + c1 + ", " + c2 + ", " + Num(p.nCircleL) + ", " +
             Num(p.nCircleT) + ", 1 )";
    case 4: {
      const std::string dpos = Num(p.nDiagPos);
      // Page 5's second line has always ended in a blank after its semicolon.
      const std::string end2 = k == project::kPageCount ? " }, ; " : " }, ;";
      return Lines({"DGRADFILL( hDC, 0, 0, oDlg:nHeight, oDlg:nWidth, ;",
                    "{ { 0, " + c1 + ", " + c1 + " }, { 0, " + c1 + ", " + c1 + " }, { " + dpos + ", " + c1 + ", " +
                        c2 + end2,
                    "{ " + dpos + ", " + c2 + ", " + c1 + " }, { 1, " + c1 + ", " + c1 + " }, { 1, " + c1 + ", " + c1 +
                        " } }, " + Dir(p.lDiagDir) + " ) "});
    }
    default:
      return std::nullopt;
  }
}

void GET_ARRAY(const project::PageDesigns& pages, Snippets& snippets) {
  for (int k = 1; k <= project::kPageCount; ++k) {
    if (auto text = PageSnippet(pages[k - 1], k)) snippets[k - 1] = std::move(*text);
  }
}

std::optional<ShowText> ShowRgbText(const project::PageDesign& p) {
  switch (p.nGrad) {
    case 1: return ShowText{"Color-function", ShowTemplate::kSmall, ColourFunction(p)};
    case 2: return ShowText{"Gradient-function", ShowTemplate::kLarge, LinearFunction(p)};
    case 3: return ShowText{"CIRCLE-Gradient-function", ShowTemplate::kLarge, CircleFunction(p)};
    case 4: return ShowText{"DIAGONAL-Gradient-function", ShowTemplate::kSmall, DiagonalFunction(p)};
    default: return std::nullopt;
  }
}

}  // namespace snippets
