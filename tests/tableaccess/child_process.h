#pragma once
// Runs a piece of a test in a child process: as another user, under a file-size limit or in a
// mount namespace of its own, none of which this process may keep. The child sends back one
// text, which the test compares.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace tableaccess_test {

// What `work` returned in the child; "exited with N" or "killed by N" when it did not return.
inline std::string InChild(const std::function<std::string()>& work) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid < 0) return "no fork";
  if (pid == 0) {
    close(pipe_fds[0]);
    std::string out;
    try {
      out = work();
    } catch (...) {
      out = "an exception escaped";
    }
    for (size_t done = 0; done < out.size();) {
      ssize_t n = write(pipe_fds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) got.append(buf, size_t(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "killed by " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "exited with " + std::to_string(WEXITSTATUS(status));
  return got;
}

// Lets no write of this process reach past `bytes` into any file (the write fails instead).
inline void LimitFileSize(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

inline void LiftFileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Drops root, whose opens ignore the file's permissions; any other user is already bound.
// Empty when done, else why not.
inline std::string BecomeNobody() {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) return "";
  return setgid(kNobody) == 0 && setuid(kNobody) == 0 ? "" : "cannot become nobody";
}

// One text of the lines, each ending in a newline.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace tableaccess_test
