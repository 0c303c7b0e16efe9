#include "erase/posix_device.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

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

// The block device a path names, or 0.
dev_t BlockDeviceAt(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISBLK(st.st_mode) ? st.st_rdev : 0;
}

// A file system mounted from the device (or from a disk or partition that
// shares its blocks), or swap on it.
bool InMountOrSwapTable(dev_t device) {
  std::vector<dev_t> used;
  std::ifstream mounts("/proc/self/mountinfo");
  for (std::string line; std::getline(mounts, line);) {
    // "36 35 98:0 /mnt1 /mnt rw - ext3 /dev/sda1 rw": the third field is
    // the file system's device; past " - " come its type and its source.
    std::istringstream fields(line);
    std::string id, parent, numbers;
    fields >> id >> parent >> numbers;
    unsigned ma = 0, mi = 0;
    if (std::sscanf(numbers.c_str(), "%u:%u", &ma, &mi) == 2 && ma != 0) {
      used.push_back(makedev(ma, mi));
    }
    const std::size_t dash = line.find(" - ");
    if (dash == std::string::npos) continue;
    std::istringstream tail(line.substr(dash + 3));
    std::string type, source;
    tail >> type >> source;
    if (dev_t d = BlockDeviceAt(source)) used.push_back(d);
  }
  std::ifstream swaps("/proc/swaps");
  for (std::string line; std::getline(swaps, line);) {
    std::istringstream fields(line);
    std::string source;
    fields >> source;
    if (dev_t d = BlockDeviceAt(source)) used.push_back(d);
  }
  for (dev_t d : used) {
    if (SharesBlocks(d, device)) return true;
  }
  return false;
}

}  // namespace

SysfsPlace SysfsPlaceOf(dev_t device) {
  const std::string link =
      "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device));
  char path[PATH_MAX];
  if (!::realpath(link.c_str(), path)) return {};
  SysfsPlace place{path, path};
  if (::access((place.self + "/partition").c_str(), F_OK) == 0) {
    place.disk = place.self.substr(0, place.self.rfind('/'));
  }
  return place;
}

bool SharesBlocks(dev_t a, dev_t b) {
  if (a == b) return true;
  const SysfsPlace pa = SysfsPlaceOf(a);
  const SysfsPlace pb = SysfsPlaceOf(b);
  if (pa.self.empty() || pb.self.empty()) return false;
  return pa.disk == pb.self || pa.self == pb.disk;
}

bool IsBusyBlockDevice(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISBLK(st.st_mode)) return false;
  // On Linux O_EXCL without O_CREAT claims a block device for this open:
  // it fails with EBUSY while the device is mounted or claimed by another.
  const int exclusive = ::open(path.c_str(), O_RDONLY | O_EXCL | O_NONBLOCK | O_CLOEXEC);
  if (exclusive >= 0) {
    ::close(exclusive);
    return false;
  }
  if (errno == EBUSY) return true;
  // Some sandboxes refuse the claim itself (EPERM): the mount and swap
  // tables still tell a device in use.
  return InMountOrSwapTable(st.st_rdev);
}

PosixDevice::~PosixDevice() {
  CloseFd(query_);
  CloseFd(fd_);
  CloseFd(readFd_);
}

bool PosixDevice::OpenForQuery(const std::string& name) {
  CloseFd(query_);
  query_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  return query_ >= 0 || Failed(errno);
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
  return ::fstat(query_, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size)
                                                          : 0;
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
  if (probe >= 0 && IsBlockDevice(probe)) flags |= O_EXCL | O_DIRECT;
  CloseFd(probe);
  fd_ = ::open(name.c_str(), flags);
  // A block device that takes no unbuffered writes is written through the
  // cache and flushed at the end.
  if (fd_ < 0 && errno == EINVAL && (flags & O_DIRECT))
    fd_ = ::open(name.c_str(), flags & ~O_DIRECT);
  return fd_ >= 0;
}

namespace {

// An unbuffered transfer the device refused for its alignment goes through
// the cache from then on: the descriptor loses O_DIRECT, and the cached
// pages of the range are dropped so that a read still comes from the
// medium. True when there was O_DIRECT to give up.
bool GiveUpDirect(int fd, std::uint64_t offset, std::size_t bytes) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || !(flags & O_DIRECT) || ::fcntl(fd, F_SETFL, flags & ~O_DIRECT) != 0)
    return false;
  ::posix_fadvise(fd, static_cast<off_t>(offset), static_cast<off_t>(bytes), POSIX_FADV_DONTNEED);
  return true;
}

}  // namespace

bool PosixDevice::WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t bytes) {
  // One positioned call per write. It may be short (a signal, the end of
  // the device): go on until all of it is written or the device says no.
  while (bytes > 0) {
    const ssize_t n = ::pwrite(fd_, data, bytes, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EINVAL && GiveUpDirect(fd_, offset, bytes)) continue;
    if (n <= 0) return Failed(n < 0 ? errno : ENOSPC);  // nothing written: no room left
    data += n;
    offset += static_cast<std::uint64_t>(n);
    bytes -= static_cast<std::size_t>(n);
  }
  return true;
}

bool PosixDevice::Flush() { return ::fsync(fd_) == 0 || Failed(errno); }

bool PosixDevice::OpenForReading(const std::string& name) {
  CloseFd(readFd_);
  readFd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECT);
  if (readFd_ < 0 && errno == EINVAL) {
    // The file system takes no unbuffered reads (tmpfs): read through the
    // cache, emptied of this file's pages first. What was flushed is clean
    // in the cache, so it can be dropped.
    readFd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (readFd_ >= 0) ::posix_fadvise(readFd_, 0, 0, POSIX_FADV_DONTNEED);
  }
  return readFd_ >= 0 || Failed(errno);
}

bool PosixDevice::ReadAt(std::uint64_t offset, std::uint8_t* data, std::size_t bytes) {
  while (bytes > 0) {
    const ssize_t n = ::pread(readFd_, data, bytes, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EINVAL && GiveUpDirect(readFd_, offset, bytes)) continue;
    if (n <= 0) return Failed(n < 0 ? errno : ENODATA);  // nothing read: the device ended early
    data += n;
    offset += static_cast<std::uint64_t>(n);
    bytes -= static_cast<std::size_t>(n);
  }
  return true;
}

SystemError PosixDevice::LastError() const { return lastError_; }

bool PosixDevice::Failed(int error) {
  lastError_ = {static_cast<std::uint32_t>(error), std::strerror(error)};
  return false;
}

void PosixDevice::Close() {
  CloseFd(fd_);
  CloseFd(readFd_);
}

}  // namespace blanquet
