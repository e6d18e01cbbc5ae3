#pragma once
// One line per box as the user saw it, so that a whole sequence compares in one assertion.
#include <string>
#include <vector>

#include "platform/toolkit/boxes.h"

namespace tableaccess_test {

inline std::string Describe(const tk::BoxRecord& box) {
  switch (box.kind) {
    case tk::BoxKind::YesNo: return "ask " + box.text + " | " + box.title;
    case tk::BoxKind::Alert: return "alert " + box.text + " | " + box.title;
    case tk::BoxKind::Info: return "info " + box.text + " | " + box.title;
    case tk::BoxKind::NMsg: return "nmsg " + box.text + " | " + box.title;
    case tk::BoxKind::Wait:
      return "wait " + box.text + " | " + box.title + " | " + std::to_string(int(box.seconds));
    case tk::BoxKind::Run: return "run " + box.text + " | " + box.title;
    case tk::BoxKind::Meter: {
      std::string line = "meter " + box.text + " | " + box.title;
      for (const std::string& call : box.meter) line += " | " + call;
      return line;
    }
    default: return "other " + box.text;
  }
}

inline std::vector<std::string> Describe(const std::vector<tk::BoxRecord>& boxes) {
  std::vector<std::string> lines;
  for (const tk::BoxRecord& box : boxes) lines.push_back(Describe(box));
  return lines;
}

// The wait box between tries, showing `left` of `per_set` tries.
inline std::string WaitBox(int per_set, int left) {
  const std::string n = std::to_string(left);
  return "meter rest trials : " + n + ". trial... |  | total=" + std::to_string(per_set) +
         " | text=rest of trials : " + n + " | set=" + n;
}

}  // namespace tableaccess_test
