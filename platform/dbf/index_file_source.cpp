#include "platform/dbf/index_file_source.h"

#include <algorithm>
#include <cerrno>

#include "platform/dbf/file_io.h"

namespace dbf {

bool IndexFileSource::Read(uint64_t at, size_t length, std::string_view* out) {
  if (at > size_ || length > size_ - at) return false;
  const uint64_t block = at / kBlock;
  if ((at + length - 1) / kBlock != block) {  // across two blocks: a piece of its own
    std::string& piece = pieces_.emplace_back(length, '\0');
    errno = 0;
    if (!ReadAll(fd_, piece.data(), length, at)) return Failed();
    *out = piece;
    return true;
  }
  auto [it, added] = blocks_.try_emplace(block);
  if (added) {
    it->second.resize(size_t(std::min<uint64_t>(kBlock, size_ - block * kBlock)));
    errno = 0;
    if (!ReadAll(fd_, it->second.data(), it->second.size(), block * kBlock)) {
      blocks_.erase(it);
      return Failed();
    }
  }
  *out = std::string_view(it->second).substr(size_t(at - block * kBlock), length);
  return true;
}

bool IndexFileSource::Failed() {
  error_ = errno;
  return false;
}

}  // namespace dbf
