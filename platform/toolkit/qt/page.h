#pragma once
// A page window of a tabbed folder: a child window that holds controls as a dialog does, paints
// its background from its own brush (the pattern anchored at its top-left corner) and shows
// its controls over it. Keys a page does not use (Esc, Enter) go on to the dialog around it.
#include "platform/toolkit/qt/dialog.h"

namespace tk {

class TPage : public TDialog {
 public:
  // A page inside parent at the pixel rectangle given; oFrame is the control round it, which
  // shows the page's brush at its edges.
  TPage(QWidget* parent, QWidget* oFrame, int nTop, int nLeft, int nWidth, int nHeight,
        const std::string& cVarName);

  // A page has no frame: its size is its client size.
  int nWidth() const override { return width(); }
  int nHeight() const override { return height(); }
  // Repaints the page, every control on it (each starts from the page's background) and the
  // folder around it, which shows the page's brush at its edges.
  void Refresh() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* frame_;
};

}  // namespace tk
