#pragma once
// The colours the programs name, as the numbers 0x00BBGGRR they hold colours in.
namespace render {

constexpr int kWhite = 16777215;
constexpr int kBlack = 0;
constexpr int kRed = 255;

}  // namespace render
