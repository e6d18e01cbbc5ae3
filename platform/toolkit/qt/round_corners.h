#pragma once
// Rounded corners for the faces our raster paints: the pixels whose centre lies outside the
// rounded outline show what lay beneath again.
#include <QImage>

namespace tk {

// Rounds the corners of `area` of the face (all of it when empty), the bottom ones only when
// lBottom; background holds what lay beneath that area, from its top-left corner.
void RoundCorners(QImage& face, const QImage& background, int nRadius, QRect area = {}, bool lBottom = true);

// The outline Qt draws for a rounded rectangle of radius nRadius over `area`: the pixels of the
// area whose centre lies outside it take the pixel of `beneath` at the same place. Only the
// corner squares can lie outside, so only they are tested against the outline.
void CutToRoundedRect(QImage& face, const QImage& beneath, const QRect& area, double nRadius);

}  // namespace tk
