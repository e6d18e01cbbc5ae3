// The grid's incremental search: typing adds to the search text, Backspace takes its last
// character off, and the model lets through the rows the text finds; the seek label shows it.
#include <QKeyEvent>

#include "platform/toolkit/qt/say.h"
#include "platform/toolkit/qt/xbrowse.h"

namespace tk {
namespace {

// The text less its last character, not only the last byte of its UTF-8 sequence.
std::string WithoutLastCharacter(std::string text) {
  while (!text.empty()) {
    const unsigned char b = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((b & 0xC0) != 0x80) break;
  }
  return text;
}

}  // namespace

bool TXBrowse::Seek(const std::string& cText, bool lRefusable) {
  EndEditBeforeMove();
  if (!oModel().Seek(cText, lRefusable)) return false;
  seek_ = cText;
  if (oSeek) oSeek->SetText(seek_);
  Rescan(false);
  KeepACurrentRow();
  Repaint();
  return true;
}

bool TXBrowse::SearchKey(QKeyEvent* event) {
  if (!lIncrFilter) return false;
  if (event->key() == Qt::Key_Backspace) {
    if (seek_.empty()) return false;
    // Shorter always: only a character that lets nothing through is refused.
    Seek(WithoutLastCharacter(seek_), false);
    return true;
  }
  const QString text = event->text();
  const bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!printable) return false;
  Seek(seek_ + text.toStdString());
  return true;
}

void TXBrowse::ForgetLostSearch() {
  if (seek_.empty() || oModel().lSearched()) return;
  seek_.clear();
  if (oSeek) oSeek->SetText(seek_);
}

}  // namespace tk
