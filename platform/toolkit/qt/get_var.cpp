#include "platform/toolkit/qt/get_var.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/text.h"

namespace tk {
namespace {

struct NumberPicture {
  int whole = 0;     // "9" places before the point
  int decimals = 0;  // after it
  bool valid = false;
};

NumberPicture ReadNumberPicture(const std::string& picture) {
  NumberPicture p;
  bool after_point = false;
  for (char c : picture) {
    if (c == '9' || c == '#') {
      (after_point ? p.decimals : p.whole) += 1;
    } else if (c == '.' && !after_point) {
      after_point = true;
    } else {
      return {};
    }
  }
  p.valid = p.whole + p.decimals > 0;
  return p;
}

bool AllX(const std::string& picture) {
  return !picture.empty() &&
         std::all_of(picture.begin(), picture.end(), [](char c) { return c == 'X' || c == 'x'; });
}

}  // namespace

GetVar GetVar::Of(int& var) {
  return GetVar([&var] { return Value(rt::Num(var)); },
                [&var](const Value& v) {
                  if (const auto* n = std::get_if<rt::Num>(&v)) var = rt::ToInt32(n->value());
                });
}

GetVar GetVar::Of(rt::Num& var) {
  return GetVar([&var] { return Value(var); },
                [&var](const Value& v) {
                  if (const auto* n = std::get_if<rt::Num>(&v)) var = *n;
                });
}

GetVar GetVar::Of(std::string& var) {
  return GetVar([&var] { return Value(var); },
                [&var](const Value& v) {
                  if (const auto* s = std::get_if<std::string>(&v)) var = *s;
                });
}

std::string PictureText(const GetVar::Value& value, const std::string& cPicture) {
  if (const auto* s = std::get_if<std::string>(&value)) {
    if (AllX(cPicture) && s->size() > cPicture.size()) return s->substr(0, cPicture.size());
    return *s;
  }
  const rt::Num& n = std::get<rt::Num>(value);
  const NumberPicture p = ReadNumberPicture(cPicture);
  if (!p.valid) return rt::ALLTRIM(rt::STR(n));
  const int width = p.whole + (p.decimals ? p.decimals + 1 : 0);
  return rt::ALLTRIM(rt::STR(n, width, p.decimals));
}

bool PictureAccepts(const std::string& cPicture, bool number, const std::string& text) {
  if (!number) return !AllX(cPicture) || text.size() <= cPicture.size();
  const std::string t = rt::ALLTRIM(text);
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  int whole = 0;
  int decimals = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      (point ? decimals : whole) += 1;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  const NumberPicture p = ReadNumberPicture(cPicture);
  if (!p.valid) return true;
  if (point && p.decimals == 0) return false;
  return whole <= p.whole && decimals <= p.decimals;
}

rt::Num ParseNumber(const std::string& text, int decimals) {
  const std::optional<rt::Num> n = rt::Num::Parse(text);
  if (!n) return rt::Num(0, decimals);
  return rt::Num(n->value(), std::max(decimals, n->decimals()));
}

}  // namespace tk
