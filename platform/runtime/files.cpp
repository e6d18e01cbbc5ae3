#include "platform/runtime/files.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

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

}  // namespace rt
