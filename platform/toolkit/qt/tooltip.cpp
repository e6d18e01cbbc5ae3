#include "platform/toolkit/qt/tooltip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>

namespace tk {
namespace {

constexpr int kMargin = 6;
constexpr int kIconSize = 16;
constexpr int kRadius = 6;
constexpr const char* kFilterName = "tk_tooltip";

bool g_balloons = false;

QColor ColorOf(gdi::COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString Lines(const std::string& text) {
  return QString::fromStdString(text).replace("\r\n", "\n").replace('\r', '\n');
}

class Balloon : public QWidget {
 public:
  Balloon() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName("tk_balloon");
    setAttribute(Qt::WA_TranslucentBackground);
  }

  void ShowTip(const Tooltip& tip, QPoint at) {
    tip_ = tip;
    setFont(QApplication::font("QTipLabel"));
    resize(SizeFor());
    move(at);
    show();
    update();
  }
  const Tooltip& tip() const { return tip_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int radius = g_balloons ? kRadius : 0;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(path, ColorOf(tip_.nClrBack));
    p.setPen(QColor(0, 0, 0));
    p.drawPath(path);
    p.setPen(ColorOf(tip_.nClrText));
    int y = kMargin;
    if (!tip_.cTitle.empty()) {
      int x = kMargin;
      if (tip_.nIcon != TipIcon::None) {
        p.drawPixmap(x, y, Icon().pixmap(kIconSize, kIconSize));
        x += kIconSize + kMargin;
      }
      QFont bold = font();
      bold.setBold(true);
      p.setFont(bold);
      const QFontMetrics m(bold);
      p.drawText(QRect(x, y, width() - x, std::max(kIconSize, m.height())), Qt::AlignVCenter,
                 Lines(tip_.cTitle));
      y += std::max(kIconSize, m.height()) + kMargin / 2;
      p.setFont(font());
    }
    p.drawText(QRect(kMargin, y, width() - 2 * kMargin, height() - y), Qt::AlignLeft | Qt::AlignTop,
               Lines(tip_.cText));
  }

 private:
  QIcon Icon() const {
    switch (tip_.nIcon) {
      case TipIcon::Warning: return style()->standardIcon(QStyle::SP_MessageBoxWarning);
      case TipIcon::Error: return style()->standardIcon(QStyle::SP_MessageBoxCritical);
      default: return style()->standardIcon(QStyle::SP_MessageBoxInformation);
    }
  }

  QSize SizeFor() const {
    const QFontMetrics m(font());
    QRect text = m.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, Lines(tip_.cText));
    int w = text.width();
    int h = text.height();
    if (!tip_.cTitle.empty()) {
      QFont bold = font();
      bold.setBold(true);
      const QFontMetrics mb(bold);
      const int icon = tip_.nIcon != TipIcon::None ? kIconSize + kMargin : 0;
      w = std::max(w, icon + mb.horizontalAdvance(Lines(tip_.cTitle)));
      h += std::max(kIconSize, mb.height()) + kMargin / 2;
    }
    return QSize(w + 2 * kMargin + 1, h + 2 * kMargin + 1);
  }

  Tooltip tip_;
};

Balloon& TheBalloon() {
  static QPointer<Balloon> balloon;
  if (!balloon) balloon = new Balloon;
  return *balloon;
}

class TipFilter : public QObject {
 public:
  TipFilter(QWidget* owner, Tooltip tip) : QObject(owner), tip_(std::move(tip)) {
    setObjectName(kFilterName);
    owner->installEventFilter(this);
  }
  const Tooltip& tip() const { return tip_; }
  void set_tip(Tooltip tip) { tip_ = std::move(tip); }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ToolTip: {
        if (tip_.empty()) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        TheBalloon().ShowTip(tip_, help->globalPos() + QPoint(0, 20));
        return true;
      }
      case QEvent::Leave:
      case QEvent::MouseButtonPress:
      case QEvent::Hide:
        if (VisibleBalloon()) TheBalloon().hide();
        return false;
      default:
        return false;
    }
  }

 private:
  Tooltip tip_;
};

TipFilter* FilterOf(const QWidget* widget) {
  return widget->findChild<TipFilter*>(kFilterName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void SETBALLOON(bool lOn) { g_balloons = lOn; }

void AttachTooltip(QWidget* widget, const Tooltip& tip) {
  if (TipFilter* filter = FilterOf(widget)) {
    filter->set_tip(tip);
    return;
  }
  if (!tip.empty()) new TipFilter(widget, tip);
}

Tooltip TooltipOf(const QWidget* widget) {
  const TipFilter* filter = FilterOf(widget);
  return filter ? filter->tip() : Tooltip{};
}

QWidget* VisibleBalloon() {
  Balloon& b = TheBalloon();
  return b.isVisible() ? &b : nullptr;
}

}  // namespace tk
