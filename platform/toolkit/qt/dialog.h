#pragma once
// Dialogs: from a resource template (controls bound by id) or laid out in code, run modally
// by Activate. The background is painted from the window's brush through our raster, then the
// paint block runs on the same DC.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QDialog>

#include "platform/toolkit/qt/window.h"
#include "platform/toolkit/rc_template.h"

namespace tk {

class TControl;
class TFont;

// A headless screen has no window frame, so the frame the platform would draw is fixed here:
// a dialog frame of 3 pixels all round and a caption of 19 (the classic metrics).
constexpr int kFrameBorder = 3;
constexpr int kCaptionHeight = 19;

struct ActivateOptions {
  std::function<void()> bInit = nullptr;  // runs once the controls stand, before the window shows
  bool lCentered = false;       // centred on the screen
  bool lModal = true;           // false: shows the window and returns at once
};

class TDialog : public QDialog, public TWindow {
 public:
  // From a template; cTitle replaces the template's caption unless it is empty.
  TDialog(const RcDialog& tmpl, const std::string& cTitle, const TFont* oFont = nullptr,
          QWidget* oOwner = nullptr, const std::string& cVarName = "oDlg");
  // Laid out in code: the window's place and size in pixels.
  TDialog(int nTop, int nLeft, int nWidth, int nHeight, const std::string& cTitle,
          const TFont* oFont = nullptr, QWidget* oOwner = nullptr,
          const std::string& cVarName = "oDlg");
  ~TDialog() override;

  // Shows the window; modal: returns when it has ended.
  void Activate(const ActivateOptions& options = {});
  void End();
  bool lActive() const { return active_; }

  // Moves the window's top-left corner (frame included) to the screen pixel (nLeft, nTop).
  void Move(int nTop, int nLeft, bool lRepaint = false);
  int nTop() const;
  int nLeft() const;

  std::string cTitle() const;
  void SetText(const std::string& cTitle);

  // Outer size: the client size plus the fixed frame.
  int nWidth() const override { return width() + 2 * kFrameBorder; }
  int nHeight() const override { return height() + 2 * kFrameBorder + kCaptionHeight; }
  Rect ClientRect() const override { return {0, 0, height(), width()}; }

  const std::vector<TControl*>& aControls() const { return controls_; }
  // The bound control with the id, or nullptr; Control<TBitmap>(900) also checks the kind.
  TControl* Control(int nId) const;
  template <typename T>
  T* Control(int nId) const {
    return dynamic_cast<T*>(Control(nId));
  }
  // Refreshes the controls whose update flag is on.
  void Update();

  // Runs after the background is painted, with the window's DC.
  std::function<void(gdi::HDC)> bPainted;

  // The window background as the last paint left it (client-sized); for tests.
  gdi::HBITMAP PaintBitmap() const { return surface().bitmap(); }
  QImage PaintImage() const { return surface().Image(); }
  // Paints the background now, as a widget paint does.
  void PaintNow();

  // For the controls' constructors.
  const RcControl* TemplateControl(int nId) const;
  void AddControl(TControl* control);
  void RemoveControl(TControl* control);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  void Init(const std::string& cTitle, const TFont* oFont, const std::string& cVarName);
  // Paints the background under `damaged` (all of it where the last paint's pixels cannot
  // stand), then the paint block.
  void Paint(const QRect& damaged);
  void CreateUnboundControls();

  std::optional<RcDialog> template_;
  std::vector<TControl*> controls_;
  std::vector<QWidget*> tab_order_;
  bool active_ = false;
  bool created_ = false;
  bool painted_ = false;  // the surface has been painted whole once
};

}  // namespace tk
