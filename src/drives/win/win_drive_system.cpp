#include "drives/win/win_drive_system.h"

#include <windows.h>

namespace blanquet {
namespace {
constexpr DWORD kNameBufferLength = 250;
}  // namespace

std::uint32_t WinDriveSystem::LogicalDriveMask() { return GetLogicalDrives(); }

std::uint32_t WinDriveSystem::DriveType(const std::string& rootPath) {
  return GetDriveTypeA(rootPath.c_str());
}

VolumeInformation WinDriveSystem::QueryVolume(const std::string& rootPath) {
  VolumeInformation volume;
  char label[kNameBufferLength] = {};
  char fileSystem[kNameBufferLength] = {};
  DWORD serial = 0;
  // A drive without a medium fails here; it then shows no label, serial 0
  // and no file system, whatever the call may have left in the buffers.
  if (GetVolumeInformationA(rootPath.c_str(), label, kNameBufferLength, &serial, nullptr, nullptr,
                            fileSystem, kNameBufferLength)) {
    label[kNameBufferLength - 1] = '\0';
    fileSystem[kNameBufferLength - 1] = '\0';
    volume.label = label;
    volume.serialNumber = serial;
    volume.fileSystem = fileSystem;
  }
  // The volume's own totals, not what this user may use of it.
  ULARGE_INTEGER total = {};
  ULARGE_INTEGER free = {};
  if (GetDiskFreeSpaceExA(rootPath.c_str(), nullptr, &total, &free)) {
    volume.totalBytes = total.QuadPart;
    volume.freeBytes = free.QuadPart;
  }
  return volume;
}

}  // namespace blanquet
