// The file operations a report is written with. One implementation per
// system: posix_files.cpp, win/win_files.cpp.
#pragma once

#include <string>

namespace blanquet {

// The characters that end a folder in a path; the first is the one this
// system writes.
const char* FolderSeparators();

// This process's number.
unsigned long ProcessNumber();

// Creates `path`, which must not exist yet, and writes `contents` to the
// disk; false with the system's reason in *error.
bool WriteNewFile(const std::string& path, const std::string& contents, std::string* error);

bool RemoveFile(const std::string& path);

// Renames `from` over `to`, the new name written to the disk with its
// folder; false with the system's reason in *error.
bool RenameOver(const std::string& from, const std::string& to, std::string* error);

}  // namespace blanquet
