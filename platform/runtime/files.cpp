#include "platform/runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/runtime/program.h"
#include "platform/runtime/text.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

// The entry of dir that name stands for, or name itself when there is none.
std::string FindEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) return name;
  std::vector<std::string> hits;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name)) hits.push_back(entry);
  }
  if (hits.empty()) return name;
  return *std::min_element(hits.begin(), hits.end());
}

}  // namespace

fs::path ResolvePath(std::string_view spelled) {
  std::string s(spelled);
  std::replace(s.begin(), s.end(), '\\', '/');
  fs::path out;
  size_t i = 0;
  if (!s.empty() && s[0] == '/') {
    out = "/";
    i = 1;
  }
  while (i <= s.size()) {
    size_t j = s.find('/', i);
    if (j == std::string::npos) j = s.size();
    std::string part = s.substr(i, j - i);
    if (!part.empty()) {
      if (part == "." || part == "..") {
        out /= part;
      } else {
        out /= FindEntry(out, part);
      }
    }
    i = j + 1;
  }
  return out;
}

bool FILE(std::string_view spelled) {
  std::error_code ec;
  return fs::is_regular_file(ResolvePath(spelled), ec);
}

bool PathExists(std::string_view spelled) {
  std::error_code ec;
  return fs::exists(ResolvePath(spelled), ec);
}

int FERASE(std::string_view spelled) {
  std::error_code ec;
  fs::path p = ResolvePath(spelled);
  if (!fs::is_regular_file(p, ec)) return -1;
  return fs::remove(p, ec) ? 0 : -1;
}

std::string FolderRefusal(const std::string& folder, FolderUse use) {
  const std::string login = UserName();
  const std::string user = login.empty() ? "this user" : "user " + login;
  const std::string path = ResolvePath(folder).string();
  auto told = [&](const std::string& what) { return "The folder " + folder + " " + what + "."; };
  // A permission names the user it refuses; anything else is the system's own word.
  auto refused = [&](const std::string& denied) {
    return told(errno == EACCES ? denied + " " + user
                                : "cannot be used: " + std::string(std::strerror(errno)));
  };
  struct stat st {};
  if (stat(path.c_str(), &st) != 0)
    return errno == ENOENT ? told("does not exist") : refused("cannot be reached by");
  if (!S_ISDIR(st.st_mode)) return told("is not a folder");
  // The effective user decides, as for the opens that follow.
  if (faccessat(AT_FDCWD, path.c_str(), R_OK | X_OK, AT_EACCESS) != 0) return refused("cannot be read by");
  if (use == FolderUse::kCreateIn && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
    return errno == EROFS ? told("is on a read-only file system") : refused("is not writable by");
  return std::string();
}

}  // namespace rt
