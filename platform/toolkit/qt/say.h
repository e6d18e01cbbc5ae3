#pragma once
// A label: text in its colour and font, transparent over the window background or on a colour
// of its own. The code's text replaces the template's.
#include <optional>
#include <string>

#include "platform/toolkit/qt/control.h"

namespace tk {

class TSay : public TRasterControl {
 public:
  TSay(TDialog& oWnd, const Placement& where, const std::string& cText);

  void SetText(const std::string& cText);
  const std::string& cText() const { return text_; }
  // Text colour and, for a label that is not transparent, its background.
  void SetColor(gdi::COLORREF nClrText, std::optional<gdi::COLORREF> nClrBack = std::nullopt);
  gdi::COLORREF nClrText() const { return text_color_; }

  // Read as static text that says what it shows.
  QAccessible::Role AccRole() const override { return QAccessible::StaticText; }

 protected:
  std::string ShownName() const override { return SpokenText(text_); }
  void PaintFace(gdi::HDC hDC) override;

 private:
  std::string text_;
  gdi::COLORREF text_color_ = 0;
  std::optional<gdi::COLORREF> back_color_;
};

}  // namespace tk
