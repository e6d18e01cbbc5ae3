#include "foldertest/foldertest.h"

namespace ft {

tk::Tooltip Balloon(const std::string& text, const std::string& title) { return {text, title, 1, 0, kTipBack}; }

}  // namespace ft
