// The focus mark: a control the Tab key reached shows the platform's dotted rectangle (every
// other pixel of its outline inverted) inside a button's face, round a check box's prompt,
// round a selector's chosen item and round the selected tab's prompt; its face differs from
// the face without the focus by that rectangle alone. The mouse gives the focus without one.
#include <QTest>
#include <functional>
#include <set>

#include "platform/toolkit/qt/btn_bmp.h"
#include "platform/toolkit/qt/check_box.h"
#include "platform/toolkit/qt/dialog.h"
#include "platform/toolkit/qt/folder_ex.h"
#include "platform/toolkit/qt/selex.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

using tk_test::App;

using Pixels = std::set<std::pair<int, int>>;

// The pixels where two faces of one size differ.
Pixels Differ(const QImage& a, const QImage& b) {
  Pixels out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) out.insert({x, y});
  return out;
}

// The dotted outline of r: the pixels of its edges whose x + y is even.
Pixels DottedOutline(const QRect& r) {
  Pixels out;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const bool edge = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
      if (edge && (x + y) % 2 == 0) out.insert({x, y});
    }
  return out;
}

QRect Bounds(const Pixels& pixels) {
  QRect r;
  for (const auto& [x, y] : pixels) r |= QRect(x, y, 1, 1);
  return r;
}

// Whether some pixel of `ink` colour lies strictly inside r on the face.
bool InkInside(const QImage& face, const QRect& r, QRgb ink) {
  for (int y = r.top() + 1; y < r.bottom(); ++y)
    for (int x = r.left() + 1; x < r.right(); ++x)
      if ((face.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF)) return true;
  return false;
}

class FocusMarkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dlg_ = std::make_unique<tk::TDialog>(0, 0, 600, 400, "focus");
    // The stop before the control, from which the Tab key comes.
    before_ = new tk::TCheckBox(*dlg_, tk::At{2, 2, 50, 10}, before_on_, "&Before");
  }
  void Show() {
    dlg_->Activate({.lModal = false});
    dlg_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg_.get()));
  }
  // The face of `face` as it paints now.
  static QImage Face(tk::RasterFace& face) {
    face.PaintNow();
    return face.PaintImage();
  }
  void TabInto(QWidget* target) {
    before_->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before_, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target);
  }

  std::unique_ptr<tk::TDialog> dlg_;
  bool before_on_ = false;
  tk::TCheckBox* before_ = nullptr;
};

struct Case {
  const char* name;
  // Makes the control on the dialog; returns it with where a click takes it without a change.
  std::function<std::pair<tk::RasterFace*, QPoint>(tk::TDialog&)> make;
  // The rectangle the mark must take, when the control's own size fixes it.
  std::function<QRect(const QImage&)> rect;
  QRgb ink;  // the colour of what the mark surrounds
};

TEST_F(FocusMarkTest, TheTabKeyDrawsTheDottedRectangleAndTheMouseNone) {
  static bool checked = true;
  const Case cases[] = {
      {"2007 button",
       [](tk::TDialog& d) {
         auto* b = new tk::TBtnBmp(d, tk::At{20, 20, 60, 16});
         b->bClrGrad = [](bool) { return render::Grad{{1, 6711039, 6711039}}; };
         return std::pair<tk::RasterFace*, QPoint>{b, {8, 8}};
       },
       // Three pixels inside the face.
       [](const QImage& f) { return QRect(3, 3, f.width() - 6, f.height() - 6); }, 0},
      {"classic swatch",
       [](tk::TDialog& d) {
         auto* b = new tk::TBtnBmp(d, tk::At{20, 20, 19, 19});
         b->Set2007(false);
         b->bClrGrad = [](bool) { return render::Grad{{1, 64, 64}, {1, 64, 64}}; };
         return std::pair<tk::RasterFace*, QPoint>{b, {8, 8}};
       },
       [](const QImage& f) { return QRect(3, 3, f.width() - 6, f.height() - 6); }, 0},
      {"check box",
       [](tk::TDialog& d) {
         auto* c = new tk::TCheckBox(d, tk::At{20, 20, 60, 14}, checked, "&Checkbox");
         c->nClrText = 0;
         return std::pair<tk::RasterFace*, QPoint>{c, {-1, -1}};  // a click toggles it
       },
       nullptr, 0xFF000000},
      {"selector",
       [](tk::TDialog& d) {
         auto* s = new tk::TSelex(d, tk::At{20, 20, 150, 35}, 2, [](int) {}, {"0", "0.5", "1"}, [] {}, "Title");
         s->aGradOut = {{1, 16770250, 16770250}};
         s->aGradIn = {{1, 16312263, 16312263}};
         s->nClrSelect = 32768;
         const tk::Rect item = s->ItemRect(2);
         return std::pair<tk::RasterFace*, QPoint>{s, {(item.left + item.right) / 2, (item.top + item.bottom) / 2}};
       },
       nullptr, qRgb(0, 128, 0)},
      {"tab row",
       [](tk::TDialog& d) {
         auto* f = new tk::TFolderEx(d, tk::At{20, 20, 200, 100}, {}, {"Page &1", "Page &2"}, 5, nullptr,
                                     [](tk::TFolderEx&, int) { return gdi::CreateSolidBrush(0xFFFFFF); });
         f->SetFolderHeight(30);
         f->bClrText = [](tk::TFolderEx&, int) { return gdi::COLORREF{128}; };
         const tk::Rect tab = f->TabRect(1);
         return std::pair<tk::RasterFace*, QPoint>{&f->TabRow(), {tab.left + 5, 10}};
       },
       nullptr, qRgb(128, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const auto [face, click] = c.make(*dlg_);
    Show();
    const QImage plain = Face(*face);

    TabInto(face->widget());
    EXPECT_TRUE(face->lFocusMark());
    const QImage marked = Face(*face);
    const Pixels differ = Differ(plain, marked);
    ASSERT_FALSE(differ.empty());
    const QRect r = c.rect ? c.rect(plain) : Bounds(differ);
    EXPECT_EQ(differ, DottedOutline(r));
    for (const auto& [x, y] : differ) {
      ASSERT_EQ(marked.pixel(x, y) & 0xFFFFFF, ~plain.pixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
    // What the mark surrounds: the face's middle, the prompt, the chosen item.
    if (!c.rect) EXPECT_TRUE(InkInside(marked, r, c.ink));

    // The focus from the mouse: the face without the mark.
    before_->setFocus(Qt::OtherFocusReason);
    if (click.x() >= 0) {
      QTest::mouseClick(face->widget(), Qt::LeftButton, {}, click);
      EXPECT_FALSE(face->lFocusMark());
      EXPECT_EQ(Face(*face), plain);
    } else {
      QTest::mouseClick(face->widget(), Qt::LeftButton, {}, QPoint(5, 7));
      ASSERT_TRUE(face->widget()->hasFocus());
      EXPECT_FALSE(face->lFocusMark());
      const QImage clicked = Face(*face);
      before_->setFocus(Qt::OtherFocusReason);
      EXPECT_EQ(clicked, Face(*face));
    }
    dlg_->End();
  }
}

}  // namespace
