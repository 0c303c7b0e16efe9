// DriveSystem over the kernel: GetLogicalDrives, GetDriveTypeA,
// GetVolumeInformationA and GetDiskFreeSpaceExA.
#pragma once

#include "drives/drive_info.h"

namespace blanquet {

class WinDriveSystem : public DriveSystem {
 public:
  std::uint32_t LogicalDriveMask() override;
  std::uint32_t DriveType(const std::string& rootPath) override;
  VolumeInformation QueryVolume(const std::string& rootPath) override;
};

}  // namespace blanquet
