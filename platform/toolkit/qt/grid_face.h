#pragma once
// The pieces a grid's face is painted from, shared by its cells, its header and its footer: the
// header band, the divider lines, the texts in their padding and the pictures, each read once.
#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>

#include "platform/gdi/gdi.h"
#include "platform/pictures/rect.h"

class QPainter;
class QString;

namespace tk {

// Room between a text and its cell's edges.
constexpr int kCellPadding = 3;
constexpr gdi::COLORREF kLineColor = 0x000000;

// Where each column starts, from the columns' widths.
std::vector<int> LeftsOf(const std::vector<int>& widths);
// The light grey ramp of the header and footer rows, over the rows top .. bottom (both painted)
// and the columns 0 .. w - 1.
void PaintBand(gdi::HDC hDC, int nTop, int nBottom, int w);
// A divider line: the rectangle filled in the line colour.
void PaintLine(gdi::HDC hDC, const Rect& line);
// A text in its cell (left, top, w, h) inside the padding, in the painter's font and pen.
void PaintText(QPainter& p, int left, int top, int w, int h, Qt::Alignment align, const QString& text);

// The dotted frame of the current cell (left, top, w, h): a pixel inside it, clear of its lines.
void PaintDottedFrame(QPainter& p, int left, int top, int w, int h);
// The keyboard's focus frame round a row (left, top, w, h), inside the cell's frame: dotted and
// inverting what it lies on, as the platform's focus rectangle, so it shows on every colour.
void PaintFocusFrame(QPainter& p, int left, int top, int w, int h);

// The pictures a grid shows, each read from its file once, centred in their cells: one with an
// alpha channel blended by it at the cell's alpha, one without keyed on its top-left pixel. The
// blended ones go under the divider lines, the keyed ones over them, as two passes.
class GridPictures {
 public:
  GridPictures() = default;
  ~GridPictures();
  GridPictures(const GridPictures&) = delete;
  GridPictures& operator=(const GridPictures&) = delete;

  // The picture `file` centred in `cell` of hDC when it blends by its alpha channel.
  void PaintBlended(gdi::HDC hDC, const std::string& file, const Rect& cell, int nAlpha);
  // The picture `file` centred in `cell` when it is keyed.
  void PaintKeyed(QPainter& p, const std::string& file, const Rect& cell, int nAlpha);

 private:
  struct Picture {
    gdi::HBITMAP hBitmap = 0;
    bool lAlpha = false;
    QImage keyed;
  };
  const Picture& Get(const std::string& file);
  static QPoint Centred(const Picture& picture, const Rect& cell);

  std::map<std::string, Picture> pictures_;
};

}  // namespace tk
