#include "drives/drive_listing.h"

namespace blanquet {
namespace {

void AppendBranch(std::string& out, TreeItemId root, MemoryDriveTree& tree, DriveSystem& system,
                  const DriveCatalog& catalog) {
  out += tree.TextOf(root) + "\n";
  for (TreeItemId item : tree.ChildrenOf(root)) {
    out += tree.TextOf(item) + "\n";
    DriveSelectionState state;
    for (const std::string& row : ShowDriveInformation(item, tree, system, catalog, state)) {
      if (!row.empty()) out += "  " + row + "\n";
    }
  }
}

}  // namespace

std::string DriveListing(MemoryDriveTree& tree, DriveSystem& system, const DriveCatalog& catalog) {
  std::string out;
  AppendBranch(out, catalog.roots.physical, tree, system, catalog);
  AppendBranch(out, catalog.roots.logical, tree, system, catalog);
  return out;
}

}  // namespace blanquet
