#include "platform/dbf/engine.h"

namespace dbf {

std::string UPPER(std::string_view text) {
  std::string out(text);
  for (auto& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

}  // namespace dbf
