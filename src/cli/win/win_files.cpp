/*
 * Implements with the Windows API the file steps the report writing uses: a new file written and
 * flushed, deletion, a replacing rename, a path's folder and attribute queries. Failures turn the
 * last system error into text through Fail.
 */
#include <windows.h>

#include "base/win/error_text.h"
#include "base/win/unique_handle.h"
#include "cli/files.h"
#include "cli/report_file.h"

namespace blanquet {
namespace {

bool Fail(DWORD code, std::string* error) {
  *error = SystemErrorText(code);
  return false;
}

}  // namespace

const char* FolderSeparators() { return "\\/"; }

unsigned long ProcessNumber() { return ::GetCurrentProcessId(); }

bool WriteNewFile(const std::string& path, const std::string& contents, std::string* error) {
  // CREATE_NEW fails when the file exists, so a temporary or probe name is never written over.
  UniqueFileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return Fail(::GetLastError(), error);
  DWORD written = 0;
  // Empty contents skip the write; a short write counts as a failure.
  if (!contents.empty() && (!::WriteFile(file.Get(), contents.data(),
                                         static_cast<DWORD>(contents.size()), &written, nullptr) ||
                            written != contents.size())) {
    return Fail(::GetLastError(), error);
  }
  // The flush puts the text on the disk before the rename shows it under the report's name.
  if (!::FlushFileBuffers(file.Get())) return Fail(::GetLastError(), error);
  return true;
}

bool RemoveFile(const std::string& path) { return ::DeleteFileA(path.c_str()) != 0; }

bool RenameOver(const std::string& from, const std::string& to, std::string* error) {
  // WRITE_THROUGH returns only once the move has reached the disk.
  if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  return Fail(::GetLastError(), error);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of(FolderSeparators());
  if (slash == std::string::npos) {
    // "K:report.json" is relative to the current folder of drive K:.
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2) + ".";
    return ".";
  }
  if (slash == 0) return path.substr(0, 1);
  // Keeping "K:\" matters: "K:" alone would mean drive K's current folder.
  if (slash == 2 && path[1] == ':') return path.substr(0, 3);  // K:\report.json
  return path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool PathExists(const std::string& path) {
  return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace blanquet
