/*
 * Finds the physical disks holding the Windows directory's volume. FindWindowsPlace reads the
 * directory and passes it to DisksHoldingVolumeOf, which opens the volume by its drive letter,
 * asks for its disk extents and names each extent's disk; any failure gives no list.
 */
#include "drives/win/windows_disks.h"

#include <windows.h>
#include <winioctl.h>

#include <cstdio>

#include "base/device_path.h"
#include "base/win/unique_handle.h"

namespace blanquet {

std::optional<std::vector<std::string>> DisksHoldingVolumeOf(const std::string& windowsDirectory) {
  // Only a path starting "X:" has a volume letter to open; a path without one gives nothing.
  if (windowsDirectory.size() < 2 || windowsDirectory[1] != ':') return std::nullopt;
  const std::string volume = DevicePath(windowsDirectory.substr(0, 2));
  // Desired access 0: the handle only queries the volume and never reads or writes it.
  UniqueFileHandle handle(::CreateFileA(volume.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
  if (!handle) return std::nullopt;

  // A volume spanning several disks needs room for more than one extent.
  std::vector<unsigned char> buffer(sizeof(VOLUME_DISK_EXTENTS));
  // The first try has room for one extent; only ERROR_MORE_DATA earns a second, larger try.
  for (int attempt = 0; attempt < 2; ++attempt) {
    DWORD returned = 0;
    if (::DeviceIoControl(handle.Get(), IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0,
                          buffer.data(), static_cast<DWORD>(buffer.size()), &returned, nullptr)) {
      const auto* extents = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer.data());
      std::vector<std::string> disks;
      for (DWORD i = 0; i < extents->NumberOfDiskExtents; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "PHYSICALDRIVE%lu",
                      static_cast<unsigned long>(extents->Extents[i].DiskNumber));
        disks.push_back(name);
      }
      // A volume that reports no extents is treated like one that could not be read.
      if (disks.empty()) return std::nullopt;
      return disks;
    }
    if (::GetLastError() != ERROR_MORE_DATA || attempt > 0) break;
    const auto* header = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer.data());
    // The extent count the first call left in the header sizes the second buffer, e.g. 3 extents
    // give the header plus 3 DISK_EXTENTs.
    buffer.resize(sizeof(VOLUME_DISK_EXTENTS) + header->NumberOfDiskExtents * sizeof(DISK_EXTENT));
  }
  return std::nullopt;
}

WindowsPlace FindWindowsPlace() {
  char directory[MAX_PATH] = {};
  ::GetWindowsDirectoryA(directory, MAX_PATH);
  // If the directory cannot be read it stays empty, and DisksHoldingVolumeOf then returns nothing.
  return {directory, DisksHoldingVolumeOf(directory)};
}

}  // namespace blanquet
