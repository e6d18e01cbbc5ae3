#include "colours/colour.h"

namespace colours {

int Brightness(int colour) {
  // The order of the sum is fixed: a different one changes the result for some greys.
  const double sum = (0.299 * NRGBRED(colour) + 0.587 * NRGBGREEN(colour)) + 0.114 * NRGBBLUE(colour);
  return static_cast<int>(sum);
}

}  // namespace colours
