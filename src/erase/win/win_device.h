// The raw Windows device "\\.\" + name: a physical disk, a drive letter, or
// a file.
#pragma once

#include "base/win/unique_handle.h"
#include "erase/device.h"

namespace blanquet {

class WinDevice : public EraseDevice {
 public:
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

  // True for a drive letter and its colon, such as "K:".
  static bool IsDriveLetter(const std::string& name);

 private:
  // Keeps `error` (from GetLastError) as the last error; returns false.
  bool Failed(DWORD error);
  // Moves `handle` to `offset` unless `position`, its known place, is there
  // already; `position` follows (unknown after a failed move).
  bool SeekTo(HANDLE handle, std::uint64_t offset, std::uint64_t& position);
  // The handle the read-back reads through: its own, or the write handle.
  HANDLE ReadHandle() const { return reader_ ? reader_.Get() : device_.Get(); }

  static constexpr std::uint64_t kUnknownPosition = ~std::uint64_t{0};

  std::string name_;
  SystemError lastError_;
  std::uint64_t position_ = kUnknownPosition;      // where the next sequential write goes
  std::uint64_t readPosition_ = kUnknownPosition;  // where the next sequential read begins
  bool unbuffered_ = false;                        // the read handle bypasses the cache
  UniqueFileHandle query_;
  UniqueFileHandle device_;
  UniqueFileHandle reader_;
};

}  // namespace blanquet
