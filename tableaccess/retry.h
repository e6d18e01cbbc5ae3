#pragma once
// The counted retries shared by the record operations: sets of tries with a wait box between
// two tries of a set, and a question once a set is used up.
#include <functional>

namespace tableaccess {

// Runs `attempt` until it succeeds (true) or `ask_again` answers No after a set of nTries
// (false). Between two tries of a set, when nWait > 0, the wait box shows the tries left.
bool RetryInSets(int nTries, int nWait, const std::function<bool()>& attempt,
                 const std::function<bool()>& ask_again);

}  // namespace tableaccess
