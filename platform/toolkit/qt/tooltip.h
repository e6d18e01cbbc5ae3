#pragma once
// Balloon tooltips: a pale yellow box with an optional title and icon, shown when the mouse
// rests on a control. {text, title, 1, 0, 14089979} is how every button of the programs gives
// one: the information icon, black text on 251, 254, 214.
#include <string>

#include <QWidget>

#include "platform/gdi/gdi.h"

namespace tk {

enum class TipIcon { None = 0, Info = 1, Warning = 2, Error = 3 };

struct Tooltip {
  std::string cText;
  std::string cTitle;
  TipIcon nIcon = TipIcon::None;
  gdi::COLORREF nClrText = 0;
  gdi::COLORREF nClrBack = 14089979;

  Tooltip() = default;
  // A plain text: a balloon without title.
  Tooltip(std::string text) : cText(std::move(text)) {}
  Tooltip(const char* text) : cText(text) {}
  // The array form {text, title, icon, text colour, back colour}.
  Tooltip(std::string text, std::string title, int icon, gdi::COLORREF text_color,
          gdi::COLORREF back_color)
      : cText(std::move(text)), cTitle(std::move(title)), nIcon(static_cast<TipIcon>(icon)),
        nClrText(text_color), nClrBack(back_color) {}
  bool empty() const { return cText.empty() && cTitle.empty(); }
};

// SETBALLOON: tooltips show as balloons (true) or as plain boxes.
void SETBALLOON(bool lOn);

// Gives the widget the tooltip (an empty one removes it). The balloon shows on Qt's tooltip
// event and hides when the mouse leaves or presses.
void AttachTooltip(QWidget* widget, const Tooltip& tip);
// The tooltip a widget carries (empty when none).
Tooltip TooltipOf(const QWidget* widget);
// The balloon on the screen, or nullptr; for tests and for hiding it.
QWidget* VisibleBalloon();

}  // namespace tk
