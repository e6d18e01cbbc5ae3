#include "colours/designer.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "colours/colour.h"

namespace colours {
namespace {

// Item values are read from their own texts, so each carries the decimals it shows and is the
// same double a stored field of those decimals reads back as.
template <std::size_t N>
std::array<SelectorItem, N> ItemsFromTexts(const std::array<std::string_view, N>& texts) {
  std::array<SelectorItem, N> items{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto value = rt::Num::Parse(texts[i]);
    assert(value && "item texts are numbers");
    items[i] = {texts[i], *value};
  }
  return items;
}

}  // namespace

DesignerTexts GradTexts(int colour1, int colour2, const rt::Num& position) {
  const std::string pos = position.Text();
  const std::string c1 = std::to_string(colour1);
  const std::string c2 = std::to_string(colour2);
  return {ColourText(colour1), ColourText(colour2),
          "aGrad := { { " + pos + ", " + c1 + ", " + c2 + " }, { " + pos + ", " + c2 + ", " + c1 + " } }"};
}

std::vector<std::string> ItemTexts(std::span<const SelectorItem> items) {
  std::vector<std::string> texts;
  for (const SelectorItem& item : items) texts.emplace_back(item.text);
  return texts;
}

std::span<const SelectorItem> LinearPositionItems() {
  static const auto items = ItemsFromTexts<11>(
      {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"});
  return items;
}

std::span<const SelectorItem> CircleOffsetItems() {
  static const auto items =
      ItemsFromTexts<11>({"-50", "-40", "-30", "-20", "-10", "0", "10", "20", "30", "40", "50"});
  return items;
}

std::span<const SelectorItem> DiagonalPositionItems() {
  static const auto items =
      ItemsFromTexts<17>({"0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50",
                          "0.55", "0.60", "0.65", "0.70", "0.75", "0.80", "0.85", "0.90"});
  return items;
}

bool SameInDecimals(const rt::Num& a, const rt::Num& b) {
  const int decimals = std::max(a.decimals(), b.decimals());
  return rt::RoundedText(a.value(), decimals) == rt::RoundedText(b.value(), decimals);
}

int PreselectIndex(std::span<const SelectorItem> items, const rt::Num& value) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (SameInDecimals(items[i].value, value)) return static_cast<int>(i) + 1;
  }
  return 1;
}

}  // namespace colours
