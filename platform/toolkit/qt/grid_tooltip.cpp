// The grid's tooltips: the tooltip of the cell under the mouse becomes the grid's, shown as its
// balloon.
#include "platform/toolkit/qt/xbrowse.h"

namespace tk {

std::string TXBrowse::CellToolTip(QPoint client) {
  const std::optional<Cell> cell = CellAt(client);
  if (!cell) return {};
  return oModel().index(cell->row - 1, cell->col - 1).data(Qt::ToolTipRole).toString().toStdString();
}

void TXBrowse::FollowTip(QPoint client) {
  const std::string tip = CellToolTip(client);
  if (tip != TooltipOf(this).cText) AttachTooltip(this, Tooltip(tip));
}

}  // namespace tk
