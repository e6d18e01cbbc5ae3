#pragma once
// Bitmap buttons. The 2007 style: rounded corners, no border, a picture left of the prompt,
// the face laid by GRADIENTFILL from the band array bClrGrad gives for "mouse over or
// pressed". The classic style (the swatches): a rectangular edge first, raised or sunken while
// pressed, then the face inside it.
#include <functional>
#include <string>

#include "platform/toolkit/qt/button_face.h"
#include "render/band.h"

namespace tk {

class TFont;

class TBtnBmp : public TButtonFace {
 public:
  TBtnBmp(TDialog& oWnd, const Placement& where, std::function<void()> bAction = {});
  ~TBtnBmp() override;

  // The picture drawn left of the prompt (its top-left pixel is the transparent colour); a
  // file that cannot be read leaves the button without one.
  void SetPicture(const std::string& cBmpFile);

  // The 2007 style (rounded, no border) or the classic one (rectangular edge).
  void Set2007(bool l2007);
  bool l2007() const { return style_2007_; }

  std::function<void()> bAction;
  // Where the picture stands: left of the prompt ("LEFT") or centred above it ("TOP").
  enum class Layout { kLeft, kTop };
  Layout nLayout = Layout::kLeft;
  // The face for the state: true while the mouse is over the button or it is pressed.
  std::function<render::Grad(bool lMOverOrPressed)> bClrGrad;
  gdi::COLORREF nClrText = 0;

  bool lMOver() const { return over_; }
  // The band array the face is painted with now.
  render::Grad CurrentGrad() const;

 protected:
  void PaintFace(gdi::HDC hDC) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PaintEdge(gdi::HDC hDC);
  void PaintPictureAndPrompt();

  gdi::HBITMAP picture_ = 0;
  bool style_2007_ = true;
  bool over_ = false;
};

}  // namespace tk
