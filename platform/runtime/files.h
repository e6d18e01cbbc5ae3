#pragma once
// FILE and FERASE, and the case-insensitive resolution of spelled paths: the data files come
// from a platform where "Paint.Bmp" and paint.bmp are one file and "\" separates folders.
#include <filesystem>
#include <string_view>

namespace rt {

// The path a spelled name stands for: "\" becomes "/", and each component that exists on disk
// under another case is replaced by the entry found (an exact match first, else the first in
// name order that matches ignoring ASCII case). Components that exist in no case are kept as
// spelled, so the result also serves to create a new file.
std::filesystem::path ResolvePath(std::string_view spelled);

// True when the resolved path names an existing file (FILE()).
bool FILE(std::string_view spelled);

// True when the resolved path names anything at all: a file, a folder, a pipe, a device. What
// is there but is no file is then told as what it is, never as missing.
bool PathExists(std::string_view spelled);

// Deletes the resolved file: 0 on success, -1 on failure (FERASE()).
int FERASE(std::string_view spelled);

}  // namespace rt
