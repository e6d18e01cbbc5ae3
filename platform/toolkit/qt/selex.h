#pragma once
// The option selector: a title above a rounded track that holds the items side by side, and a
// thumb behind the selected one. The whole face is laid with the outer gradient (vertical
// GRADIENTFILL), the track with a horizontal GRADIENTBRUSH. It is a slider over the item
// indexes: a stop of the Tab key, moved by the mouse and the keys, read by a screen reader as
// a slider named by its title whose value is the selected item.
#include <functional>
#include <string>
#include <vector>

#include <QAbstractSlider>

#include "platform/toolkit/qt/control.h"
#include "render/band.h"

namespace tk {

class TSelex : public TRaster<QAbstractSlider> {
 public:
  // nOption is the 1-based index shown as selected; bSetOption receives the index at every
  // change; bAction runs when the mouse (or Home, End, a screen reader) moves the selection to
  // another item and at every arrow key.
  TSelex(TDialog& oWnd, const Placement& where, int nOption, std::function<void(int)> bSetOption,
         std::vector<std::string> aItems, std::function<void()> bAction,
         const std::string& cTitle);

  int nOption() const { return value(); }
  const std::vector<std::string>& aItems() const { return items_; }
  const std::string& cTitle() const { return title_; }

  // The shared look (the callers set it once after creation).
  render::Grad aGradOut;
  render::Grad aGradIn;
  gdi::COLORREF nClrThumb = 14853684;
  gdi::COLORREF nClrText = 128;
  gdi::COLORREF nClrSelect = 32768;
  gdi::COLORREF nClrTitle = 0;
  int nThumbWidth = 25;
  int nThumbHeight = 18;
  int nRound = 10;

  // Client rectangles of the track and of an item's cell (1-based), for clicks and tests.
  Rect TrackRect() const;
  Rect ItemRect(int n) const;

  // Moves the selection to item n as the mouse does: the block runs when the item changes.
  void Choose(int n);

  QAccessible::Role AccRole() const override { return QAccessible::Slider; }
  std::string AccValue() const override;
  QAccessibleInterface* NewAccessible() override;

 protected:
  std::string ShownName() const override { return title_; }
  void PaintFace(gdi::HDC hDC) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int ItemAt(QPoint client) const;
  void Select(int n);
  int TitleHeight() const;

  std::function<void(int)> set_option_;
  std::vector<std::string> items_;
  std::function<void()> action_;
  std::string title_;
};

}  // namespace tk
