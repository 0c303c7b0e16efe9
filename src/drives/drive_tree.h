// The drive tree as the drive code sees it: items with a text, an image and
// a parent. The select-drive dialog puts a tree view behind it; the console
// listing and the tests keep the items in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace blanquet {

// A tree item handle (an HTREEITEM on Windows). 0 is no item; as a parent it
// means the top level.
using TreeItemId = std::uintptr_t;
constexpr TreeItemId kNoTreeItem = 0;

// Indexes into the drive tree's image list, in the order the dialog adds
// the bitmaps.
enum DriveImage : int {
  kImageFixedDrive = 0,
  kImageFloppyDrive = 1,
  kImageOpticalDrive = 2,
  kImageComputer = 3,
  kImageDisk = 4,
  kImageOpticalDriveSpare = 5,  // added to the list, shown by no item
  kImageRemovableDevice = 6,
};

class DriveTree {
 public:
  virtual ~DriveTree() = default;

  // Inserts an item after the last child of `parent` (kNoTreeItem: at the
  // top level), with `image` for both the normal and the selected state.
  // Returns its handle, kNoTreeItem when the tree refused it.
  virtual TreeItemId InsertItem(const std::string& text, int image, TreeItemId parent) = 0;
  virtual void SetBold(TreeItemId item) = 0;
  // The item's parent; kNoTreeItem for a top-level item and for no item.
  virtual TreeItemId ParentOf(TreeItemId item) = 0;
  // The item's text; empty for no item.
  virtual std::string TextOf(TreeItemId item) = 0;
};

// The two top-level items every drive lives under.
struct DriveRoots {
  TreeItemId physical = kNoTreeItem;  // "Physical Drives"
  TreeItemId logical = kNoTreeItem;   // "Logical Drives"
};

// Inserts "Physical Drives" and then "Logical Drives" at the top level, both
// with the computer image, and makes both bold.
DriveRoots InsertDriveRoots(DriveTree& tree);

// A drive tree held in memory: the console listing walks it, tests look at
// what was inserted. Handles are 1, 2, 3, ... in insertion order.
class MemoryDriveTree : public DriveTree {
 public:
  struct Item {
    std::string text;
    int image = 0;
    TreeItemId parent = kNoTreeItem;
    bool bold = false;
  };

  TreeItemId InsertItem(const std::string& text, int image, TreeItemId parent) override;
  void SetBold(TreeItemId item) override;
  TreeItemId ParentOf(TreeItemId item) override;
  std::string TextOf(TreeItemId item) override;

  // The item behind a handle; nullptr for a handle this tree never gave.
  const Item* Find(TreeItemId item) const;
  // The children of `parent` in insertion order.
  std::vector<TreeItemId> ChildrenOf(TreeItemId parent) const;
  std::size_t Size() const { return items_.size(); }

 private:
  std::vector<Item> items_;
};

}  // namespace blanquet
