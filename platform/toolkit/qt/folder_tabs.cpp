#include "platform/toolkit/qt/folder_tabs.h"

#include <map>

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/toolkit/qt/accessible.h"
#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/focus_mark.h"

namespace tk {
namespace {

// One tab of the row as a screen reader reads it: a page tab named by its prompt, selected
// while its page shows, focused when the row has the focus too; pressing it selects its page.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QAccessibleInterface* row, int nTab) : row_(row), tab_(nTab) {}

  TFolderTabs* tabs() const { return dynamic_cast<TFolderTabs*>(row_->object()); }

  bool isValid() const override { return tabs() && tab_ <= tabs()->oFld().nCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return row_->window(); }
  QAccessibleInterface* parent() const override { return row_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::PageTab; }

  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return QString::fromStdString(SpokenText(tabs()->oFld().aPrompts()[static_cast<std::size_t>(tab_) - 1]));
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const Rect r = tabs()->oFld().TabRect(tab_);
    return QRect(tabs()->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s = row_->state();
    const bool current = tabs()->oFld().nOption() == tab_;
    s.selectable = true;
    s.selected = current;
    s.focusable = true;
    s.focused = current && tabs()->hasFocus();
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid()) tabs()->oFld().SetOption(tab_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QAccessibleInterface* row_;
  int tab_;
};

// The row: a page tab list of its tabs, named by the selected one.
class TabRowAccessible : public RasterAccessible {
 public:
  explicit TabRowAccessible(TFolderTabs* tabs) : RasterAccessible(tabs) {}
  ~TabRowAccessible() override {
    for (const auto& [tab, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Tabs() ? Tabs()->oFld().nCount() : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    const int tab = index + 1;
    if (const auto it = ids_.find(tab); it != ids_.end()) return QAccessible::accessibleInterface(it->second);
    auto* made = new TabAccessible(const_cast<TabRowAccessible*>(this), tab);
    ids_[tab] = QAccessible::registerAccessibleInterface(made);
    return made;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int n = 0; n < childCount(); ++n)
      if (this->child(n) == child) return n;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const TFolderTabs* tabs = Tabs();
    if (!tabs) return nullptr;
    const int n = tabs->TabAt(tabs->mapFromGlobal(QPoint(x, y)));
    return n > 0 ? child(n - 1) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const TFolderTabs* tabs = Tabs();
    return tabs && tabs->hasFocus() ? child(tabs->oFld().nOption() - 1) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    const TFolderTabs* tabs = Tabs();
    if (t == QAccessible::Name && tabs && tabs->oFld().nCount() > 0) return child(tabs->oFld().nOption() - 1)->text(t);
    return RasterAccessible::text(t);
  }

 private:
  const TFolderTabs* Tabs() const { return dynamic_cast<const TFolderTabs*>(face()); }

  mutable std::map<int, QAccessible::Id> ids_;
};

}  // namespace

TFolderTabs::TFolderTabs(TDialog& oWnd, TFolderEx& oFld)
    : TRaster<QTabBar>(oWnd, Placement::Inside(oFld, At{0, 0, oFld.width(), oFld.nFolderHeight})), fld_(oFld) {
  setObjectName("oTabs");
  setDrawBase(false);
  setExpanding(false);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
  setMouseTracking(true);
  // Each prompt's "&" gives Qt the tab's mnemonic.
  for (const std::string& prompt : oFld.aPrompts()) addTab(QString::fromStdString(prompt));
}

QAccessibleInterface* TFolderTabs::NewAccessible() { return new TabRowAccessible(this); }

QSize TFolderTabs::tabSizeHint(int index) const {
  // Qt lays its tabs end to end from the left: the first takes the room before it too.
  const Rect tab = fld_.TabRect(index + 1);
  const int left = index == 0 ? 0 : tab.left;
  return QSize(tab.right - left + fld_.nSeparator, fld_.nFolderHeight);
}

void TFolderTabs::PaintFace(gdi::HDC hDC) {
  QImage face = FaceView();
  QRect selected;
  for (int n = 1; n <= fld_.nCount(); ++n) {
    const QRect prompt = fld_.PaintTab(face, hDC, n);
    if (n == fld_.nOption()) selected = prompt;
  }
  fld_.PaintOutline(face);
  if (lFocusMark()) DrawFocusMark(face, FocusMarkAround(selected));
}

int TFolderTabs::TabAt(QPoint at) const {
  for (int n = 1; n <= fld_.nCount(); ++n) {
    const Rect r = fld_.TabRect(n);
    if (at.y() >= r.top && at.y() < r.bottom && at.x() >= r.left && at.x() < r.right) return n;
  }
  return 0;
}

// The mouse selects on the tabs as the folder draws them, the gaps between them left out.
void TFolderTabs::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (const int n = TabAt(event->position().toPoint())) fld_.SetOption(n);
}

void TFolderTabs::mouseMoveEvent(QMouseEvent* event) {
  // Taken here: the folder beneath would take the mouse for one over no tab.
  fld_.SetOver(TabAt(event->position().toPoint()));
}

void TFolderTabs::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }

void TFolderTabs::leaveEvent(QEvent* event) {
  fld_.SetOver(0);
  TRaster<QTabBar>::leaveEvent(event);
}

void TFolderTabs::keyPressEvent(QKeyEvent* event) {
  // Qt's arrows step to the neighbouring tab; Home and End go to the ends.
  switch (event->key()) {
    case Qt::Key_Home: return setCurrentIndex(0);
    case Qt::Key_End: return setCurrentIndex(count() - 1);
    default: return TRaster<QTabBar>::keyPressEvent(event);
  }
}

// The wheel does not turn the pages; the tabs, their keys and mnemonics do.
void TFolderTabs::wheelEvent(QWheelEvent* event) { QWidget::wheelEvent(event); }

}  // namespace tk
