#include "tableaccess/retry.h"

#include <algorithm>

#include "tableaccess/tableaccess.h"

namespace tableaccess {

rt::Status RetryInSets(int nTries, int nWait, const std::function<rt::Status()>& attempt,
                        const std::function<bool()>& ask_again) {
  const int per_set = std::max(nTries, 1);
  for (;;) {
    rt::Status last;
    for (int left = per_set; left > 0;) {
      last = attempt();
      if (last.ok() || last.code() != rt::Code::kHeldElsewhere) return last;
      --left;
      if (left > 0 && nWait > 0) NET_WAIT(per_set, left, nWait);
    }
    if (!ask_again()) return last;
  }
}

std::string WithCause(const std::string& text, const rt::Status& failure) {
  if (failure.code() == rt::Code::kHeldElsewhere || failure.message().empty()) return text;
  return text + "\r\n" + failure.message();
}

}  // namespace tableaccess
