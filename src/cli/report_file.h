// Writing a report so that no interruption leaves half of one: the text
// goes to a temporary file beside the report, is flushed to the disk, and is
// then renamed over the report's name, which holds either nothing, what it
// held before, or the whole new report.
#pragma once

#include <string>

namespace blanquet {

// The folder of a file's path: "." when the path names none.
std::string DirectoryOf(const std::string& path);

// True when `directory` exists and a file can be made in it: one is made
// and removed again. Otherwise false, with the reason in *error.
bool CanCreateFilesIn(const std::string& directory, std::string* error);

// True when `path` names a folder.
bool IsDirectory(const std::string& path);
// True when something exists at `path`.
bool PathExists(const std::string& path);

// Writes `contents` to `path` atomically; false with the reason in *error,
// the temporary file removed and `path` as it was.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string* error);

}  // namespace blanquet
