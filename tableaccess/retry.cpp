#include "tableaccess/retry.h"

#include <algorithm>

#include "tableaccess/tableaccess.h"

namespace tableaccess {

dbf::Result RetryInSets(int nTries, int nWait, const std::function<dbf::Result()>& attempt,
                        const std::function<bool()>& ask_again) {
  const int per_set = std::max(nTries, 1);
  for (;;) {
    dbf::Result last;
    for (int left = per_set; left > 0;) {
      last = attempt();
      if (last.ok() || last.status() != dbf::Status::kHeldElsewhere) return last;
      --left;
      if (left > 0 && nWait > 0) NET_WAIT(per_set, left, nWait);
    }
    if (!ask_again()) return last;
  }
}

std::string WithCause(const std::string& text, const dbf::Result& failure) {
  if (failure.status() == dbf::Status::kHeldElsewhere || failure.message().empty()) return text;
  return text + "\r\n" + failure.message();
}

}  // namespace tableaccess
