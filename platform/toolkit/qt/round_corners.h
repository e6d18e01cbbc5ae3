#pragma once
// Rounded corners for the faces our raster paints: the pixels whose centre lies outside the
// rounded outline show what lay beneath again.
#include <QImage>

namespace tk {

// Rounds the corners of `area` of the face (all of it when empty), the bottom ones only when
// lBottom; background holds what lay beneath that area, from its top-left corner.
void RoundCorners(QImage& face, const QImage& background, int nRadius, QRect area = {}, bool lBottom = true);

}  // namespace tk
