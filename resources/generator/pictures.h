#pragma once
// The pictures of the SYSTEM folder, each drawn here from nothing but code.
#include <QImage>

namespace pictures {

// Button and list pictures stand on this colour; it is the top-left pixel of each, so a
// toolkit that keys transparency on that pixel drops it, and no drawn pixel uses it.
constexpr QRgb kPictureKey = 0xFFFFFFFF;

// A chart to pick colours from: hues across, from white through the full hue to black
// downwards, and a grey ramp below.
QImage ColourChart(int width, int height);

// Light marble and a brick wall; both tile without seams.
QImage Marble(int width, int height);
QImage Brick(int width, int height);

enum class Glyph { Paint, Select, Minus, Plus, Save, Exit, Alert, Info, CheckOn, CheckOff };
// A small picture on kPictureKey.
QImage ButtonPicture(Glyph glyph, int size);
// The same drawing on a transparent ground, for pictures drawn with their alpha channel.
QImage AlphaPicture(Glyph glyph, int size);

// The program's logo, and its icon at one size (with alpha).
QImage Logo(int width, int height);
QImage FavoriteIcon(int size);

}  // namespace pictures
