#include "platform/toolkit/qt/rad_menu.h"

#include <QKeyEvent>

#include "platform/toolkit/qt/dialog.h"

namespace tk {

TRadio::TRadio(TDialog& oWnd, const Placement& where, TRadMenu& oMenu, int nItem,
               const std::string& cPrompt)
    : TMarkControl(oWnd, where, cPrompt, MarkKind::Radio), menu_(oMenu), item_(nItem) {
  // A click, Space, the mnemonic and a screen reader's toggle all check the item.
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (on) menu_.SetOption(item_);
  });
}

bool TRadio::lChecked() const { return menu_.nOption() == item_; }

void TRadio::Refresh() { menu_.Refresh(); }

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
    : QButtonGroup(&oWnd), var_(nVar) {
  At at = first;
  for (std::size_t n = 0; n < aItems.size(); ++n) {
    auto* item = new TRadio(oWnd, at, *this, static_cast<int>(n) + 1, aItems[n]);
    addButton(item, item->nItem());
    items_.push_back(item);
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
  const bool chosen = var_ >= 1 && var_ <= static_cast<int>(items_.size());
  if (chosen) {
    items_[var_ - 1]->setChecked(true);
  } else if (QAbstractButton* shown = checkedButton()) {
    // An exclusive group keeps one item checked; a variable that names none clears them all.
    setExclusive(false);
    shown->setChecked(false);
    setExclusive(true);
  }
  // The menu is one stop of the Tab key, at its chosen item (the first when none is chosen).
  for (TRadio* item : items_) {
    const bool stop = chosen ? item->nItem() == var_ : item->nItem() == 1;
    item->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    item->update();
  }
}

}  // namespace tk
