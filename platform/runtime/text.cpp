#include "platform/runtime/text.h"

namespace rt {

std::string STR(const Num& n, std::optional<int> width, std::optional<int> decimals) {
  int d = decimals ? *decimals : n.decimals();
  if (d < 0) d = 0;
  int w = width ? *width : kStrDefaultWidth + (d > 0 ? d + 1 : 0);
  if (w <= 0) return std::string();
  // A width too small for the decimals keeps what fits, as the run time does: fewer decimals.
  if (d > 0 && d + 1 >= w) d = std::max(0, w - 2);
  auto field = n.ToField(w, d);
  return field ? *field : std::string(w, '*');
}

std::string ALLTRIM(std::string_view text) { return std::string(TrimBlanks(text)); }

std::string_view TrimBlanks(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

std::string RTRIM(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && text[e - 1] == ' ') --e;
  return std::string(text.substr(0, e));
}

std::string UPPER(std::string_view text) {
  std::string out(text);
  for (auto& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
    if (x != y) return false;
  }
  return true;
}

}  // namespace rt
