#include "foldertest/foldertest.h"
#include "platform/pictures/brush.h"
#include "render/band.h"
#include "render/circle_gradient.h"
#include "controlpaint/wd_backgrd.h"
#include "render/diagonal_gradient.h"
#include "render/gradient_fill.h"

namespace ft {
namespace {

enum Mode { kSolid = 1, kLinear = 2, kCircle = 3, kDiagonal = 4 };

}  // namespace

void FLD_GRAD(tk::TFolderEx& oFld, const project::PageDesigns& pages) {
  const tk::Rect rect = tk::GETCLIENTRECT(oFld);
  const int H = rect.bottom, W = rect.right;
  for (int k = 1; k <= std::min(oFld.nCount(), project::kPageCount); ++k) {
    tk::TPage& page = oFld.Page(k);
    const project::PageDesign& d = pages[k - 1];
    switch (d.nGrad) {
      case kSolid:
      case kLinear: {
        const render::Grad grad = render::TwoStep(d.nGradPos.value(), d.nGradC1, d.nGrad == kSolid ? d.nGradC1 : d.nGradC2);
        controlpaint::GiveBrush(page, controlpaint::BitmapBrush(page, W, H, [&](gdi::HDC mem) {
                                  render::GRADIENTFILL(mem, 0, 0, H, W, grad, d.lGradDir);
                                }));
        break;
      }
      case kCircle: {
        const auto brush = render::CIRCLEGRADIENT(0, {0.0, 0.0, double(H), double(W)}, d.nGradC1, d.nGradC2,
                                                  render::PercentOffset(d.nCircleL, W),
                                                  render::PercentOffset(d.nCircleT, H), render::kCirclePatternBrush);
        controlpaint::GiveBrush(page, tk::TBrush::FromHandle(brush));
        break;
      }
      case kDiagonal: {
        // The page's size, while the bands run over the folder's height plus width.
        const render::Grad grad = render::DiagonalLook(d.nGradC1, d.nGradC2, d.nDiagPos.value());
        controlpaint::GiveBrush(page, controlpaint::BitmapBrush(page, page.nWidth(), page.nHeight(), [&](gdi::HDC mem) {
                                  render::DGRADFILL(mem, 0, 0, H, W, grad, d.lDiagDir);
                                }));
        break;
      }
      default:
        // A blank record's page (mode 0 or below) shows the window face; a mode of 5 or more,
        // which only a hand-edited record holds, keeps what the page showed.
        if (d.nGrad <= 0) controlpaint::GiveBrush(page, nullptr);
        break;
    }
  }
  if (oFld.nCount() >= project::kPageCount) oFld.Page(project::kPageCount).Update();
}

void ShowFirstPage(tk::TFolderEx& oFld, const project::PageDesigns& pages) {
  FLD_GRAD(oFld, pages);
  oFld.SetOption(1);
  oFld.Page(1).Refresh();
}

}  // namespace ft
