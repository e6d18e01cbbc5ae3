#include "colours/colour_update.h"

#include "colours/colour.h"

namespace colours {

BrightnessLook ColourUpdate(project::WorkState& state, int colour, std::string_view name) {
  state.nValRGB = colour;
  state.nResRGB = colour;
  state.nBrightGrd = colour;
  state.nDarkGrd = colour;
  // Both shade swatches start again from the new bases.
  state.nResBright = state.nBrightGrd;
  state.nResDark = state.nDarkGrd;
  state.cWordRGB = std::string(name);
  state.cTextRGB = ColourText(colour);
  state.nBrightRGB = Brightness(colour);
  return IsLight(state.nBrightRGB) ? BrightnessLook{kRed, kWhite} : BrightnessLook{kBlack, kWhite};
}

}  // namespace colours
