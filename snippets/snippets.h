#pragma once
// The source snippets: the one statement each folder page shows for its design, and the long
// text of a page's snippet window. Both are the product's output for the user to copy, built
// from fixed templates and the page's values, numbers in the decimals they carry.
#include <array>
#include <optional>
#include <string>

#include "project/work_state.h"

namespace snippets {

using Snippets = std::array<std::string, project::kPageCount>;

// "nRGB( 255, 0, 0 )" for 255.
std::string ColourText(int colour);

// Page k's snippet for its mode; nothing for a mode other than 1 to 4.
std::optional<std::string> PageSnippet(const project::PageDesign& page, int k);

// Sets the snippets of pages 1 to 5 by their modes; a page of another mode keeps its snippet.
void GET_ARRAY(const project::PageDesigns& pages, Snippets& snippets);

// Which of the two snippet-window templates a text opens in.
enum class ShowTemplate { kLarge = 1, kSmall = 2 };  // SHOWRGB1, SHOWRGB2

struct ShowText {
  std::string title;  // the window title of the mode
  ShowTemplate tmpl;
  std::string text;   // lines joined by CR LF, none after the last
};

// The snippet window's text for the page's mode; nothing for a mode other than 1 to 4.
std::optional<ShowText> ShowRgbText(const project::PageDesign& page);

}  // namespace snippets
