#pragma once
// An index file read in blocks as the reader reaches them, each block read once: a file's
// claimed size is never read into one buffer. Only the work area uses it.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/dbf/cdx.h"

namespace dbf {

class IndexFileSource : public IndexSource {
 public:
  IndexFileSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
  uint64_t size() const override { return size_; }
  bool Read(uint64_t at, size_t length, std::string_view* out) override;
  // The errno of a read the system refused; 0 when none was (a file that ends early is damage).
  int error() const { return error_; }

 private:
  bool Failed();
  static constexpr uint64_t kBlock = uint64_t(1) << 16;
  int error_ = 0;
  int fd_;
  uint64_t size_;
  std::map<uint64_t, std::string> blocks_;
  std::deque<std::string> pieces_;
};

}  // namespace dbf
