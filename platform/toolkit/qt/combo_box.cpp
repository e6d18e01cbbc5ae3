#include "platform/toolkit/qt/combo_box.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPixmap>

#include "platform/toolkit/qt/dialog.h"

namespace tk {

TComboBox::TComboBox(TDialog& oWnd, const Placement& where, std::string& cVar,
                     std::vector<std::string> aItems, const std::vector<std::string>& aBitmaps)
    : QComboBox(&oWnd), TControl(this, oWnd, where), var_(cVar), items_(std::move(aItems)) {
  drop_height_ = height();
  for (std::size_t n = 0; n < items_.size(); ++n) {
    QIcon icon;
    if (n < aBitmaps.size()) {
      if (const gdi::HBITMAP bmp = READBITMAP(0, aBitmaps[n])) {
        icon = QIcon(QPixmap::fromImage(TransparentPicture(bmp)));
        gdi::DeleteObject(bmp);
      }
    }
    addItem(icon, QString::fromStdString(items_[n]));
  }
  // Items as many as the dropped-down height holds, at least one.
  setMaxVisibleItems(std::max(1, drop_height_ / std::max(1, fontMetrics().height() + 4)));
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) { Chosen(index); });
  SetColor(0, 0xFFFFFF);
  FitHeight();
  Refresh();
}

bool TComboBox::HasPicture(int n) const {
  return n >= 1 && n <= count() && !itemIcon(n - 1).isNull();
}

void TComboBox::Select(int n) {
  if (n < 1 || n > count()) return;
  setCurrentIndex(n - 1);
  Chosen(n - 1);
}

void TComboBox::Chosen(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  // Choosing the item already chosen changes nothing.
  if (items_[index] == var_) return;
  var_ = items_[index];
  if (const auto hook = bChange) hook();
}

void TComboBox::Refresh() {
  for (std::size_t n = 0; n < items_.size(); ++n) {
    if (items_[n] == var_) setCurrentIndex(static_cast<int>(n));
  }
  update();
}

void TComboBox::SetColor(gdi::COLORREF nClrText, gdi::COLORREF nClrBack) {
  QPalette pal = palette();
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    pal.setColor(role, QColorOf(nClrText));
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
    pal.setColor(role, QColorOf(nClrBack));
  setPalette(pal);
  view()->setPalette(pal);
}

void TComboBox::FitHeight() {
  const int closed = std::min(drop_height_, sizeHint().height());
  if (closed > 0 && closed != height()) resize(width(), closed);
}

void TComboBox::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitHeight();
}

}  // namespace tk
