#pragma once
// The grid's bands above and below its rows: the header row (with the group header above it),
// a header view over the model's header data, and the footer row with the strip of the data
// area the whole rows leave above it. Both are painted with our painters; a click on them is the
// grid's.
#include <QHeaderView>
#include <QWidget>

#include "platform/toolkit/qt/surface.h"

namespace tk {

class TXBrowse;

class GridHeader : public QHeaderView {
 public:
  explicit GridHeader(TXBrowse& grid);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TXBrowse& grid_;
  Surface face_;
};

class GridFooter : public QWidget {
 public:
  explicit GridFooter(TXBrowse& grid);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TXBrowse& grid_;
  Surface face_;
};

}  // namespace tk
