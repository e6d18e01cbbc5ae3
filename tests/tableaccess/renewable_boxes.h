#pragma once
// Scripted boxes that a test can start afresh: a new script of answers, nothing recorded.
#include <optional>

#include "platform/toolkit/boxes.h"

namespace tableaccess_test {

class RenewableBoxes {
 public:
  tk::ScriptedBoxes& get() { return *boxes_; }
  void Renew() {
    boxes_.reset();
    boxes_.emplace();
  }

 private:
  std::optional<tk::ScopedScriptedBoxes> boxes_{std::in_place};
};

}  // namespace tableaccess_test
