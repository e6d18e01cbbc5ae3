#pragma once
// What a screen reader finds in a window: the role and name of every shown control, in the
// order of the accessibility tree, reached from the window through QAccessible alone. The walk
// goes into the folder, its tab row, its stack of pages and the page shown; every other
// control is a leaf (an edit's scroll bars, a combo box's list are the control's own). With it,
// the tables the windows are compared with and the way into a modal window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"

namespace a11y_test {

struct Shown {
  QAccessible::Role role;
  std::string name;
  bool operator==(const Shown& o) const { return role == o.role && name == o.name; }
};

inline std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "{" << static_cast<int>(s.role) << ", \"" << s.name << "\"}";
}

inline bool IsContainer(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Grouping:
    case QAccessible::PageTabList:
    case QAccessible::LayeredPane:
    case QAccessible::PropertyPage:
      return true;
    default:
      return false;
  }
}

inline void Walk(QAccessibleInterface* parent, std::vector<Shown>& out) {
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (!child || !child->isValid() || child->state().invisible) continue;
    out.push_back({child->role(), child->text(QAccessible::Name).toStdString()});
    if (IsContainer(child->role())) Walk(child, out);
  }
}

inline std::vector<Shown> ShownControls(QWidget& window) {
  std::vector<Shown> out;
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window)) Walk(root, out);
  return out;
}

// A window's table: controls of one role with the names given, and tables one after another.
using Controls = std::vector<Shown>;
inline Controls Of(QAccessible::Role role, std::initializer_list<const char*> names) {
  Controls out;
  for (const char* name : names) out.push_back({role, name});
  return out;
}
inline Controls operator+(Controls a, const Controls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The folder both programs show, with page k shown: the folder, its tab row with the tabs'
// names, and page k's show button (named `show`) and demonstration controls.
inline Controls FolderWithPage(std::initializer_list<const char*> tabs, int k, const char* show) {
  const std::string page = std::data(tabs)[k - 1];
  return Controls{{QAccessible::Grouping, ""}, {QAccessible::PageTabList, page}} + Of(QAccessible::PageTab, tabs) +
         Controls{{QAccessible::LayeredPane, ""},
                  {QAccessible::PropertyPage, page},
                  {QAccessible::Graphic, "Logo"},
                  {QAccessible::Button, show},
                  {QAccessible::CheckBox, "Checkbox"},
                  {QAccessible::RadioButton, "One"},
                  {QAccessible::RadioButton, "Two"},
                  {QAccessible::RadioButton, "Three"},
                  {QAccessible::ComboBox, "  Line 1"},
                  {QAccessible::StaticText, "Transparent Text-test"},
                  {QAccessible::EditableText, "Snippet"}};
}

// A grid reads as a table, named for what it lists.
inline Shown Grid(const char* name) { return {QAccessible::Table, name}; }

// Each window found reads as its table says, and every window of the table was found.
inline void ExpectWindows(const std::map<std::string, Controls>& found,
                          const std::map<std::string, Controls>& expected) {
  for (const auto& [window, controls] : expected) {
    SCOPED_TRACE(window);
    ASSERT_EQ(found.count(window), 1u);
    EXPECT_THAT(found.at(window), ::testing::UnorderedElementsAreArray(controls));
  }
  EXPECT_EQ(found.size(), expected.size());
}

// Runs `open`, which opens a modal window; `inside` runs in that window's loop with it, then
// the window ends (if `inside` did not end it), so that no test waits on it.
inline void InModal(const std::function<void()>& open, const std::function<void(tk::TDialog&)>& inside) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* dlg = dynamic_cast<tk::TDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    opened = true;
    inside(*dlg);
    if (dlg->lActive()) dlg->End();
  });
  open();
  EXPECT_TRUE(opened);
}
// The same for a button whose click opens the window.
inline void InModal(tk::TBtnBmp* button, const std::function<void(tk::TDialog&)>& inside) {
  ASSERT_NE(button, nullptr);
  InModal([button] { button->Click(); }, inside);
}

// The button of `parent` with the prompt.
inline tk::TBtnBmp* ButtonOf(QWidget& parent, const std::string& caption) {
  for (QWidget* w : parent.findChildren<QWidget*>())
    if (auto* b = dynamic_cast<tk::TBtnBmp*>(w); b && b->cCaption() == caption) return b;
  return nullptr;
}

}  // namespace a11y_test
