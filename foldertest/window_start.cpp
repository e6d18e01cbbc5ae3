#include "foldertest/foldertest.h"
#include "platform/toolkit/qt/tooltip.h"

namespace ft {

std::string StartWindows(const std::string& cAppPath, ProgramFonts& fonts) {
  tk::SETBALLOON(true);
  fonts.oFont10 = std::make_unique<tk::TFont>("ARIAL", 0, -10);
  fonts.oFont12 = std::make_unique<tk::TFont>("ARIAL", 0, -12);
  fonts.oFont14 = std::make_unique<tk::TFont>("ARIAL", 0, -14);
  fonts.oFont16 = std::make_unique<tk::TFont>("ARIAL", 0, -16, true);
  return cAppPath + "SYSTEM/";
}

void EndFonts(const ProgramFonts& fonts) {
  for (auto* font : {fonts.oFont10.get(), fonts.oFont12.get(), fonts.oFont14.get(), fonts.oFont16.get()}) {
    if (font) font->End();
  }
}

}  // namespace ft
