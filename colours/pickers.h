#pragma once
// The two pickers: a pixel of the colour chart's file, and a pixel of a bar's snapshot.
#include <optional>
#include <string>

#include "platform/gdi/gdi.h"

namespace colours {

// The pixel at (col, row) of "Colors.bmp" in the picture folder; nothing when the file cannot be
// read or the point lies outside the picture, so no caller ever takes -1 for a colour.
std::optional<int> ChartPixel(const std::string& sys_path, int row, int col);

// The pixel at (col, row) of a bar's snapshot image, counted from its outer corner.
std::optional<int> SnapshotPixel(gdi::HBITMAP snapshot, int row, int col);

// Writes the snapshot to "RGB.bmp" in the picture folder through a new file in the same folder
// renamed into place, so another copy of the program never reads a half-written file and a
// link planted in the shared folder is never written through. False when it could not be
// written (the old file, if any, stays whole).
bool WriteSnapshot(const std::string& sys_path, gdi::HBITMAP snapshot);

}  // namespace colours
