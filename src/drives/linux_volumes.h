// What a Linux user expects beside the disks: the partitions and the file
// systems mounted from block devices, with their sizes, file systems and
// mount points, and which block devices hold the running system or are in
// use now (the console tool refuses those). Read from sysfs, the mount
// table and the swap table; the reading is apart from the files so that
// tests can give their own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace blanquet {

// One line of /proc/self/mountinfo.
struct MountEntry {
  std::string devNumbers;  // "8:1": the file system's device
  std::string mountPoint;  // with the table's escapes (\040 for a blank) undone
  std::string fsType;
  std::string source;  // "/dev/sda1", or whatever the file system calls its source
};

std::vector<MountEntry> ParseMountInfo(const std::string& text);
// The sources of /proc/swaps ("/dev/sda2", "/swapfile").
std::vector<std::string> ParseSwaps(const std::string& text);

// How a block device is used now, from the least to the most binding.
enum class BlockUse {
  Free,
  Held,     // claimed by another block device (device mapper, RAID)
  Swap,     // swap space
  Mounted,  // a file system mounted from it
  System,   // it holds the running system's root file system
};

struct BlockVolume {
  std::string name;    // sda1
  std::string device;  // /dev/sda1
  std::string disk;    // sda: the whole disk it belongs to (its own name for a disk)
  std::uint64_t bytes = 0;
  std::string fileSystem;  // empty when unknown
  std::vector<std::string> mountPoints;
  BlockUse use = BlockUse::Free;
};

// A whole block device (a disk, a loop device, a device mapper or RAID
// device) as a listing for scripts shows it.
struct BlockDisk {
  BlockVolume volume;  // its own file system, mount points and use
  std::string model;   // device/model; empty when sysfs tells none
  std::string serial;  // as SysfsSerial finds it; empty when none
};

struct BlockTable {
  // Every partition of every disk, and every whole disk that is itself
  // mounted or swap, in name order.
  std::vector<BlockVolume> volumes;
  // Each disk's own use or that of any partition on it, whichever binds
  // more; disks that are free are not listed.
  std::map<std::string, BlockUse> diskUse;
  // Every whole device that has a size, in name order (an unused loop
  // device or an empty drive has none).
  std::vector<BlockDisk> disks;
};

// Reads `sysBlock` (/sys/block): each disk, its partitions (folders with a
// "partition" file), their "dev" numbers and sizes, and their holders and
// slaves, and each disk's model and serial number. A device that holds the
// root file system passes that use on to the devices it is made of (its
// slaves). `probe` names the file system on a partition, or on a disk
// without partitions, that is not mounted (given its /dev path), or gives "".
BlockTable ReadBlockTable(const std::string& sysBlock, const std::vector<MountEntry>& mounts,
                          const std::vector<std::string>& swaps,
                          const std::function<std::string(const std::string&)>& probe);

// The file system on a device or image by its signature, in blkid's names
// (ext4, vfat, xfs, swap, crypto_LUKS, LVM2_member, ...); "" when none is
// known or the device cannot be read.
std::string ProbeFileSystem(const std::string& path);

// The mark --list puts after a device in use ("[system: refused]"), or "".
const char* UseMark(BlockUse use);

// The "Logical Drives" entries: each volume's device and size, then its
// size, file system and mount points, indented as the disks' rows are.
std::string VolumeListing(const BlockTable& table);

}  // namespace blanquet
