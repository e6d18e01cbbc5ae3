#include "platform/toolkit/qt/say.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace tk {
namespace {

// The text as a screen reader says it: "&" marks no letter there ("&&" is one "&"), and the
// lines run on as one.
QString Spoken(const std::string& text) {
  QString spoken;
  const QString shown = QString::fromStdString(text);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] == '&' && i + 1 < shown.size()) ++i;
    spoken += shown[i];
  }
  return spoken.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
}

// A label reads as a static text named by its text: the seek label says the search text.
class SayAccessible : public QAccessibleWidget {
 public:
  explicit SayAccessible(TSay* say) : QAccessibleWidget(say, QAccessible::StaticText), say_(say) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Spoken(say_->cText()) : QAccessibleWidget::text(t);
  }

 private:
  TSay* say_;
};

QAccessibleInterface* SayInterface(const QString&, QObject* object) {
  auto* say = dynamic_cast<TSay*>(object);
  return say ? new SayAccessible(say) : nullptr;
}

}  // namespace

TSay::TSay(TDialog& oWnd, const Placement& where, const std::string& cText)
    : TRasterControl(oWnd, where), text_(cText) {
  static const bool installed = (QAccessible::installFactory(SayInterface), true);
  (void)installed;
  setFocusPolicy(Qt::NoFocus);
  lTransparent = true;
}

void TSay::SetText(const std::string& cText) {
  text_ = cText;
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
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
