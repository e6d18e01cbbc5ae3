#pragma once
// A snippet window as a show-function button opens it: what it showed while it was on the
// screen, read from inside its modal loop, before its exit button was clicked (or, without
// one, the window was ended, so that no test waits on it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/get.h"

namespace ft_test {

struct ShownWindow {
  bool shown = false;
  std::string title;
  QSize size;
  std::string text;
  QFont font;
  QColor ink, paper;
  std::string exit_prompt;
  tk::Tooltip exit_tip;
  render::Grad exit_idle, exit_over;
  QFont exit_font;
  bool tiled = false;
  bool modal = false;
  QWidget* owner = nullptr;
  QPoint centre;  // of its outer frame
};

inline ShownWindow ShowAndExit(tk::TBtnBmp* show, const std::function<void(tk::TMultiGet*)>& edit = {}) {
  ShownWindow w;
  QTimer::singleShot(0, [&] {
    auto* dlg = dynamic_cast<tk::TDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    w.shown = dlg->isVisible();
    w.title = dlg->cTitle();
    w.size = dlg->size();
    w.tiled = dlg->oBrush() != nullptr;
    w.modal = dlg->isModal();
    w.owner = dlg->parentWidget();
    w.centre = QPoint(dlg->x() + dlg->nWidth() / 2, dlg->y() + dlg->nHeight() / 2);
    if (auto* field = dlg->Control<tk::TMultiGet>(110)) {
      if (edit) edit(field);
      w.text = field->cText();
      w.font = field->font();
      w.ink = field->palette().color(QPalette::Text);
      w.paper = field->palette().color(QPalette::Base);
    }
    if (auto* exit = dlg->Control<tk::TBtnBmp>(70)) {
      w.exit_prompt = exit->cCaption();
      w.exit_tip = exit->cToolTip();
      w.exit_idle = exit->bClrGrad(false);
      w.exit_over = exit->bClrGrad(true);
      w.exit_font = exit->font();
      QTest::mouseClick(exit, Qt::LeftButton);
    }
    if (dlg->lActive()) dlg->End();  // never leave the test waiting
  });
  QTest::mouseClick(show, Qt::LeftButton);
  return w;
}

}  // namespace ft_test
