#include "platform/toolkit/qt/say.h"

#include <QPainter>

namespace tk {

TSay::TSay(TDialog& oWnd, const Placement& where, const std::string& cText)
    : TRasterControl(oWnd, where), text_(cText) {
  setFocusPolicy(Qt::NoFocus);
  lTransparent = true;
}

void TSay::SetText(const std::string& cText) {
  text_ = cText;
  NameChanged();
  Refresh();
}

void TSay::SetColor(gdi::COLORREF nClrText, std::optional<gdi::COLORREF> nClrBack) {
  text_color_ = nClrText;
  back_color_ = nClrBack;
  lTransparent = !nClrBack.has_value();
  Refresh();
}

void TSay::PaintFace(gdi::HDC hDC) {
  if (back_color_) {
    FillSolid(hDC, {0, 0, surface().height(), surface().width()}, *back_color_);
  }
  QImage face = FaceView();
  QPainter p(&face);
  p.setFont(font());
  p.setPen(QColorOf(text_color_));
  // A left-aligned static: words wrap, "&" marks a mnemonic.
  p.drawText(face.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
             QString::fromStdString(text_).replace("\r\n", "\n"));
}

}  // namespace tk
