#pragma once
// Fonts as the programs make them: a face, a width (0: the face's own) and a height, where a
// negative height is the character height in pixels and a positive one the cell height.
#include <string>

#include <QFont>

namespace tk {

class TFont {
 public:
  TFont(std::string cFaceName, int nWidth, int nHeight, bool lBold = false);

  const std::string& cFaceName() const { return face_; }
  int nHeight() const { return height_; }
  bool lBold() const { return bold_; }
  const QFont& qfont() const { return font_; }

  // Releases the font; the controls that use it keep their copies.
  void End() { ended_ = true; }
  bool lEnded() const { return ended_; }

 private:
  std::string face_;
  int height_;
  bool bold_;
  QFont font_;
  bool ended_ = false;
};

// Maps the faces the programs name to the fonts this machine carries with the same metrics
// ("ARIAL" to Liberation Sans). Runs once; TFont calls it.
void InstallFontSubstitutes();

}  // namespace tk
