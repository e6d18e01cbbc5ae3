#pragma once
// The end of the program from deep inside an operation (a table it cannot go on without). The
// operation tells the user why, closes what it holds, says so here once and gives back a status
// of kProgramEnd, which its callers hand up to the program's start. The window layer ends the
// program's windows, newest first, so that every modal loop returns there; nothing is thrown
// through the window system's event loop.
namespace tk {

// Ends every window the program shows; nothing when none is shown (an end during the start,
// before the first window).
void EndProgram();

// The window layer's part: what ends the windows. Returns the one it replaces (nullptr: none).
using WindowsEnd = void (*)();
WindowsEnd SetWindowsEnd(WindowsEnd end);

}  // namespace tk
