#pragma once
// The icon group FAVORITE that both programs carry, for their windows.
#include <QIcon>

namespace res {

// Needs a QGuiApplication; every size of the group is in the icon.
QIcon FavoriteIcon();

}  // namespace res
