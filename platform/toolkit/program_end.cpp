#include "platform/toolkit/program_end.h"

namespace tk {
namespace {

WindowsEnd windows_end = nullptr;

}  // namespace

void EndProgram() {
  if (windows_end) windows_end();
}

WindowsEnd SetWindowsEnd(WindowsEnd end) {
  const WindowsEnd previous = windows_end;
  windows_end = end;
  return previous;
}

}  // namespace tk
