#pragma once
// A window button as a test table gives it: place in pixels, prompt, tooltip and idle colour,
// the hover colour 16761992 and black text being every such button's.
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
};

inline void ExpectButton(const ButtonCase& c) {
  SCOPED_TRACE(c.prompt);
  EXPECT_EQ(QRect(c.button->x(), c.button->y(), c.button->width(), c.button->height()), c.place);
  EXPECT_EQ(c.button->cCaption(), c.prompt);
  if (c.tip) {
    EXPECT_EQ(c.button->cToolTip().cText, c.tip);
    EXPECT_EQ(c.button->cToolTip().cTitle, c.title);
    EXPECT_EQ(c.button->cToolTip().nClrBack, 14089979u);
  }
  EXPECT_EQ(c.button->nClrText, 0u);
  EXPECT_TRUE(c.button->lTransparent);
  const render::Grad idle = c.button->bClrGrad(false);
  ASSERT_EQ(idle.size(), 2u);
  EXPECT_EQ(idle[0].from, c.idle);
  EXPECT_EQ(idle[0].to, 16777215);
  EXPECT_EQ(c.button->bClrGrad(true)[0].from, 16761992);
}

}  // namespace ft_test
