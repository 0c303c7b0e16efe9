#include "erase/win/win_device.h"

#include <winioctl.h>

#include <cctype>

#include "base/device_path.h"
#include "base/win/error_text.h"

namespace blanquet {
namespace {

// The length the device reports: a disk's or volume's own length, else the
// size of a file (a disk image answers only that).
std::uint64_t LengthOf(HANDLE handle) {
  GET_LENGTH_INFORMATION info{};
  DWORD returned = 0;
  if (::DeviceIoControl(handle, IOCTL_DISK_GET_LENGTH_INFO, nullptr, 0, &info, sizeof info,
                        &returned, nullptr) &&
      info.Length.QuadPart > 0) {
    return static_cast<std::uint64_t>(info.Length.QuadPart);
  }
  LARGE_INTEGER size{};
  if (::GetFileSizeEx(handle, &size) && size.QuadPart > 0) {
    return static_cast<std::uint64_t>(size.QuadPart);
  }
  return 0;
}

}  // namespace

bool WinDevice::IsDriveLetter(const std::string& name) {
  return name.size() == 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

bool WinDevice::OpenForQuery(const std::string& name) {
  name_ = name;
  query_.Reset(::CreateFileA(DevicePath(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr));
  return query_.Valid() || Failed(::GetLastError());
}

GeometryResult WinDevice::QueryGeometry(DiskGeometry* geometry) {
  DISK_GEOMETRY dg{};
  DWORD returned = 0;
  if (::DeviceIoControl(query_.Get(), IOCTL_DISK_GET_DRIVE_GEOMETRY, nullptr, 0, &dg, sizeof dg,
                        &returned, nullptr)) {
    geometry->cylinders = static_cast<std::uint64_t>(dg.Cylinders.QuadPart);
    geometry->mediaType = static_cast<std::uint32_t>(dg.MediaType);
    geometry->tracksPerCylinder = dg.TracksPerCylinder;
    geometry->sectorsPerTrack = dg.SectorsPerTrack;
    geometry->bytesPerSector = dg.BytesPerSector;
    return GeometryResult::Ok;
  }
  const DWORD error = ::GetLastError();
  return error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION
             ? GeometryResult::NotSupported
             : GeometryResult::Failed;
}

std::uint64_t WinDevice::QueryLength() {
  if (std::uint64_t length = LengthOf(query_.Get())) return length;
  // The length requests need read access, which the query handle lacks on
  // Windows; ask through a short-lived read handle.
  UniqueFileHandle reader(::CreateFileA(DevicePath(name_).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        0, nullptr));
  return reader ? LengthOf(reader.Get()) : 0;
}

void WinDevice::CloseQuery() { query_.Reset(); }

bool WinDevice::IsOpticalDrive(const std::string& name) {
  return ::GetDriveTypeA(name.c_str()) == DRIVE_CDROM;
}

bool WinDevice::OpenForWriting(const std::string& name) {
  device_.Reset(::CreateFileA(DevicePath(name).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!device_) return false;
  position_ = 0;
  if (IsDriveLetter(name)) {
    // Windows refuses writes to the sectors of a mounted volume: lock it
    // and dismount it; closing the handle gives it back. Either may fail on
    // a device that is no volume (a disk image); a write that is refused
    // then ends the run as a write failure.
    DWORD returned = 0;
    ::DeviceIoControl(device_.Get(), FSCTL_LOCK_VOLUME, nullptr, 0, nullptr, 0, &returned, nullptr);
    ::DeviceIoControl(device_.Get(), FSCTL_DISMOUNT_VOLUME, nullptr, 0, nullptr, 0, &returned,
                      nullptr);
  }
  return true;
}

bool WinDevice::SeekTo(HANDLE handle, std::uint64_t offset, std::uint64_t& position) {
  if (offset == position) return true;
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(offset);
  if (!::SetFilePointerEx(handle, to, nullptr, FILE_BEGIN)) {
    position = kUnknownPosition;
    return Failed(::GetLastError());
  }
  position = offset;
  return true;
}

bool WinDevice::WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t bytes) {
  // A pass writes the device from its start to its end: after the pass's
  // first write every write begins where the last one ended, and goes out
  // as a plain sequential write, one call, with no seek before it. (Under
  // Wine a write that carries its offset costs a round trip to the server.)
  if (!SeekTo(device_.Get(), offset, position_)) return false;
  while (bytes > 0) {
    DWORD written = 0;
    const BOOL ok = ::WriteFile(device_.Get(), data, static_cast<DWORD>(bytes), &written, nullptr);
    position_ += written;
    if (!ok) return Failed(::GetLastError());
    if (written == 0) return Failed(ERROR_HANDLE_EOF);  // nothing written: the device's end
    data += written;
    bytes -= written;
  }
  return true;
}

bool WinDevice::Flush() {
  return ::FlushFileBuffers(device_.Get()) != 0 || Failed(::GetLastError());
}

bool WinDevice::OpenForReading(const std::string& name) {
  // A file read through a handle of its own without buffering comes from
  // the disk, not from the cache that still holds what was written. A raw
  // disk or volume is never cached; a volume locked by the write handle
  // opens for no one else, and is read through that handle.
  reader_.Reset(::CreateFileA(DevicePath(name).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_NO_BUFFERING, nullptr));
  unbuffered_ = reader_.Valid();
  readPosition_ = kUnknownPosition;
  position_ = kUnknownPosition;  // the write handle may be read through: its position moves
  return reader_ || device_ || Failed(::GetLastError());
}

bool WinDevice::ReadAt(std::uint64_t offset, std::uint8_t* data, std::size_t bytes) {
  // Sequential, as the writes: one seek, at the first read.
  if (!SeekTo(ReadHandle(), offset, readPosition_)) return false;
  while (bytes > 0) {
    DWORD read = 0;
    const BOOL ok = ::ReadFile(ReadHandle(), data, static_cast<DWORD>(bytes), &read, nullptr);
    readPosition_ += read;
    if (!ok) {
      const DWORD error = ::GetLastError();
      // A file whose sectors are larger than ours refuses an unbuffered
      // read of a smaller tail: that read goes through the write handle,
      // whose data was flushed.
      if (error == ERROR_INVALID_PARAMETER && unbuffered_ && reader_) {
        reader_.Reset();
        unbuffered_ = false;
        readPosition_ = kUnknownPosition;
        return ReadAt(offset, data, bytes);
      }
      return Failed(error);
    }
    if (read == 0) return Failed(ERROR_HANDLE_EOF);  // nothing read: the device's end
    data += read;
    offset += read;
    bytes -= read;
  }
  return true;
}

SystemError WinDevice::LastError() const { return lastError_; }

bool WinDevice::Failed(DWORD error) {
  lastError_ = {static_cast<std::uint32_t>(error), SystemErrorText(error)};
  return false;
}

void WinDevice::Close() {
  reader_.Reset();
  device_.Reset();
  position_ = kUnknownPosition;
  readPosition_ = kUnknownPosition;
}

}  // namespace blanquet
