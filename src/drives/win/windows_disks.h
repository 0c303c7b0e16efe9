// The physical disks that hold the Windows directory's volume.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drives/windows_refusal.h"

namespace blanquet {

// The device names (PHYSICALDRIVE0, ...) of the disks the volume of
// `windowsDirectory` lies on, from IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS of
// "\\.\C:"; nothing when the volume or its extents cannot be read.
std::optional<std::vector<std::string>> DisksHoldingVolumeOf(const std::string& windowsDirectory);

// Where Windows is on this machine: its directory and the disks of its volume.
WindowsPlace FindWindowsPlace();

}  // namespace blanquet
