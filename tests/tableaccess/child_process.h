#pragma once
// Runs a piece of a test in a child process: as another user, under a file-size limit or in a
// mount namespace of its own, none of which this process may keep. The child sends back one
// text, which the test compares.
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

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

// Drops root, whose opens ignore the files' permissions, for the user nobody; any other user is
// bound by them already. Empty when done, else why not.
inline std::string BecomeNobody() {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) return "";
  return setgid(kNobody) == 0 && setuid(kNobody) == 0 ? "" : "cannot become nobody";
}

// Shows `dir` to this process only as a read-only file system, in a mount namespace of its own.
// Empty when done, else why not.
inline std::string MountReadOnly(const char* dir) {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount(dir, dir, nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, dir, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return "no mount namespace here";
  return "";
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

// One text of the lines, each ending in a newline.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace tableaccess_test
