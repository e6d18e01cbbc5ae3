#pragma once
// Rounded corners for the faces our raster paints: the pixels whose centre lies outside the
// rounded outline show what lay beneath again.
#include <QImage>

namespace tk {

void RoundCorners(QImage& face, const QImage& background, int nRadius);

}  // namespace tk
