#pragma once
// Whatever shows the project's name in its caption: the main window, the folder-test window.
#include <string>

namespace project {

class TitleSink {
 public:
  virtual ~TitleSink() = default;
  virtual void SetTitle(const std::string& title) = 0;
};

}  // namespace project
