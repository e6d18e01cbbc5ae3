#include "platform/toolkit/qt/accessible.h"

#include <QApplication>

#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/page.h"

namespace tk {
namespace {

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* face = dynamic_cast<RasterFace*>(object)) return face->NewAccessible();
  if (auto* page = dynamic_cast<TPage*>(object)) return new QAccessibleWidget(page, QAccessible::PropertyPage);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  // Qt tries the factories installed last first; its own is installed with the QApplication.
  if (!QApplication::instance()) return;
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
}

RasterAccessible::RasterAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

RasterFace* RasterAccessible::face() const { return dynamic_cast<RasterFace*>(object()); }

QAccessible::Role RasterAccessible::role() const {
  const RasterFace* f = face();
  return f ? f->AccRole() : QAccessibleWidget::role();
}

QString RasterAccessible::text(QAccessible::Text t) const {
  const RasterFace* f = face();
  if (!f) return QAccessibleWidget::text(t);
  switch (t) {
    case QAccessible::Name:
      return QString::fromStdString(f->cAccName());
    case QAccessible::Value:
      return QString::fromStdString(f->AccValue());
    default:
      return QAccessibleWidget::text(t);
  }
}

}  // namespace tk
