#pragma once
// A picture control: as a bitmap control, each paint starts with what lies beneath and runs
// the paint block, which draws the picture into it.
#include "platform/toolkit/qt/bitmap.h"

namespace tk {

class TImage : public TBitmap {
 public:
  using TBitmap::TBitmap;
};

}  // namespace tk
