#pragma once
// A window button as a test table gives it: place in pixels, prompt, tooltip, idle and hover
// colours (16761992 unless given), black text being every such button's.
#include <gtest/gtest.h>

#include <QRect>

#include "platform/toolkit/qt/btn_bmp.h"

namespace ft_test {

struct ButtonCase {
  tk::TBtnBmp* button;
  QRect place;
  const char* prompt;
  const char* tip;  // nullptr: the layout gives none
  const char* title;
  int idle;
  int hover = 16761992;
};

inline void ExpectButton(const ButtonCase& c) {
  SCOPED_TRACE(c.prompt);
  EXPECT_EQ(QRect(c.button->x(), c.button->y(), c.button->width(), c.button->height()), c.place);
  EXPECT_EQ(c.button->cCaption(), c.prompt);
  if (c.tip) {
    EXPECT_EQ(c.button->cToolTip().cText, c.tip);
    EXPECT_EQ(c.button->cToolTip().cTitle, c.title);
    EXPECT_EQ(c.button->cToolTip().nClrBack, 14089979u);
    EXPECT_EQ(static_cast<int>(c.button->cToolTip().nIcon), 1);  // the information icon
  }
  EXPECT_EQ(c.button->nClrText, 0u);
  EXPECT_TRUE(c.button->lTransparent);
  const render::Grad idle = c.button->bClrGrad(false);
  ASSERT_EQ(idle.size(), 2u);
  EXPECT_EQ(idle[0].from, c.idle);
  EXPECT_EQ(idle[0].to, 16777215);
  EXPECT_EQ(idle[1].to, c.idle);
  const render::Grad over = c.button->bClrGrad(true);
  ASSERT_EQ(over.size(), 2u);
  EXPECT_EQ(over[0].from, c.hover);
  EXPECT_EQ(over[1].to, c.hover);
}

}  // namespace ft_test
