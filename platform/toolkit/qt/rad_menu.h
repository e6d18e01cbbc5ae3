#pragma once
// A radio menu: one radio button per item over a QButtonGroup, bound to a number variable (the
// 1-based item chosen). A click, Space or an item's mnemonic chooses it; the arrow keys move
// the choice round the items.
#include <functional>
#include <string>
#include <vector>

#include <QButtonGroup>

#include "platform/toolkit/qt/mark.h"

namespace tk {

class TRadMenu;

class TRadio : public TMarkControl {
 public:
  TRadio(TDialog& oWnd, const Placement& where, TRadMenu& oMenu, int nItem, const std::string& cPrompt);

  int nItem() const { return item_; }
  bool lChecked() const override;
  // The menu shows its variable again.
  void Refresh() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TRadMenu& menu_;
  int item_;
};

// Ends with its window (a child object of it).
class TRadMenu : public QButtonGroup {
 public:
  // The items stand one under the other from first, nStep layout units apart.
  TRadMenu(TDialog& oWnd, const At& first, int& nVar, const std::vector<std::string>& aItems,
           int nStep = 12);

  int nOption() const { return var_; }
  // Chooses item n (1-based); the change block runs only when the choice really changes.
  void SetOption(int n);
  const std::vector<TRadio*>& aItems() const { return items_; }
  // Every item shows the variable again; the Tab key stops at the chosen one only.
  void Refresh();

  std::function<void()> bChange;

 private:
  int& var_;
  std::vector<TRadio*> items_;
};

}  // namespace tk
