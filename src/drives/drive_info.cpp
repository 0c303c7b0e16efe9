/*
 * Turns GetDriveTypeA answers into row texts and tree images through one table, lists the drive
 * letters into the tree, and builds the rows of the information list. ShowDriveInformation first
 * clears the selection, then looks at the item's parent. Under the physical root it finds the disk
 * record whose tree item matches and hands it to PhysicalDiskRows. Under the logical root it
 * checks the item against catalog.logicalItems, queries the drive through DriveSystem and hands
 * the result to LogicalDriveRows. The catalog's roots and items must come from the same tree that
 * gave the item handles.
 */
#include "drives/drive_info.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace blanquet {
namespace {

// FindDriveType scans these rows one by one, so a value with no row, such as kDriveRamdisk, gets
// nullptr and the callers' fallbacks.
struct DriveTypeRow {
  std::uint32_t type;
  const char* text;  // after "Drive Type:   "
  int image;
};

// GetDriveTypeA's answers; any other value shows no text and the disk image.
constexpr DriveTypeRow kDriveTypes[] = {
    {kDriveUnknown, "Unknown Drive", kImageDisk},
    {kDriveNoRootDir, "", kImageDisk},
    {kDriveRemovable, "Removable Drive", kImageRemovableDevice},  // A: is the floppy
    {kDriveFixed, "Non Removable Drive", kImageFixedDrive},
    {kDriveRemote, "Network Drive", kImageDisk},
    {kDriveCdrom, "Optical Drive", kImageOpticalDrive},
};

const DriveTypeRow* FindDriveType(std::uint32_t type) {
  for (const DriveTypeRow& row : kDriveTypes) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

struct DiskRow {
  int index;
  const char* label;  // with its inner spacing
  // A pointer to one of the record's string members, read as disk.*field, so one loop fills every
  // labelled row.
  std::string PhysicalDiskRecord::*field;
};

// A disk's labelled rows; the odd indexes between them are empty.
const DiskRow kDiskRows[] = {
    {2, "Drive:    ", &PhysicalDiskRecord::deviceName},
    {4, "Firmware:    ", &PhysicalDiskRecord::firmware},
    {6, "Interface Type:   ", &PhysicalDiskRecord::interfaceType},
    {8, "Total Sectors:   ", &PhysicalDiskRecord::totalSectors},
    {10, "Total Cylinders:    ", &PhysicalDiskRecord::totalCylinders},
    {12, "Total Heads:   ", &PhysicalDiskRecord::totalHeads},
    {14, "Device Size:    ", &PhysicalDiskRecord::size},
    {16, "Serial Number:   ", &PhysicalDiskRecord::serialNumber},
};
// Indexes run from 0 to 16: the title is at 0 and the last labelled row is at 16, one below this
// count.
constexpr int kDiskRowCount = 17;
// Rows 0 to 10; LogicalDriveRows fills the even ones and leaves the odd ones "".
constexpr int kLogicalRowCount = 11;

std::string Decimal(std::uint64_t value) {
  // Room for the 20 digits of the largest uint64_t plus the terminator.
  char digits[24];
  std::snprintf(digits, sizeof digits, "%" PRIu64, value);
  return digits;
}

}  // namespace

const char* DriveTypeText(std::uint32_t driveType) {
  const DriveTypeRow* row = FindDriveType(driveType);
  return row ? row->text : "";
}

int DriveTypeImage(std::uint32_t driveType, char letter) {
  // This is checked before the table, which would otherwise give a removable drive the
  // removable-device image.
  if (driveType == kDriveRemovable && letter == 'A') return kImageFloppyDrive;
  const DriveTypeRow* row = FindDriveType(driveType);
  return row ? row->image : kImageDisk;
}

std::string RootPathOf(char letter) { return std::string{letter, ':', '\\'}; }

void EnumerateLogicalDrives(DriveSystem& system, DriveTree& tree, TreeItemId logicalRoot,
                            std::vector<TreeItemId>& items) {
  const std::uint32_t mask = system.LogicalDriveMask();
  // The loop stops after the highest set bit: with a mask of 0b101 (A and C) it visits bits 0 to
  // 2, then ends because mask >> 3 is 0. Bits above Z are never read.
  for (int bit = 0; bit < 26 && (mask >> bit) != 0; ++bit) {
    if ((mask >> bit & 1) == 0) continue;
    const char letter = static_cast<char>('A' + bit);
    const std::string root = RootPathOf(letter);
    const int image = DriveTypeImage(system.DriveType(root), letter);
    // A refused insert still appends its kNoTreeItem to items.
    items.push_back(tree.InsertItem(root, image, logicalRoot));
  }
}

std::vector<std::string> PhysicalDiskRows(const PhysicalDiskRecord& disk) {
  std::vector<std::string> rows(kDiskRowCount);
  rows[0] = "Drive Information";
  for (const DiskRow& row : kDiskRows) {
    const std::string& field = disk.*row.field;
    // An empty field leaves the row "" instead of a bare label.
    if (!field.empty()) rows[row.index] = row.label + field;
  }
  return rows;
}

std::string SerialNumberRow(std::uint32_t serialNumber) {
  char text[40];
  // For serial 0x1A2B3C4D this gives "Serial Number:   1A2B3C4D", and the insert below turns it
  // into "1A2B-3C4D".
  std::snprintf(text, sizeof text, "Serial Number:   %X", static_cast<unsigned>(serialNumber));
  std::string row = text;
  // The row is always longer than four characters, so this never underflows.
  row.insert(row.size() - 4, 1, '-');
  return row;
}

std::vector<std::string> LogicalDriveRows(std::uint32_t driveType,
                                          const VolumeInformation& volume) {
  std::vector<std::string> rows(kLogicalRowCount);
  rows[0] = std::string("Drive Type:   ") + DriveTypeText(driveType);
  rows[2] = "Volume Name:   " + (volume.label.empty() ? std::string("None") : volume.label);
  rows[4] = SerialNumberRow(volume.serialNumber);
  rows[6] = "File System:   " + volume.fileSystem;
  rows[8] = "Total Space:   " + Decimal(volume.totalBytes);
  rows[10] = "Free Space:   " + Decimal(volume.freeBytes);
  return rows;
}

std::vector<std::string> ShowDriveInformation(TreeItemId item, DriveTree& tree, DriveSystem& system,
                                              const DriveCatalog& catalog,
                                              DriveSelectionState& state) {
  // With no item, ParentOf is skipped; both paths end in kNoTreeItem and the early return.
  const TreeItemId parent = item == kNoTreeItem ? kNoTreeItem : tree.ParentOf(item);
  // These are cleared before any branch, so every early return below leaves Next disabled.
  state.selectedName.clear();
  state.selectedDisplayName.clear();
  state.nextEnabled = false;
  // A root, or no item at all, has no parent: nothing is selected.
  if (parent == kNoTreeItem) return {};

  if (parent == catalog.roots.physical) {
    // Disks are matched by the tree item stored in each record, not by their position in the
    // vector.
    const auto disk =
        std::find_if(catalog.disks.begin(), catalog.disks.end(),
                     [item](const PhysicalDiskRecord& d) { return d.treeItem == item; });
    if (disk == catalog.disks.end()) return {};
    state.physical = 1;
    state.selectedName = disk->deviceName;
    state.selectedDisplayName = disk->displayName;
    state.nextEnabled = true;
    return PhysicalDiskRows(*disk);
  }
  if (parent == catalog.roots.logical) {
    state.physical = 0;
    // The item's text is its root path, such as C:\, which is the form DriveType and QueryVolume
    // take.
    state.selectedName = tree.TextOf(item);
    const auto& items = catalog.logicalItems;
    if (std::find(items.begin(), items.end(), item) == items.end()) return {};
    const std::uint32_t type = system.DriveType(state.selectedName);
    const VolumeInformation volume = system.QueryVolume(state.selectedName);
    state.nextEnabled = true;
    return LogicalDriveRows(type, volume);
  }
  // A child of any other top-level item shows nothing.
  return {};
}

}  // namespace blanquet
