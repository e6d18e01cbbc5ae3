#pragma once
// The alert for a picture of the picture folder that cannot be shown: a missing one's words,
// or, for a file that is there, what is wrong with it.
#include <string>
#include <string_view>

#include "platform/runtime/status.h"

namespace controlpaint {

// A message box the painter wants shown. Painting never shows one itself: the caller shows it
// once the paint is over (a modal box inside a paint would re-enter the paint).
struct PaintAlert {
  std::string text;
  std::string title;
};

// "File : " name CR LF "does not exist" CR LF purpose, under "ATTENTION", for a missing file;
// a file that is there says what it is ("is not a file", "is damaged", "is too large", ...)
// in place of "does not exist". `purpose` is the painter's own last line ("to show Image !").
PaintAlert PictureAlert(std::string_view file, const rt::Status& why, std::string_view purpose);

}  // namespace controlpaint
