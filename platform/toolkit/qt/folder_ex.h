#pragma once
// The tabbed folder: a tab row (TFolderTabs, on QTabBar) above a QStackedWidget of its page
// windows. At every paint the folder fills what lies round the selected page with that page's
// brush and draws its outline; the tab row fills itself with the window's background and each
// tab's rounded outline with the brush bClrTabs returns (deleted after use), then the tab's
// picture at the tab's alpha level and its prompt in the colour bClrText returns.
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/folder_tabs.h"
#include "platform/toolkit/qt/page.h"
#include "render/band.h"

class QStackedWidget;

namespace tk {

class TFolderEx : public TRasterControl {
 public:
  // Evaluated with (new page, previous page, folder) after a page change.
  using ChangeBlock = std::function<void(int nOption, int nOldOption, TFolderEx& oFld)>;
  // Receives the folder and a tab number (1-based) and returns a new brush the folder deletes.
  using TabBrushBlock = std::function<gdi::HBRUSH(TFolderEx& oFld, int nTab)>;

  TFolderEx(TDialog& oWnd, const Placement& where, std::vector<std::string> aBitmaps,
            std::vector<std::string> aPrompts, int nRound, ChangeBlock bAction,
            TabBrushBlock bClrTabs, std::vector<int> aAlign = {}, int nOption = 1);
  ~TFolderEx() override;

  int nCount() const { return static_cast<int>(pages_.size()); }
  // Page k (1-based) is aDialogs()[k - 1].
  const std::vector<TPage*>& aDialogs() const { return pages_; }
  TPage& Page(int k) const { return *pages_.at(k - 1); }
  const std::vector<std::string>& aPrompts() const { return prompts_; }

  // The selected page and the tab under the mouse (0 for none).
  int nOption() const { return option_; }
  int nOver() const { return over_; }
  // Limited to the pages there are; nothing when page n is already selected; otherwise the
  // old page is hidden, page n shown and focused, the change block run and the folder repainted.
  void SetOption(int n);
  // Selects without the change block (the property set after construction).
  void SetOptionQuiet(int n);

  void SetAlphaLevel(int nTab, int nLevel);
  int nAlphaLevel(int nTab) const;
  // A vertical gradient brush as wide as the tab and as high as the tab row, from the band
  // array of the tab's state.
  gdi::HBRUSH SetFldColors(int nTab);
  // The band arrays of the tab states (defaults of the folder).
  render::Grad aGradSel, aGradOverSel, aGradOver, aGradUnsel, aGradDis;

  // Every page re-reads the controls that follow their data.
  void Update();
  // Repaints the folder with its tab row.
  void Refresh() override;

  std::function<gdi::COLORREF(TFolderEx& oFld, int nTab)> bClrText;
  // Runs after every page change.
  ChangeBlock bAction;
  // The tab row's height in pixels; the pages move to stand below it.
  void SetFolderHeight(int nHeight);
  int nFolderHeight = 25;
  int nSeparator = 2;
  int nRound() const { return round_; }

  // Client rectangles of a tab (1-based) and of the page area.
  Rect TabRect(int nTab) const;
  Rect PageRect() const;
  // Lays the tab row and the pages out again after the tab row's height changed.
  void Relayout();

  // The tab row, which stands over the top of the folder.
  TFolderTabs& TabRow() const { return *tabs_; }

  // A grouping of the tab row and the pages, for a screen reader.
  QAccessible::Role AccRole() const override { return QAccessible::Grouping; }

 protected:
  void PaintFace(gdi::HDC hDC) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TFolderTabs;
  void SetOver(int n);
  // Paints tab n on the tab row's face; returns where its prompt was drawn.
  QRect PaintTab(QImage& face, gdi::HDC hDC, int nTab);
  // The folder's outline: the page area's frame, open under the selected tab. The folder and
  // the tab row each draw the part that falls on them.
  void PaintOutline(QImage& face) const;

  std::vector<std::string> prompts_;
  std::vector<gdi::HBITMAP> pictures_;
  std::vector<int> align_;
  std::vector<int> alpha_;
  std::vector<TPage*> pages_;
  int round_;
  TabBrushBlock tab_brush_;
  int option_ = 1;
  int over_ = 0;
  TFolderTabs* tabs_ = nullptr;
  QStackedWidget* stack_ = nullptr;
};

}  // namespace tk
