#pragma once
// Writing a file of the program folder, which several users share. The new content goes into a
// file of its own beside the target, created exclusively under a name nobody can guess and never
// through a link, flushed to disk and then renamed over the target: a reader sees the old file or
// the whole new one, and a link planted at either name is replaced, never written through.
#include <filesystem>
#include <optional>
#include <string_view>

namespace rt {

class NewFile {
 public:
  // A new empty file in the folder of `target`. When the target is a file, the new one takes its
  // permissions (and its owner and group where the system allows), so a shared file stays as open
  // to the others as it was. nullopt, errno set, when the folder takes no new file.
  static std::optional<NewFile> Beside(const std::filesystem::path& target);

  NewFile(NewFile&& other) noexcept;
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  NewFile& operator=(NewFile&&) = delete;
  // A file that was never put in place is removed.
  ~NewFile();

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }

  // Flushes the file to disk, renames it over the target and flushes the folder (unless the
  // caller does that once for several files). False, errno set, when a step fails: the target
  // is then as it was.
  bool PutInPlace(bool sync_folder = true);
  // The descriptor, of the target once put in place, for the caller to keep and close.
  int Release();

 private:
  NewFile(int fd, std::filesystem::path path, std::filesystem::path target)
      : fd_(fd), path_(std::move(path)), target_(std::move(target)) {}

  int fd_ = -1;
  std::filesystem::path path_;
  std::filesystem::path target_;
  bool placed_ = false;
};

// `bytes` as the whole new content of `target`, through a NewFile: 0, or the errno of the step
// that failed (the target is then as it was).
int ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

// Creates `path` read-write only when nothing of that name exists, a link included
// (O_CREAT | O_EXCL | O_NOFOLLOW): the descriptor, or -1 with errno set.
int CreateExclusive(const std::filesystem::path& path);

// Flushes the folder of `target` to disk, so that a rename there outlasts a power cut.
void SyncFolder(const std::filesystem::path& target);

// Removes the new files for `target` that a program killed before putting them in place left.
void RemoveLeftovers(const std::filesystem::path& target);

}  // namespace rt
