// The drive tree as text, as the console tool prints it: each root, then
// each drive under it with its non-empty information rows indented.
#pragma once

#include <map>
#include <string>

#include "drives/drive_info.h"
#include "drives/drive_tree.h"

namespace blanquet {

// "Physical Drives", each disk's display name and rows, then "Logical
// Drives", each root path and rows; the rows come from ShowDriveInformation,
// so a drive letter's volume is queried as the dialog would query it.
// `notes` go after an item's text, two blanks apart (the Linux tool marks
// the disks it refuses).
std::string DriveListing(MemoryDriveTree& tree, DriveSystem& system, const DriveCatalog& catalog,
                         const std::map<TreeItemId, std::string>& notes = {});

}  // namespace blanquet
