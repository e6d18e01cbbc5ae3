#pragma once
// The gradient designer's texts and the items of its option selectors, with the rule that picks
// the item a stored value selects.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/num.h"

namespace colours {

struct DesignerTexts {
  std::string cRGB1;
  std::string cRGB2;
  std::string cGradArr;
};

// The two colour texts and the source line of the mirrored two-band array; the position is
// written with exactly the decimals it carries ("0", "0.1", "0.0").
DesignerTexts GradTexts(int colour1, int colour2, const rt::Num& position);

struct SelectorItem {
  std::string_view text;
  rt::Num value;
};

// The texts the selector shows.
std::vector<std::string> ItemTexts(std::span<const SelectorItem> items);

// "0", "0.1" ... "0.9", "1": the linear position.
std::span<const SelectorItem> LinearPositionItems();
// "-50" ... "50" in steps of ten: both circle offsets.
std::span<const SelectorItem> CircleOffsetItems();
// "0.10" ... "0.90" in steps of 0.05: the diagonal position.
std::span<const SelectorItem> DiagonalPositionItems();

constexpr std::string_view kLinearDirections[] = {"Vertical", "Horizontal"};
constexpr std::string_view kDiagonalDirections[] = {"Top-Left / Right-Bottom", "Right-Top / Left-Bottom"};

// True when both numbers read the same in the larger of their decimals: a stored 0.15 and the
// item 0.15, or a stored 0.0 and the item 0, are one value whatever their binary forms.
bool SameInDecimals(const rt::Num& a, const rt::Num& b);

// The 1-based index of the item that `value` selects; 1 when no item matches.
int PreselectIndex(std::span<const SelectorItem> items, const rt::Num& value);

// 1 for true (the first item), 2 for false.
constexpr int DirectionIndex(bool direction) { return direction ? 1 : 2; }
constexpr bool DirectionOf(int index) { return index == 1; }

}  // namespace colours
