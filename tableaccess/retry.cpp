#include "tableaccess/retry.h"

#include <algorithm>

#include "tableaccess/tableaccess.h"

namespace tableaccess {

rt::Status Retry(const RetryPolicy& policy, const std::function<rt::Status()>& attempt,
                 const std::function<bool()>& ask_again) {
  const int per_set = std::max(policy.tries, 1);
  for (int left = per_set;;) {
    rt::Status last = attempt();
    if (last.ok() || !(policy.any_failure || last.code() == rt::Code::kHeldElsewhere)) return last;
    const bool first_of_set = left == per_set;
    --left;
    const bool ask = policy.ask == Ask::kAfterEach ||
                     (policy.ask == Ask::kAtTheFirst ? first_of_set : left == 0);
    if (ask && !ask_again()) return last;
    // After the question of every failure the next try starts a set, which the wait shows whole.
    if (policy.ask == Ask::kAfterEach) left = per_set;
    if (left == 0)
      left = per_set;  // the first try of the next set follows at once
    else if (policy.wait > 0)
      NET_WAIT(per_set, left, policy.wait);
  }
}

std::string WithCause(const std::string& text, const rt::Status& failure) {
  if (failure.told() || failure.code() == rt::Code::kHeldElsewhere || failure.message().empty())
    return text;
  return text + "\r\n" + failure.message();
}

}  // namespace tableaccess
