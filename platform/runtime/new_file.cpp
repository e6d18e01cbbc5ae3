#include "platform/runtime/new_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace rt {
namespace fs = std::filesystem;
namespace {

// The target's name, a dot, kRandomLength letters and digits, kSuffix.
constexpr size_t kRandomLength = 12;
constexpr const char* kSuffix = ".new";
constexpr int kNameTries = 16;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomPart() {
  unsigned char bytes[kRandomLength];
  size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  std::string out;
  for (size_t i = 0; i < kRandomLength; ++i)
    out += kAlphabet[(i < got ? bytes[i] : 0) % (sizeof kAlphabet - 1)];
  return out;
}

std::string Prefix(const fs::path& target) { return target.filename().string() + "."; }

bool IsLeftoverName(const std::string& name, const std::string& prefix) {
  const std::string suffix = kSuffix;
  if (name.size() != prefix.size() + kRandomLength + suffix.size()) return false;
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  for (size_t i = prefix.size(); i < prefix.size() + kRandomLength; ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Gives the new file the old one's owner, group and permissions, as far as this user may.
void TakeOver(int fd, const fs::path& target) {
  struct stat old {};
  if (lstat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  if (fchown(fd, old.st_uid, old.st_gid) != 0) (void)!fchown(fd, uid_t(-1), old.st_gid);
  (void)fchmod(fd, old.st_mode & 0777);
}

}  // namespace

void SyncFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  (void)fsync(dir);
  close(dir);
}

int CreateExclusive(const fs::path& path) {
  return open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

std::optional<NewFile> NewFile::Beside(const fs::path& target) {
  for (int i = 0; i < kNameTries; ++i) {
    fs::path path = target;
    path.replace_filename(Prefix(target) + RandomPart() + kSuffix);
    const int fd = CreateExclusive(path);
    if (fd >= 0) {
      TakeOver(fd, target);
      return NewFile(fd, std::move(path), target);
    }
    if (errno != EEXIST) return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

NewFile::NewFile(NewFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), target_(std::move(other.target_)),
      placed_(other.placed_) {
  other.fd_ = -1;
  other.placed_ = true;  // nothing of its own left to remove
}

NewFile::~NewFile() {
  if (fd_ >= 0) close(fd_);
  if (!placed_) unlink(path_.c_str());
}

bool NewFile::PutInPlace(bool sync_folder) {
  if (fsync(fd_) != 0 || rename(path_.c_str(), target_.c_str()) != 0) return false;
  placed_ = true;
  if (sync_folder) SyncFolder(target_);
  return true;
}

int NewFile::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

int ReplaceFile(const fs::path& target, std::string_view bytes) {
  std::optional<NewFile> file = NewFile::Beside(target);
  if (!file) return errno;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(file->fd(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += size_t(n);
  }
  return file->PutInPlace() ? 0 : errno;
}

void RemoveLeftovers(const fs::path& target) {
  const std::string prefix = Prefix(target);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsLeftoverName(it->path().filename().string(), prefix)) continue;
    struct stat st {};
    if (lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(it->path().c_str());
  }
}

}  // namespace rt
