#pragma once
// Colour values 0x00BBGGRR and what the workbench derives from them.
#include <string>

#include "render/colours.h"
#include "snippets/snippets.h"

namespace colours {

using render::kBlack;
using render::kRed;
using render::kWhite;

constexpr int NRGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int NRGBRED(int colour) { return colour & 0xFF; }
constexpr int NRGBGREEN(int colour) { return (colour >> 8) & 0xFF; }
constexpr int NRGBBLUE(int colour) { return (colour >> 16) & 0xFF; }

// INT((0.299 r + 0.587 g) + 0.114 b) in double precision: grey 128 gives 127, not 128.
int Brightness(int colour);
// A colour counts as light above 127.5.
constexpr bool IsLight(double brightness) { return brightness > 127.5; }
// "nRGB( 255, 0, 0 )" for 255: the snippets' colour text.
using snippets::ColourText;

}  // namespace colours
