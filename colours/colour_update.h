#pragma once
// The colour update: makes one colour current in every variable of the colour inspection.
#include <string_view>

#include "project/work_state.h"

namespace colours {

// Text and background colours of the brightness field after an update.
struct BrightnessLook {
  int text;
  int back;
};

// Sets the six colours to `colour`, the name, the text form and the brightness, and returns the
// brightness field's look (red on white when light, black on white otherwise).
BrightnessLook ColourUpdate(project::WorkState& state, int colour, std::string_view name);

}  // namespace colours
