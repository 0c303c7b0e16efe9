/*
 * Inserts the two bold roots through any DriveTree, and implements the in-memory tree as a vector
 * in which handle n is element n-1. Handle 0 is never given out, so it stays free to mean
 * kNoTreeItem. No code here removes items, so a handle, once given, keeps naming the same item.
 */
#include "drives/drive_tree.h"

namespace blanquet {

DriveRoots InsertDriveRoots(DriveTree& tree) {
  DriveRoots roots;
  roots.physical = tree.InsertItem("Physical Drives", kImageComputer, kNoTreeItem);
  roots.logical = tree.InsertItem("Logical Drives", kImageComputer, kNoTreeItem);
  tree.SetBold(roots.physical);
  tree.SetBold(roots.logical);
  return roots;
}

TreeItemId MemoryDriveTree::InsertItem(const std::string& text, int image, TreeItemId parent) {
  // A parent this tree never gave refuses the insert; kNoTreeItem as the parent means the top
  // level.
  if (parent != kNoTreeItem && !Find(parent)) return kNoTreeItem;
  items_.push_back(Item{text, image, parent, false});
  // The new size is the handle, so the first item gets 1.
  return items_.size();
}

void MemoryDriveTree::SetBold(TreeItemId item) {
  // Handles this tree never gave are ignored.
  if (item != kNoTreeItem && item <= items_.size()) items_[item - 1].bold = true;
}

TreeItemId MemoryDriveTree::ParentOf(TreeItemId item) {
  const Item* found = Find(item);
  return found ? found->parent : kNoTreeItem;
}

std::string MemoryDriveTree::TextOf(TreeItemId item) {
  const Item* found = Find(item);
  return found ? found->text : std::string();
}

const MemoryDriveTree::Item* MemoryDriveTree::Find(TreeItemId item) const {
  if (item == kNoTreeItem || item > items_.size()) return nullptr;
  return &items_[item - 1];
}

std::vector<TreeItemId> MemoryDriveTree::ChildrenOf(TreeItemId parent) const {
  std::vector<TreeItemId> children;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // A linear scan over every item; passing kNoTreeItem lists the top-level items.
    if (items_[i].parent == parent) children.push_back(i + 1);
  }
  return children;
}

}  // namespace blanquet
