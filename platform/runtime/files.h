#pragma once
// FILE and FERASE, and the case-insensitive resolution of spelled paths: the data files come
// from a platform where "Paint.Bmp" and paint.bmp are one file and "\" separates folders.
#include <filesystem>
#include <string>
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

// What a program asks of its folder: to look into it, or also to make new files in it.
enum class FolderUse { kLookInto, kCreateIn };

// Why the user running the program cannot use the folder so, as one sentence naming the folder
// and the user ("The folder /srv/tintara/ is not writable by user ann."); empty when the system
// sees nothing in the way. A message box adds it to its own text.
std::string FolderRefusal(const std::string& folder, FolderUse use);

}  // namespace rt
