#pragma once
// Number-to-text as the run time's STR and ALLTRIM give it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/num.h"

namespace rt {

// Width STR gives the whole part of a number without a width of its own.
constexpr int kStrDefaultWidth = 10;

// STR(n, width, decimals): right-aligned in width (default: kStrDefaultWidth, plus the point and
// decimals), rounded half away from zero to decimals (default: the number's own). A number
// that does not fit gives width asterisks, as the run time does.
std::string STR(const Num& n, std::optional<int> width = std::nullopt,
                std::optional<int> decimals = std::nullopt);

// Blanks removed from both ends.
std::string ALLTRIM(std::string_view text);
// The same, as a view into `text`.
std::string_view TrimBlanks(std::string_view text);
// TRIM: the trailing blanks removed, the leading ones kept (a field's padding, not its text).
std::string RTRIM(std::string_view text);

// UPPER: the letters a to z only, as table names, aliases, index keys and templates spell them.
std::string UPPER(std::string_view text);

// True when a and b differ at most in the case of ASCII letters, as names compare on the
// platform the data files come from.
bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace rt
