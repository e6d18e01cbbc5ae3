#include "colours/pickers.h"

#include <string_view>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/runtime/new_file.h"

namespace colours {
namespace {

std::optional<int> PixelOf(gdi::HBITMAP bitmap, int row, int col) {
  const gdi::HDC screen = gdi::GetDC(0);
  const gdi::HDC mem = gdi::CreateCompatibleDC(screen);
  const gdi::HGDIOBJ old = gdi::SelectObject(mem, bitmap);
  const gdi::COLORREF pixel = gdi::GetPixel(mem, col, row);
  gdi::SelectObject(mem, old);
  gdi::DeleteDC(mem);
  gdi::ReleaseDC(0, screen);
  if (pixel == gdi::CLR_INVALID) return std::nullopt;
  return static_cast<int>(pixel & 0xFFFFFF);
}

}  // namespace

std::optional<int> ChartPixel(const std::string& sys_path, int row, int col) {
  const rt::StatusOr<gdi::HBITMAP> read = gdi::LoadBmpFile(rt::ResolvePath(sys_path + "Colors.bmp").string());
  if (!read) return std::nullopt;
  const std::optional<int> pixel = PixelOf(read.value(), row, col);
  gdi::DeleteObject(read.value());
  return pixel;
}

std::optional<int> SnapshotPixel(gdi::HBITMAP snapshot, int row, int col) {
  if (!snapshot) return std::nullopt;
  return PixelOf(snapshot, row, col);
}

bool WriteSnapshot(const std::string& sys_path, gdi::HBITMAP snapshot) {
  const gdi::HDC screen = gdi::GetDC(0);
  const int depth = gdi::GetDeviceCaps(screen, gdi::BITSPIXEL);
  gdi::ReleaseDC(0, screen);
  const std::vector<uint8_t> bytes = gdi::EncodeBmp(snapshot, depth);
  if (bytes.empty()) return false;
  // The picture folder is shared: the snapshot is made as a new file nobody can have planted a
  // link at, then renamed over "RGB.bmp".
  return rt::ReplaceFile(rt::ResolvePath(sys_path + "RGB.bmp"),
                         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) == 0;
}

}  // namespace colours
