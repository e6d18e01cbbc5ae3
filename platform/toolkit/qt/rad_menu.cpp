#include "platform/toolkit/qt/rad_menu.h"

#include <QKeyEvent>

#include "platform/toolkit/qt/dialog.h"

namespace tk {

TRadio::TRadio(TDialog& oWnd, const Placement& where, TRadMenu& oMenu, int nItem,
               const std::string& cPrompt)
    : TMarkControl(oWnd, where, cPrompt, MarkKind::Radio), menu_(oMenu), item_(nItem) {}

bool TRadio::lChecked() const { return menu_.nOption() == item_; }

void TRadio::Click() { menu_.SetOption(item_); }

void TRadio::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(menu_.aItems().size());
  int next = 0;
  switch (event->key()) {
    case Qt::Key_Up: case Qt::Key_Left: next = item_ > 1 ? item_ - 1 : count; break;
    case Qt::Key_Down: case Qt::Key_Right: next = item_ < count ? item_ + 1 : 1; break;
    default: return TMarkControl::keyPressEvent(event);
  }
  menu_.SetOption(next);
  menu_.aItems()[next - 1]->setFocus(Qt::TabFocusReason);
}

TRadMenu::TRadMenu(TDialog& oWnd, const At& first, int& nVar, const std::vector<std::string>& aItems,
                   int nStep)
    : QObject(&oWnd), var_(nVar) {
  At at = first;
  for (std::size_t n = 0; n < aItems.size(); ++n) {
    items_.push_back(new TRadio(oWnd, at, *this, static_cast<int>(n) + 1, aItems[n]));
    at.nRow += nStep;
  }
  Refresh();
}

void TRadMenu::SetOption(int n) {
  if (n < 1 || n > static_cast<int>(items_.size()) || n == var_) return;
  var_ = n;
  Refresh();
  if (const auto hook = bChange) hook();
}

void TRadMenu::Refresh() {
  // The menu is one stop of the Tab key, at its chosen item (the first when none is chosen).
  const bool chosen = var_ >= 1 && var_ <= static_cast<int>(items_.size());
  for (TRadio* item : items_) {
    const bool stop = chosen ? item->nItem() == var_ : item->nItem() == 1;
    item->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    item->Refresh();
  }
}

}  // namespace tk
