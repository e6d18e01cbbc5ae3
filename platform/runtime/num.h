#pragma once
// A number as the xBase run time holds it: a value and the decimals it carries, so a value read
// from a field of one decimal prints "0.5" and a literal 0.10 prints "0.10".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The decimals a division gives (the run time's SET DECIMALS default).
constexpr int kDivisionDecimals = 2;
// More decimals than a double can show are never carried.
constexpr int kMaxDecimals = 15;

class Num {
 public:
  constexpr Num() = default;
  // decimals is clamped to 0 .. kMaxDecimals.
  Num(double value, int decimals = 0);

  // Text as a program spells a number: blanks around it, a sign, digits, an optional point and
  // digits ("0.10" carries 2 decimals, "12" none). Anything else gives nullopt.
  static std::optional<Num> Parse(std::string_view text);
  // The text of a numeric field of the given decimals; an all-blank field reads as 0.
  static std::optional<Num> FromField(std::string_view text, int decimals);

  double value() const { return value_; }
  int decimals() const { return decimals_; }

  // The value rounded half away from zero to its decimals, with no blanks (ALLTRIM(STR(n))).
  std::string Text() const;
  // Right-aligned in exactly width characters, rounded half away from zero to decimals; nullopt
  // when the text does not fit, so a field is never written with a cut number.
  std::optional<std::string> ToField(int width, int decimals) const;
  // The value rounded half away from zero to the given decimals, carrying them.
  Num Round(int decimals) const;

  // The run time's rule for the decimals of a result: + and - keep the larger count, * adds
  // them, / gives kDivisionDecimals. A division by zero gives 0, as the run time's default
  // error handler answers.
  friend Num operator+(const Num& a, const Num& b);
  friend Num operator-(const Num& a, const Num& b);
  friend Num operator*(const Num& a, const Num& b);
  friend Num operator/(const Num& a, const Num& b);
  Num operator-() const { return Num(-value_, decimals_); }

  friend bool operator==(const Num& a, const Num& b) { return a.value_ == b.value_; }
  friend auto operator<=>(const Num& a, const Num& b) { return a.value_ <=> b.value_; }

 private:
  double value_ = 0.0;
  int decimals_ = 0;
};

// The digits of |value| rounded half away from zero to `decimals`, taken from the shortest text
// that reads back as the same double (so 1.005 rounds to 1.01, as a user reads it). Returns
// the text with its sign; "-0" never appears.
std::string RoundedText(double value, int decimals);

// A number handed to a C function that takes an int: truncated toward zero, NaN reads as 0,
// values beyond the range saturate.
int32_t ToInt32(double value);

}  // namespace rt
