#pragma once
// What a screen reader reads of the toolkit's windows. Qt's own interfaces serve the controls
// that stand on a Qt class which says what it is (buttons, check boxes, radio items, the tab
// row, edits, combo boxes); the controls that are only their face (labels, pictures, tiles,
// selectors, the folder) answer through RasterAccessible, and a folder's page is a property page.
#include <QAccessibleWidget>

namespace tk {

class RasterFace;

// Puts the toolkit's factory ahead of Qt's own; once, after the QApplication exists.
void InstallAccessibleFactory();

// A painted control as a screen reader reads it: the role, name and value the control gives.
class RasterAccessible : public QAccessibleWidget {
 public:
  explicit RasterAccessible(QWidget* widget);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;

 protected:
  // The control, or nullptr once it is being destroyed.
  RasterFace* face() const;
};

}  // namespace tk
