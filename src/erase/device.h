// The device the writer overwrites: what it needs from the platform, and
// nothing more. The Windows device (erase/win) opens "\\.\" + name; the POSIX
// device opens a file or block device; tests use a device in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "erase/outcome.h"

namespace blanquet {

// The platform's drive geometry record.
struct DiskGeometry {
  std::uint64_t cylinders = 0;
  std::uint32_t mediaType = 0;
  std::uint32_t tracksPerCylinder = 0;
  std::uint32_t sectorsPerTrack = 0;
  std::uint32_t bytesPerSector = 0;

  std::uint64_t Bytes() const {
    return cylinders * tracksPerCylinder * sectorsPerTrack * bytesPerSector;
  }
};

enum class GeometryResult {
  Ok,
  // The device has no geometry to give (a disk image, a file) but may still
  // report its length.
  NotSupported,
  // Anything else: no medium, not a disk.
  Failed,
};

class EraseDevice {
 public:
  virtual ~EraseDevice() = default;

  // The query handle: opened without read or write access, it lives only
  // across the geometry and length requests.
  virtual bool OpenForQuery(const std::string& name) = 0;
  virtual GeometryResult QueryGeometry(DiskGeometry* geometry) = 0;
  // The device's length in bytes as it reports it, 0 when it reports none.
  virtual std::uint64_t QueryLength() = 0;
  virtual void CloseQuery() = 0;

  virtual bool IsOpticalDrive(const std::string& name) = 0;

  // The write handle, held from here to Close().
  virtual bool OpenForWriting(const std::string& name) = 0;
  // Writes all of `bytes` at `offset` from the start of the device, or fails.
  virtual bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t bytes) = 0;
  // Returns once what was written has reached the device.
  virtual bool Flush() = 0;

  // The read handle of the read-back after the last pass, opened after the
  // flush. It reads the medium, not a cache of what was just written:
  // unbuffered where the device allows it, else with the cache dropped.
  // Devices that are never read back keep these defaults.
  virtual bool OpenForReading(const std::string& /*name*/) { return false; }
  // Reads all of `bytes` at `offset` into `data` (aligned on
  // kBufferAlignment, `bytes` and `offset` whole sectors), or fails. Called
  // from the read-back's own thread, one read at a time.
  virtual bool ReadAt(std::uint64_t /*offset*/, std::uint8_t* /*data*/, std::size_t /*bytes*/) {
    return false;
  }

  // Closes the write and the read handle.
  virtual void Close() = 0;

  // Why the last OpenForQuery, WriteAt, Flush, OpenForReading or ReadAt
  // failed.
  virtual SystemError LastError() const = 0;
};

}  // namespace blanquet
