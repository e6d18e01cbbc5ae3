#include "tableaccess/retry.h"

#include <algorithm>

#include "tableaccess/tableaccess.h"

namespace tableaccess {

bool RetryInSets(int nTries, int nWait, const std::function<bool()>& attempt,
                 const std::function<bool()>& ask_again) {
  const int per_set = std::max(nTries, 1);
  for (;;) {
    for (int left = per_set; left > 0;) {
      if (attempt()) return true;
      --left;
      if (left > 0 && nWait > 0) NET_WAIT(per_set, left, nWait);
    }
    if (!ask_again()) return false;
  }
}

}  // namespace tableaccess
