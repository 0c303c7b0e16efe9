// A file or a block device, for the console tool on Linux.
#pragma once

#include "erase/device.h"

namespace blanquet {

// A block device that is mounted, or held open exclusively by another (a
// file system, a RAID set, another eraser): it cannot be erased now.
bool IsBusyBlockDevice(const std::string& path);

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
  void Close() override;
  SystemError LastError() const override;

 private:
  // Keeps errno `error` as the last error; returns false.
  bool Failed(int error);

  SystemError lastError_;
  int query_ = -1;
  int fd_ = -1;
};

}  // namespace blanquet
