#pragma once
// The workbench's working state: every value the user designs, held once for the whole run and
// passed by reference to the windows that read and change it. The table stores 64 of them
// (LOAD_DBF, SAVE_DBF). The five page designs are a type of their own, which the folder
// preview keeps as its whole working state.
//
// Colours, per-cent offsets, modes and the brightness are whole numbers (their fields carry no
// decimals); the positions are rt::Num, so they keep the one or two decimals that the source
// snippets write.
#include <array>
#include <string>

#include "platform/runtime/num.h"

namespace project {

constexpr int kPageCount = 5;
// The snippet text every page and the designer start with.
constexpr const char* kStartGradArr = "aGrad := { { 0, 16711680, 255 }, { 0, 255, 16711680 } }";

// The nine values of one folder page, in the order the table stores them.
struct PageDesign {
  int nGradC1 = 255;        // colour 1
  int nGradC2 = 16711680;   // colour 2
  bool lGradDir = false;    // linear direction, true = vertical
  bool lDiagDir = false;    // diagonal direction
  rt::Num nGradPos{0.1, 1};   // linear position
  rt::Num nDiagPos{0.11, 2};  // diagonal position
  int nCircleT = 0;         // circle top offset in per cent
  int nCircleL = 0;         // circle left offset in per cent
  int nGrad = 2;            // mode: 1 solid colour, 2 linear, 3 circle, 4 diagonal
};

// Page k (1 to 5) is element k - 1.
using PageDesigns = std::array<PageDesign, kPageCount>;

struct WorkState {
  // The program folder (ending in "/") and its picture folder; set by MAIN.
  std::string cAppPath;
  std::string cSysPath;

  // Stored: the current colour and the bars.
  int nResRGB = 255;
  int nBrightGrd = 255;
  int nResBright = 255;
  int nDarkGrd = 255;
  int nResDark = 255;
  int nValRGB = 255;
  std::string cTextRGB = "nRGB( 255, 0, 0 )";
  std::string cWordRGB = "CLR_HRED";
  int nBrightRGB = 76;

  // Stored: the gradient designer.
  int nGradCol1 = 255;
  std::string cGradCol1 = "nRGB( 255, 0, 0 )";  // only loaded and saved back
  int nGradCol2 = 16711680;
  std::string cGradCol2 = "nRGB( 0, 0, 255 )";  // only loaded and saved back
  bool lGrdDirect = false;
  bool lDDirect = false;
  rt::Num nGradPos{0.1, 1};
  rt::Num nDiagPos{0.11, 2};
  int nCircleT = 0;
  int nCircleL = 0;

  // Stored: the five folder pages.
  PageDesigns pages;

  // Not stored: each page's source snippet (c1_GradArr .. c5_GradArr), the designer's texts.
  std::array<std::string, kPageCount> cPageGradArr{kStartGradArr, kStartGradArr, kStartGradArr,
                                                   kStartGradArr, kStartGradArr};
  std::string cRGB1 = "nRGB( 0, 0, 0 )";
  std::string cRGB2 = "nRGB( 0, 0, 0 )";
  std::string cGradArr = kStartGradArr;
  int nClrSeek = 255;  // the project dialog's "Seek project" label; never changed
};

}  // namespace project
