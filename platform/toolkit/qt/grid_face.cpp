#include "platform/toolkit/qt/grid_face.h"

#include <QPainter>

#include "platform/pictures/pictures.h"
#include "platform/toolkit/qt/control.h"
#include "render/gradient_fill.h"

namespace tk {
namespace {

constexpr double kBandTop = 0xFAFAFA;
constexpr double kBandBottom = 0xDCDCDC;

}  // namespace

std::vector<int> LeftsOf(const std::vector<int>& widths) {
  std::vector<int> lefts;
  int x = 0;
  for (const int w : widths) {
    lefts.push_back(x);
    x += w;
  }
  return lefts;
}

void PaintBand(gdi::HDC hDC, int nTop, int nBottom, int w) {
  render::GRADIENTFILL(hDC, nTop, 0, nBottom, w, render::Grad{{1, kBandTop, kBandBottom}}, true);
}

void PaintLine(gdi::HDC hDC, const Rect& line) { FillSolid(hDC, line, kLineColor); }

void PaintText(QPainter& p, int left, int top, int w, int h, Qt::Alignment align, const QString& text) {
  p.drawText(QRect(left + kCellPadding, top, w - 2 * kCellPadding, h), align, text);
}

void PaintDottedFrame(QPainter& p, int left, int top, int w, int h) {
  QPen dotted(QColor(0, 0, 0));
  dotted.setStyle(Qt::DotLine);
  p.setPen(dotted);
  p.drawRect(left + 1, top + 1, w - 4, h - 4);
}

void PaintFocusFrame(QPainter& p, int left, int top, int w, int h) {
  QPen dotted(QColor(255, 255, 255));
  dotted.setStyle(Qt::DotLine);
  p.setPen(dotted);
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.drawRect(left + 2, top + 2, w - 6, h - 6);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

GridPictures::~GridPictures() {
  for (const auto& [file, picture] : pictures_)
    if (picture.hBitmap) gdi::DeleteObject(picture.hBitmap);
}

const GridPictures::Picture& GridPictures::Get(const std::string& file) {
  auto at = pictures_.find(file);
  if (at == pictures_.end()) {
    Picture picture;
    picture.hBitmap = READBITMAP(0, file);
    if (picture.hBitmap) {
      picture.lAlpha = HASALPHA(picture.hBitmap);
      if (!picture.lAlpha) picture.keyed = TransparentPicture(picture.hBitmap);
    }
    at = pictures_.emplace(file, std::move(picture)).first;
  }
  return at->second;
}

QPoint GridPictures::Centred(const Picture& picture, const Rect& cell) {
  const Size size = BitmapSize(picture.hBitmap);
  return {cell.left + (cell.Width() - size.width) / 2, cell.top + (cell.Height() - size.height) / 2};
}

void GridPictures::PaintBlended(gdi::HDC hDC, const std::string& file, const Rect& cell, int nAlpha) {
  if (file.empty()) return;
  const Picture& picture = Get(file);
  if (!picture.hBitmap || !picture.lAlpha) return;
  const QPoint at = Centred(picture, cell);
  ABPAINT(hDC, at.x(), at.y(), picture.hBitmap, nAlpha);
}

void GridPictures::PaintKeyed(QPainter& p, const std::string& file, const Rect& cell, int nAlpha) {
  if (file.empty()) return;
  const Picture& picture = Get(file);
  if (!picture.hBitmap || picture.lAlpha) return;
  p.setOpacity(nAlpha / 255.0);
  p.drawImage(Centred(picture, cell), picture.keyed);
  p.setOpacity(1);
}

}  // namespace tk
