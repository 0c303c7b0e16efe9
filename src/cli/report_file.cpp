#include "cli/report_file.h"

#include <atomic>

#include "cli/files.h"

namespace blanquet {
namespace {

// A name beside `path` that no other writer uses: this process's number
// and a count, hidden on Linux.
std::string TemporaryBeside(const std::string& path) {
  static std::atomic<unsigned> count{0};
  const std::string directory = DirectoryOf(path);
  const std::size_t slash = path.find_last_of(FolderSeparators());
  const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  return directory + FolderSeparators()[0] + "." + leaf + ".tmp-" +
         std::to_string(ProcessNumber()) + "-" + std::to_string(count++);
}

}  // namespace

bool CanCreateFilesIn(const std::string& directory, std::string* error) {
  if (!IsDirectory(directory)) {
    *error = PathExists(directory) ? "not a folder" : "no such folder";
    return false;
  }
  // Only a file made there tells: permissions, a read-only mount, a full
  // disk's quota.
  const std::string probe = TemporaryBeside(directory + FolderSeparators()[0] + "report");
  if (!WriteNewFile(probe, std::string(), error)) return false;
  RemoveFile(probe);
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
  const std::string temporary = TemporaryBeside(path);
  if (!WriteNewFile(temporary, contents, error)) {
    RemoveFile(temporary);
    return false;
  }
  if (!RenameOver(temporary, path, error)) {
    RemoveFile(temporary);
    return false;
  }
  return true;
}

}  // namespace blanquet
