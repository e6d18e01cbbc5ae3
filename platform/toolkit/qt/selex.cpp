#include "platform/toolkit/qt/selex.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/toolkit/qt/accessible.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/focus_mark.h"
#include "platform/toolkit/qt/round_corners.h"
#include "render/gradient_fill.h"

namespace tk {
namespace {

constexpr int kMargin = 4;
// The track leaves this much room round the thumb.
constexpr int kTrackPadding = 2;

// The selector as a screen reader reads and moves it: a slider over the item indexes.
class SelexAccessible : public RasterAccessible, public QAccessibleValueInterface {
 public:
  explicit SelexAccessible(TSelex* selex) : RasterAccessible(selex) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return RasterAccessible::interface_cast(t);
  }
  QVariant currentValue() const override { return selex() ? selex()->nOption() : 0; }
  void setCurrentValue(const QVariant& value) override {
    if (TSelex* s = selex()) s->Choose(value.toInt());
  }
  QVariant maximumValue() const override { return selex() ? selex()->maximum() : 0; }
  QVariant minimumValue() const override { return selex() ? selex()->minimum() : 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  TSelex* selex() const { return dynamic_cast<TSelex*>(face()); }
};

}  // namespace

TSelex::TSelex(TDialog& oWnd, const Placement& where, int nOption,
               std::function<void(int)> bSetOption, std::vector<std::string> aItems,
               std::function<void()> bAction, const std::string& cTitle)
    : TRaster<QAbstractSlider>(oWnd, where),
      set_option_(std::move(bSetOption)),
      items_(std::move(aItems)),
      action_(std::move(bAction)),
      title_(cTitle) {
  setOrientation(Qt::Horizontal);
  const int count = static_cast<int>(items_.size());
  setRange(count > 0 ? 1 : 0, count);
  setValue(count > 0 ? std::clamp(nOption, 1, count) : 0);
  // A selector takes its input from the keys as from the mouse, whatever its template says: a
  // stop of the Tab key.
  setFocusPolicy(Qt::StrongFocus);
  NameChanged();
}

std::string TSelex::AccValue() const {
  const int n = nOption();
  return n >= 1 && n <= static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(n) - 1] : std::string();
}

QAccessibleInterface* TSelex::NewAccessible() { return new SelexAccessible(this); }

int TSelex::TitleHeight() const { return title_.empty() ? 0 : fontMetrics().height() + 2; }

Rect TSelex::TrackRect() const {
  const Rect client = ClientRect();
  const int title = TitleHeight();
  const int height = std::min(nThumbHeight + 2 * kTrackPadding, std::max(0, client.bottom - title));
  const int top = title + std::max(0, (client.bottom - title - height) / 2);
  return {top, kMargin, top + height, std::max(kMargin, client.right - kMargin)};
}

Rect TSelex::ItemRect(int n) const {
  const Rect track = TrackRect();
  const int count = std::max<int>(1, static_cast<int>(items_.size()));
  const int width = track.right - track.left;
  const int left = track.left + width * (n - 1) / count;
  const int right = track.left + width * n / count;
  return {track.top, left, track.bottom, right};
}

void TSelex::PaintFace(gdi::HDC hDC) {
  const Rect client = ClientRect();
  render::GRADIENTFILL(hDC, 0, 0, client.bottom, client.right, aGradOut, true);

  // The track: a horizontal gradient brush laid from the track's left edge, inside a rounded
  // outline; what lies outside the outline keeps the outer gradient.
  const Rect track = TrackRect();
  const QImage outer = FaceView().copy();
  const gdi::HBRUSH brush = render::GRADIENTBRUSH(hDC, 0, 0, track.right - track.left,
                                                  track.bottom - track.top, aGradIn, false);
  gdi::POINT old;
  gdi::SetBrushOrgEx(hDC, track.left, track.top, &old);
  FILLRECT(hDC, track, brush);
  gdi::SetBrushOrgEx(hDC, old.x, old.y, nullptr);
  gdi::DeleteObject(brush);

  QImage face = FaceView();
  CutToRoundedRect(face, outer, QRect(track.left, track.top, track.right - track.left, track.bottom - track.top),
                   nRound);

  QPainter p(&face);
  p.setFont(font());
  if (!title_.empty()) {
    p.setPen(QColorOf(nClrTitle));
    p.drawText(QRect(kMargin, 0, client.right - 2 * kMargin, TitleHeight()),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(title_));
  }
  QRect chosen;
  for (int n = 1; n <= static_cast<int>(items_.size()); ++n) {
    const Rect cell = ItemRect(n);
    const QRect qcell(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
    if (n == nOption()) {
      const QRect thumb(qcell.center().x() - nThumbWidth / 2 + 1, qcell.center().y() - nThumbHeight / 2 + 1,
                        nThumbWidth, nThumbHeight);
      QPainterPath path;
      path.addRoundedRect(thumb, nRound / 2.0, nRound / 2.0);
      p.fillPath(path, QColorOf(nClrThumb));
    }
    p.setPen(QColorOf(n == nOption() ? nClrSelect : nClrText));
    QRect drawn;
    p.drawText(qcell, Qt::AlignCenter, QString::fromStdString(items_[n - 1]), &drawn);
    if (n == nOption()) chosen = drawn;
  }
  p.end();
  if (lFocusMark()) DrawFocusMark(face, FocusMarkAround(chosen));
}

int TSelex::ItemAt(QPoint client) const {
  const Rect track = TrackRect();
  if (items_.empty() || client.x() < track.left || client.x() >= track.right) return 0;
  for (int n = 1; n <= static_cast<int>(items_.size()); ++n) {
    const Rect cell = ItemRect(n);
    if (client.x() >= cell.left && client.x() < cell.right) return n;
  }
  return 0;
}

void TSelex::Select(int n) {
  setValue(n);
  if (set_option_) set_option_(n);
  update();
}

void TSelex::Choose(int n) {
  if (items_.empty()) return;
  n = std::clamp(n, 1, static_cast<int>(items_.size()));
  if (n == nOption()) return;
  Select(n);
  if (const auto action = action_) action();
}

void TSelex::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  mouseMoveEvent(event);
}

void TSelex::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const int n = ItemAt(event->position().toPoint() - QPoint(nBorder(), nBorder()));
  if (n != 0) Choose(n);
}

void TSelex::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    // To the ends, as a drag there does.
    case Qt::Key_Home: return Choose(1);
    case Qt::Key_End: return Choose(static_cast<int>(items_.size()));
    // Not Qt's page keys: the selector moves by items only.
    default: return QWidget::keyPressEvent(event);
  }
  if (items_.empty()) return;
  const int n = std::clamp(nOption() + step, 1, static_cast<int>(items_.size()));
  if (n != nOption()) Select(n);
  // Every arrow key runs the block, also at either end.
  if (const auto action = action_) action();
}

// The wheel does not move the selection, which only the mouse's buttons and the keys choose.
void TSelex::wheelEvent(QWheelEvent* event) { QWidget::wheelEvent(event); }

}  // namespace tk
