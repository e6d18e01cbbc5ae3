#include "platform/runtime/num.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/text.h"

namespace rt {
namespace {

int ClampDecimals(int d) { return std::clamp(d, 0, kMaxDecimals); }

}  // namespace

Num::Num(double value, int decimals) : value_(value), decimals_(ClampDecimals(decimals)) {}

std::optional<Num> Num::Parse(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  if (s.empty()) return std::nullopt;
  size_t i = 0;
  if (s[i] == '-' || s[i] == '+') ++i;
  size_t digits = 0, decimals = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      ++digits;
      if (point) ++decimals;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  // from_chars takes no '+', and "-.5" or "5." are valid run-time spellings.
  std::string plain(s[0] == '+' ? s.substr(1) : s);
  double v = 0.0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (ec == std::errc::result_out_of_range) return std::nullopt;
  if (ec != std::errc() || end != plain.data() + plain.size()) {
    // "5." and "-.5": from_chars wants a digit on each side of the point.
    std::string fixed = plain;
    if (!fixed.empty() && fixed.back() == '.') fixed.push_back('0');
    size_t p = fixed.find('.');
    if (p != std::string::npos && (p == 0 || fixed[p - 1] == '-')) fixed.insert(p, "0");
    auto r = std::from_chars(fixed.data(), fixed.data() + fixed.size(), v);
    if (r.ec != std::errc() || r.ptr != fixed.data() + fixed.size()) return std::nullopt;
  }
  return Num(v, static_cast<int>(decimals));
}

std::optional<Num> Num::FromField(std::string_view text, int decimals) {
  if (TrimBlanks(text).empty()) return Num(0.0, decimals);
  auto n = Parse(text);
  if (!n) return std::nullopt;
  return Num(n->value(), decimals);
}

std::string RoundedText(double value, int decimals) {
  decimals = ClampDecimals(decimals);
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string digits(buf, r.ptr);
  size_t point = digits.find('.');
  std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
  std::string frac = point == std::string::npos ? "" : digits.substr(point + 1);
  bool up = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
  frac.resize(decimals, '0');
  std::string all = whole + frac;
  if (up) {
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[i] == '9') {
        all[i] = '0';
      } else {
        ++all[i];
        break;
      }
    }
    if (i < 0) all.insert(all.begin(), '1');
  }
  std::string out = all.substr(0, all.size() - decimals);
  if (decimals > 0) out += "." + all.substr(all.size() - decimals);
  bool zero = std::all_of(all.begin(), all.end(), [](char c) { return c == '0'; });
  if (value < 0 && !zero) out.insert(out.begin(), '-');
  return out;
}

std::string Num::Text() const { return RoundedText(value_, decimals_); }

std::optional<std::string> Num::ToField(int width, int decimals) const {
  if (width <= 0 || !std::isfinite(value_)) return std::nullopt;
  std::string t = RoundedText(value_, decimals);
  if (t.size() > static_cast<size_t>(width)) return std::nullopt;
  return std::string(width - t.size(), ' ') + t;
}

Num Num::Round(int decimals) const {
  double v = 0.0;
  std::string t = RoundedText(value_, decimals);
  std::from_chars(t.data(), t.data() + t.size(), v);
  return Num(v, decimals);
}

Num operator+(const Num& a, const Num& b) {
  return Num(a.value_ + b.value_, std::max(a.decimals_, b.decimals_));
}
Num operator-(const Num& a, const Num& b) {
  return Num(a.value_ - b.value_, std::max(a.decimals_, b.decimals_));
}
Num operator*(const Num& a, const Num& b) {
  return Num(a.value_ * b.value_, a.decimals_ + b.decimals_);
}
Num operator/(const Num& a, const Num& b) {
  if (b.value_ == 0.0) return Num(0.0, 0);
  return Num(a.value_ / b.value_, kDivisionDecimals);
}

int32_t ToInt32(double value) {
  if (std::isnan(value)) return 0;
  double t = std::trunc(value);
  if (t >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (t <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

}  // namespace rt
