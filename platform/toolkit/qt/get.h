#pragma once
// Edit fields bound to a variable through a get/set block: what the user types goes into the
// variable at once; Refresh shows the variable again.
#include <functional>
#include <string>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/toolkit/qt/control.h"
#include "platform/toolkit/qt/get_var.h"

namespace tk {

class TGet : public QLineEdit, public TControl {
 public:
  // cPicture: "99999999" for eight digits, 25 "X" for 25 characters, empty for none.
  TGet(TDialog& oWnd, const Placement& where, GetVar bSetGet, const std::string& cPicture = "",
       const std::string& cVarName = "");

  void Refresh() override;
  void SetColor(gdi::COLORREF nClrText, gdi::COLORREF nClrBack);
  gdi::COLORREF nClrText() const { return text_color_; }
  gdi::COLORREF nClrPane() const { return back_color_; }
  void SetCentered(bool lCenter);
  std::string cText() const { return text().toStdString(); }
  const std::string& cPicture() const { return picture_; }

  // After a typed change has reached the variable.
  std::function<void()> bChange;
  // When the edit ends (Return or the focus leaves).
  std::function<void()> bOnPostEdit;

 private:
  void Typed(const QString& text);

  GetVar var_;
  std::string picture_;
  gdi::COLORREF text_color_ = 0x000000;
  gdi::COLORREF back_color_ = 0xFFFFFF;
};

// A multi-line text field bound to a text variable; lines break with CR LF in the variable.
class TMultiGet : public QPlainTextEdit, public TControl {
 public:
  TMultiGet(TDialog& oWnd, const Placement& where, GetVar bSetGet,
            const std::string& cVarName = "");

  void Refresh() override;
  void SetColor(gdi::COLORREF nClrText, gdi::COLORREF nClrBack);
  // The text as the variable holds it (CR LF line breaks).
  std::string cText() const;
  // Which scroll bars the field has (a template's field has those its style names); without a
  // horizontal one the lines wrap.
  void SetScrollBars(bool lVScroll, bool lHScroll);

  std::function<void()> bChange;

 private:
  GetVar var_;
  bool refreshing_ = false;
};

}  // namespace tk
