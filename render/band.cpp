#include "render/band.h"

namespace render {

Grad TwoStep(double position, double c1, double c2) {
  return Grad{{position, c1, c2}, {position, c2, c1}};
}

Grad DiagonalLook(double c1, double c2, double position) {
  return Grad{{0, c1, c1}, {0, c1, c1}, {position, c1, c2},
              {position, c2, c1}, {1, c1, c1}, {1, c1, c1}};
}

}  // namespace render
