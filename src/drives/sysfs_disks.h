// The Linux build's physical disks: the whole-disk block devices of
// /sys/block, recorded as WMI would describe them (name, size, model).
#pragma once

#include <string>
#include <vector>

#include "drives/disk_record.h"
#include "drives/drive_tree.h"

namespace blanquet {

// The first line of a sysfs attribute without its trailing blanks; empty
// when it cannot be read.
std::string ReadSysfsAttribute(const std::string& path);

// A block device the kernel keeps out of /dev: the paths through each
// controller to a multipath NVMe namespace ("nvme0c0n1"), reached only
// through the namespace's own device ("nvme0n1").
bool IsHiddenBlockDevice(const std::string& diskDir);

// The serial number of the disk whose sysfs folder is `diskDir`, where the
// kernel tells one: its own serial (virtio), device/serial (NVMe, some
// SCSI), or the unit serial number page of a SCSI or SATA disk
// (device/vpd_pg80). Empty when none does.
std::string SysfsSerial(const std::string& diskDir);

// One record per entry of `sysBlock` in name order: the device name is its
// /dev path, the size its 512-byte sector count in bytes, the model that of
// device/model (the entry's name when it has none), the serial number that
// of SysfsSerial after a blank, as WMI's are. Inserts each display name
// under `physicalRoot`.
void EnumerateSysfsDisks(const std::string& sysBlock, DriveTree& tree, TreeItemId physicalRoot,
                         std::vector<PhysicalDiskRecord>& disks);

}  // namespace blanquet
