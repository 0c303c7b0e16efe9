#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "cli/files.h"
#include "cli/report_file.h"

namespace blanquet {
namespace {

bool Fail(int code, std::string* error) {
  *error = std::strerror(code);
  return false;
}

}  // namespace

const char* FolderSeparators() { return "/"; }

unsigned long ProcessNumber() { return static_cast<unsigned long>(::getpid()); }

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

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return path.substr(0, 1);
  return path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace blanquet
