// The Linux build's physical disks: the whole-disk block devices of
// /sys/block, recorded as WMI would describe them (name, size, model).
#pragma once

#include <string>
#include <vector>

#include "drives/disk_record.h"
#include "drives/drive_tree.h"

namespace blanquet {

// One record per entry of `sysBlock` in name order: the device name is its
// /dev path, the size its 512-byte sector count in bytes, the model that of
// device/model (the entry's name when it has none). Inserts each display name under `physicalRoot`.
void EnumerateSysfsDisks(const std::string& sysBlock, DriveTree& tree, TreeItemId physicalRoot,
                         std::vector<PhysicalDiskRecord>& disks);

}  // namespace blanquet
