#include "platform/toolkit/qt/get.h"

#include <QValidator>

#include "platform/toolkit/qt/dialog.h"

namespace tk {
namespace {

// Keeps typing inside what the picture allows.
class PictureValidator : public QValidator {
 public:
  PictureValidator(std::string picture, bool number, QObject* parent)
      : QValidator(parent), picture_(std::move(picture)), number_(number) {}
  State validate(QString& input, int&) const override {
    return PictureAccepts(picture_, number_, input.toStdString()) ? Acceptable : Invalid;
  }

 private:
  std::string picture_;
  bool number_;
};

void Paint(QWidget* w, gdi::COLORREF text, gdi::COLORREF back) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Text, QColorOf(text));
  pal.setColor(QPalette::Base, QColorOf(back));
  w->setPalette(pal);
}

int DecimalsOf(const GetVar::Value& v) {
  const auto* n = std::get_if<rt::Num>(&v);
  return n ? n->decimals() : 0;
}

QString ShownLines(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

}  // namespace

TGet::TGet(TDialog& oWnd, const Placement& where, GetVar bSetGet, const std::string& cPicture,
           const std::string& cVarName)
    : QLineEdit(&oWnd), TControl(this, oWnd, where), var_(std::move(bSetGet)), picture_(cPicture) {
  if (!cVarName.empty()) SetVarName(cVarName);
  if (const RcControl* c = oWnd.TemplateControl(nId())) {
    setFrame(c->style.Has("WS_BORDER"));
    if (c->style.Has("ES_CENTER")) setAlignment(Qt::AlignCenter);
    else if (c->style.Has("ES_RIGHT")) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  setValidator(new PictureValidator(picture_, var_.IsNumber(), this));
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { Typed(t); });
  connect(this, &QLineEdit::editingFinished, this, [this] {
    if (const auto hook = bOnPostEdit) hook();
  });
  Paint(this, text_color_, back_color_);
  Refresh();
}

void TGet::Typed(const QString& text) {
  const GetVar::Value now = var_.Get();
  if (std::holds_alternative<rt::Num>(now)) {
    var_.Set(ParseNumber(text.toStdString(), DecimalsOf(now)));
  } else {
    var_.Set(text.toStdString());
  }
  if (const auto hook = bChange) hook();
}

void TGet::Refresh() {
  const QString shown = QString::fromStdString(PictureText(var_.Get(), picture_));
  if (shown != text()) setText(shown);
  update();
}

void TGet::SetColor(gdi::COLORREF nClrText, gdi::COLORREF nClrBack) {
  text_color_ = nClrText;
  back_color_ = nClrBack;
  Paint(this, nClrText, nClrBack);
}

void TGet::SetCentered(bool lCenter) {
  setAlignment(lCenter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

TMultiGet::TMultiGet(TDialog& oWnd, const Placement& where, GetVar bSetGet,
                     const std::string& cVarName)
    : QPlainTextEdit(&oWnd), TControl(this, oWnd, where), var_(std::move(bSetGet)) {
  if (!cVarName.empty()) SetVarName(cVarName);
  // Tab goes on to the next control, as in any dialog; it never types into the text.
  setTabChangesFocus(true);
  if (const RcControl* c = oWnd.TemplateControl(nId()))
    SetScrollBars(c->style.Has("WS_VSCROLL"), c->style.Has("WS_HSCROLL"));
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (refreshing_) return;
    var_.Set(cText());
    if (const auto hook = bChange) hook();
  });
  Refresh();
}

std::string TMultiGet::cText() const {
  return toPlainText().replace("\n", "\r\n").toStdString();
}

void TMultiGet::Refresh() {
  const GetVar::Value v = var_.Get();
  const auto* s = std::get_if<std::string>(&v);
  const QString shown = ShownLines(s ? *s : PictureText(v, ""));
  if (shown != toPlainText()) {
    refreshing_ = true;
    setPlainText(shown);
    refreshing_ = false;
  }
  viewport()->update();
}

void TMultiGet::SetScrollBars(bool lVScroll, bool lHScroll) {
  setVerticalScrollBarPolicy(lVScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(lHScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setLineWrapMode(lHScroll ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TMultiGet::SetColor(gdi::COLORREF nClrText, gdi::COLORREF nClrBack) {
  Paint(this, nClrText, nClrBack);
}

}  // namespace tk
