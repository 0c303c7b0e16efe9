/*
 * Walks the two roots of a MemoryDriveTree, physical first. For each child it asks
 * ShowDriveInformation for its rows, so the text matches what the dialog would show for that
 * selection.
 */
#include "drives/drive_listing.h"

namespace blanquet {
namespace {

void AppendBranch(std::string& out, TreeItemId root, MemoryDriveTree& tree, DriveSystem& system,
                  const DriveCatalog& catalog, const std::map<TreeItemId, std::string>& notes) {
  out += tree.TextOf(root) + "\n";
  for (TreeItemId item : tree.ChildrenOf(root)) {
    const auto note = notes.find(item);
    out += tree.TextOf(item) + (note == notes.end() ? "" : "  " + note->second) + "\n";
    // A fresh state for each item, because ShowDriveInformation rewrites it and the listing keeps
    // no selection.
    DriveSelectionState state;
    for (const std::string& row : ShowDriveInformation(item, tree, system, catalog, state)) {
      // Empty spacer rows are dropped instead of being printed as blank lines.
      if (!row.empty()) out += "  " + row + "\n";
    }
  }
}

}  // namespace

std::string DriveListing(MemoryDriveTree& tree, DriveSystem& system, const DriveCatalog& catalog,
                         const std::map<TreeItemId, std::string>& notes) {
  std::string out;
  AppendBranch(out, catalog.roots.physical, tree, system, catalog, notes);
  AppendBranch(out, catalog.roots.logical, tree, system, catalog, notes);
  return out;
}

}  // namespace blanquet
