// The drive letters under "Logical Drives", and the drive information list:
// which rows it shows for the selected tree item and what that selection
// means for the dialog (selected name, physical flag, Next).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drives/disk_record.h"
#include "drives/drive_tree.h"

namespace blanquet {

// What GetVolumeInformationA and GetDiskFreeSpaceExA left for a root path;
// a call that failed leaves the zero values.
struct VolumeInformation {
  std::string label;
  std::uint32_t serialNumber = 0;
  std::string fileSystem;
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
};

// The kernel's view of the drive letters.
class DriveSystem {
 public:
  virtual ~DriveSystem() = default;
  // GetLogicalDrives: bit 0 is A.
  virtual std::uint32_t LogicalDriveMask() = 0;
  // GetDriveTypeA of a root path such as "C:\".
  virtual std::uint32_t DriveType(const std::string& rootPath) = 0;
  // The volume label, serial and file system, and the total and free bytes.
  virtual VolumeInformation QueryVolume(const std::string& rootPath) = 0;
};

// GetDriveTypeA's values.
enum DriveTypeValue : std::uint32_t {
  kDriveUnknown = 0,
  kDriveNoRootDir = 1,
  kDriveRemovable = 2,
  kDriveFixed = 3,
  kDriveRemote = 4,
  kDriveCdrom = 5,
  kDriveRamdisk = 6,
};

// The text after "Drive Type:   " ("" for no root directory, RAM disks and
// unknown values).
const char* DriveTypeText(std::uint32_t driveType);
// The tree image of a drive letter: removable A is the floppy drive.
int DriveTypeImage(std::uint32_t driveType, char letter);

// "C:\" for 'C'.
std::string RootPathOf(char letter);

// Inserts one item per drive letter of the mask (A first), with its root path
// and its type's image, under `logicalRoot`; appends each handle to `items`.
void EnumerateLogicalDrives(DriveSystem& system, DriveTree& tree, TreeItemId logicalRoot,
                            std::vector<TreeItemId>& items);

// The rows of the information list, row i at index i; empty rows are "".
// A disk: 17 rows, a labelled row left empty when its field is empty.
std::vector<std::string> PhysicalDiskRows(const PhysicalDiskRecord& disk);
// A drive letter: 11 rows.
std::vector<std::string> LogicalDriveRows(std::uint32_t driveType, const VolumeInformation& volume);
// "Serial Number:   %X" with "-" before the row's fourth character from the end.
std::string SerialNumberRow(std::uint32_t serialNumber);

// What the select-drive dialog keeps of its drives.
struct DriveCatalog {
  DriveRoots roots;
  std::vector<PhysicalDiskRecord> disks;  // in enumeration order
  std::vector<TreeItemId> logicalItems;   // in drive letter order

  void Clear() {
    disks.clear();
    logicalItems.clear();
  }
};

// The dialog's selection: what Next works on.
struct DriveSelectionState {
  std::string selectedName;         // PHYSICALDRIVE0, or the root path C:\ (empty: none)
  std::string selectedDisplayName;  // a disk's display name; empty otherwise
  std::int32_t physical = 0;        // 1 while a physical disk is selected
  bool nextEnabled = false;
};

// The selection-changed handler without the window: updates `state` for the
// newly selected `item` and returns the rows the list must show (the list is
// emptied first in every case; no rows for a root or no item). A drive
// letter's volume is queried afresh.
std::vector<std::string> ShowDriveInformation(TreeItemId item, DriveTree& tree, DriveSystem& system,
                                              const DriveCatalog& catalog,
                                              DriveSelectionState& state);

}  // namespace blanquet
