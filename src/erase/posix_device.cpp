#include "erase/posix_device.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace blanquet {
namespace {

// Offsets past 4 GiB reach the device unchanged.
static_assert(sizeof(off_t) >= 8, "64-bit file offsets");

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

bool IsBlockDevice(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISBLK(st.st_mode);
}

}  // namespace

PosixDevice::~PosixDevice() {
  CloseFd(query_);
  CloseFd(fd_);
}

bool PosixDevice::OpenForQuery(const std::string& name) {
  CloseFd(query_);
  query_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  return query_ >= 0;
}

GeometryResult PosixDevice::QueryGeometry(DiskGeometry* geometry) {
  struct stat st {};
  if (::fstat(query_, &st) != 0) return GeometryResult::Failed;
  if (S_ISREG(st.st_mode)) return GeometryResult::NotSupported;
  if (!S_ISBLK(st.st_mode)) return GeometryResult::Failed;
  // A block device with no medium reports a size of 0.
  std::uint64_t bytes = 0;
  if (::ioctl(query_, BLKGETSIZE64, &bytes) != 0 || bytes == 0) return GeometryResult::Failed;
  geometry->cylinders = bytes / 512;
  geometry->tracksPerCylinder = 1;
  geometry->sectorsPerTrack = 1;
  geometry->bytesPerSector = 512;
  return GeometryResult::Ok;
}

std::uint64_t PosixDevice::QueryLength() {
  if (IsBlockDevice(query_)) {
    std::uint64_t bytes = 0;
    return ::ioctl(query_, BLKGETSIZE64, &bytes) == 0 ? bytes : 0;
  }
  struct stat st {};
  return ::fstat(query_, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
}

void PosixDevice::CloseQuery() { CloseFd(query_); }

bool PosixDevice::IsOpticalDrive(const std::string& name) {
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool optical = IsBlockDevice(fd) && ::ioctl(fd, CDROM_GET_CAPABILITY, 0) >= 0;
  CloseFd(fd);
  return optical;
}

bool PosixDevice::OpenForWriting(const std::string& name) {
  CloseFd(fd_);
  // Never creates a file. On a block device O_EXCL fails while it is
  // mounted or otherwise in use.
  int flags = O_RDWR | O_CLOEXEC;
  int probe = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (probe >= 0 && IsBlockDevice(probe)) flags |= O_EXCL;
  CloseFd(probe);
  fd_ = ::open(name.c_str(), flags);
  return fd_ >= 0;
}

bool PosixDevice::WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t bytes) {
  // One positioned call per write. It may be short (a signal, the end of
  // the device): go on until all of it is written or the device says no.
  while (bytes > 0) {
    const ssize_t n = ::pwrite(fd_, data, bytes, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Failed(n < 0 ? errno : ENOSPC);  // nothing written: no room left
    data += n;
    offset += static_cast<std::uint64_t>(n);
    bytes -= static_cast<std::size_t>(n);
  }
  return true;
}

bool PosixDevice::Flush() { return ::fsync(fd_) == 0 || Failed(errno); }

SystemError PosixDevice::LastError() const { return lastError_; }

bool PosixDevice::Failed(int error) {
  lastError_ = {static_cast<std::uint32_t>(error), std::strerror(error)};
  return false;
}

void PosixDevice::Close() { CloseFd(fd_); }

}  // namespace blanquet
