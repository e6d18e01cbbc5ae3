#pragma once
// The counted retries shared by the table operations: sets of tries with a wait box between
// two tries of a set, and a question whether to try again.
#include <functional>
#include <string>

#include "platform/runtime/status.h"

namespace tableaccess {

// The title of every final message and alert of the table operations.
constexpr const char* kAttention = "Attention !";

// When a failed operation asks whether to try again.
enum class Ask {
  kAfterTheLast,  // after the last try of a set (the record operations)
  kAtTheFirst,    // at the first failure of each set (the open)
  kAfterEach,     // after every failure; Yes waits out a whole set before the next try (the close)
};

struct RetryPolicy {
  int tries = 1;  // per set; less than 1 counts as 1
  int wait = 0;   // seconds of the wait box between two tries; 0: none
  Ask ask = Ask::kAfterTheLast;
  // Only a lock another program holds (kHeldElsewhere) is worth another try: any other failure
  // (a full disk, an I/O error, a file that may not be written) ends the tries at once, without
  // a question. The close asks about every failure.
  bool any_failure = false;
};

// Runs `attempt` until it succeeds, fails in a way no try mends, or `ask_again` answers No. A
// wait box shows the tries left between two tries of a set; none follows the last try of a set.
// The last attempt's result.
rt::Status Retry(const RetryPolicy& policy, const std::function<rt::Status()>& attempt,
                 const std::function<bool()>& ask_again);

// An operation's final message, with a line naming the cause and the file when the failure was
// neither a lock held elsewhere (which the question has told already) nor told already.
std::string WithCause(const std::string& text, const rt::Status& failure);

}  // namespace tableaccess
