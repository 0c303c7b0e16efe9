// The drives of a Linux machine as the purge sees them: NVMe namespaces
// through the NVMe admin commands, SCSI disks through SG_IO, and ATA disks
// behind the kernel's SCSI layer through ATA PASS-THROUGH.
#pragma once

#include <memory>
#include <string>

#include "purge/drive.h"

namespace blanquet {

// Opens the whole drive at `path` and asks it what it offers. A drive that
// cannot be asked comes back all the same, with its capabilities' notAsked
// saying why (a file, a partition, a USB bridge that drops pass-through,
// no permission).
std::unique_ptr<PurgeDrive> OpenPurgeDrive(const std::string& path);

// The whole drive a partition lies on ("/dev/sda" for "/dev/sda2"), or
// nothing when `path` is not a partition.
std::string WholeDriveOf(const std::string& path);

}  // namespace blanquet
