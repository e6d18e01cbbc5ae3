// Dialog templates: any text parses or gives an error with a line, and every rectangle of a
// parsed template converts to pixels.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/toolkit/rc_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const rt::StatusOr<tk::RcFile> r = tk::ParseRc(text);
  if (!r) {
    if (r.status().code() != rt::Code::kDamaged || r.status().message().rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  for (const tk::RcDialog& d : r->dialogs) {
    if (r->Dialog(d.name) == nullptr) std::abort();
    tk::DialogClientRect(d);
    tk::FrameToTemplate(tk::DluToPixels(d.rect));
    for (const tk::RcControl& c : d.controls) {
      tk::DluToPixels(c.rect);
      tk::LayoutToPixels(c.rect);
      tk::LayoutToTemplate(c.rect, {7, 13});
      if (d.Control(c.id) == nullptr) std::abort();
    }
  }
  return 0;
}
