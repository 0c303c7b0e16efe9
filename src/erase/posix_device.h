// A file or a block device, for the console tool on Linux.
#pragma once

#include <sys/types.h>

#include "erase/device.h"

namespace blanquet {

// A block device's folder in sysfs, and that of its whole disk (the same
// for a disk, the parent for a partition); empty when sysfs does not know it.
struct SysfsPlace {
  std::string self;
  std::string disk;
};
SysfsPlace SysfsPlaceOf(dev_t device);

// Two block devices share blocks: the same device, a disk and one of its
// partitions, or the other way round.
bool SharesBlocks(dev_t a, dev_t b);

// A block device that is mounted, or held open exclusively by another (a
// file system, a RAID set, another eraser): it cannot be erased now.
bool IsBusyBlockDevice(const std::string& path);

// A block device is written and read back unbuffered (O_DIRECT): the bytes
// go to the device and come from it, not from the page cache, and erasing
// a disk does not push everything else out of memory. A file is written
// through the cache, flushed, and read back unbuffered where its file
// system allows it, else with its cached pages dropped first.
class PosixDevice : public EraseDevice {
 public:
  PosixDevice() = default;
  ~PosixDevice() override;
  PosixDevice(const PosixDevice&) = delete;
  PosixDevice& operator=(const PosixDevice&) = delete;

  bool OpenForQuery(const std::string& name) override;
  GeometryResult QueryGeometry(DiskGeometry* geometry) override;
  std::uint64_t QueryLength() override;
  void CloseQuery() override;
  bool IsOpticalDrive(const std::string& name) override;
  bool OpenForWriting(const std::string& name) override;
  bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t bytes) override;
  bool Flush() override;
  bool OpenForReading(const std::string& name) override;
  bool ReadAt(std::uint64_t offset, std::uint8_t* data, std::size_t bytes) override;
  void Close() override;
  SystemError LastError() const override;

 private:
  // Keeps errno `error` as the last error; returns false.
  bool Failed(int error);

  SystemError lastError_;
  int query_ = -1;
  int fd_ = -1;
  int readFd_ = -1;
};

}  // namespace blanquet
