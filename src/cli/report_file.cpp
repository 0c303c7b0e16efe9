#include "cli/report_file.h"

#include <atomic>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

#include "base/win/error_text.h"
#include "base/win/unique_handle.h"
#else
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace blanquet {
namespace {

#ifdef _WIN32
constexpr char kSeparators[] = "\\/";
#else
constexpr char kSeparators[] = "/";
#endif

// A name beside `path` that no other writer uses: this process's number
// and a count, hidden on Linux.
std::string TemporaryBeside(const std::string& path) {
  static std::atomic<unsigned> count{0};
  const std::string directory = DirectoryOf(path);
  const std::size_t slash = path.find_last_of(kSeparators);
  const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
#ifdef _WIN32
  const unsigned long pid = ::GetCurrentProcessId();
  const std::string separator = "\\";
#else
  const unsigned long pid = static_cast<unsigned long>(::getpid());
  const std::string separator = "/";
#endif
  return directory + separator + "." + leaf + ".tmp-" + std::to_string(pid) + "-" +
         std::to_string(count++);
}

#ifdef _WIN32
bool Fail(DWORD code, std::string* error) {
  *error = SystemErrorText(code);
  return false;
}

// Creates `path`, which must not exist, and writes `contents` to the disk.
bool WriteNewFile(const std::string& path, const std::string& contents, std::string* error) {
  UniqueFileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return Fail(::GetLastError(), error);
  DWORD written = 0;
  if (!contents.empty() && (!::WriteFile(file.Get(), contents.data(),
                                         static_cast<DWORD>(contents.size()), &written, nullptr) ||
                            written != contents.size())) {
    return Fail(::GetLastError(), error);
  }
  if (!::FlushFileBuffers(file.Get())) return Fail(::GetLastError(), error);
  return true;
}

bool RemoveFile(const std::string& path) { return ::DeleteFileA(path.c_str()) != 0; }

bool RenameOver(const std::string& from, const std::string& to, std::string* error) {
  if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  return Fail(::GetLastError(), error);
}
#else
bool Fail(int code, std::string* error) {
  *error = std::strerror(code);
  return false;
}

bool WriteNewFile(const std::string& path, const std::string& contents, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(errno, error);
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int code = n < 0 ? errno : ENOSPC;
      ::close(fd);
      return Fail(code, error);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // The bytes reach the disk before the name does.
  if (::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    return Fail(code, error);
  }
  return ::close(fd) == 0 || Fail(errno, error);
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool RenameOver(const std::string& from, const std::string& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Fail(errno, error);
  // The new name itself reaches the disk with its folder.
  const int directory = ::open(DirectoryOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return true;
}
#endif

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of(kSeparators);
  if (slash == std::string::npos) {
#ifdef _WIN32
    // "K:report.json" is relative to the current folder of drive K:.
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2) + ".";
#endif
    return ".";
  }
  if (slash == 0) return path.substr(0, 1);
#ifdef _WIN32
  if (slash == 2 && path[1] == ':') return path.substr(0, 3);  // K:\report.json
#endif
  return path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
#ifdef _WIN32
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
#endif
}

bool PathExists(const std::string& path) {
#ifdef _WIN32
  return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
#else
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
#endif
}

bool CanCreateFilesIn(const std::string& directory, std::string* error) {
  if (!IsDirectory(directory)) {
    *error = PathExists(directory) ? "not a folder" : "no such folder";
    return false;
  }
  // Only a file made there tells: permissions, a read-only mount, a full
  // disk's quota.
  const std::string probe = TemporaryBeside(directory + kSeparators[0] + "report");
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
