#pragma once
// The counted retries shared by the record operations: sets of tries with a wait box between
// two tries of a set, and a question once a set is used up.
#include <functional>
#include <string>

#include "platform/dbf/value.h"

namespace tableaccess {

// Runs `attempt` until it succeeds or `ask_again` answers No after a set of nTries; between two
// tries of a set, when nWait > 0, the wait box shows the tries left. Only a lock another program
// holds (kHeldElsewhere) is worth another try: any other failure (a full disk, an I/O error, a
// file that may not be written) ends the tries at once, without a question. The last attempt's
// result.
rt::Status RetryInSets(int nTries, int nWait, const std::function<rt::Status()>& attempt,
                        const std::function<bool()>& ask_again);

// An operation's final message, with a line naming the cause and the file when the failure was
// not a lock held elsewhere (which the question has told already).
std::string WithCause(const std::string& text, const rt::Status& failure);

}  // namespace tableaccess
