#include "platform/toolkit/qt/font.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <QFontMetricsF>

namespace tk {
namespace {

// Liberation Sans carries Arial's metrics, so text takes the same room as on the platform.
constexpr const char* kArialFace = "Liberation Sans";

}  // namespace

void InstallFontSubstitutes() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const char* name : {"ARIAL", "Arial", "arial"}) QFont::insertSubstitution(name, kArialFace);
  });
}

TFont::TFont(std::string cFaceName, int nWidth, int nHeight, bool lBold)
    : face_(std::move(cFaceName)), height_(nHeight), bold_(lBold) {
  InstallFontSubstitutes();
  QString family = QString::fromStdString(face_);
  if (family.compare("ARIAL", Qt::CaseInsensitive) == 0) family = kArialFace;
  font_.setFamily(family);
  font_.setWeight(lBold ? QFont::Bold : QFont::Normal);  // 700 and 400, as LOGFONT weighs them
  if (nHeight < 0) {
    font_.setPixelSize(-nHeight);  // the em height, as a negative LOGFONT height means
  } else if (nHeight > 0) {
    // A positive height is the cell (ascent + descent): scale the em to fit it.
    QFont probe = font_;
    probe.setPixelSize(100);
    const QFontMetricsF m(probe);
    const double cell = m.ascent() + m.descent();
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(nHeight * 100.0 / cell))));
  }
  if (nWidth > 0) {
    // A given average width stretches the face against its own average width.
    const QFontMetricsF m(font_);
    const double own = m.averageCharWidth();
    if (own > 0) font_.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * nWidth / own)), 1, 4000));
  }
}

}  // namespace tk
