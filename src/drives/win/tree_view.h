// DriveTree over a tree view control (any HWND of class SysTreeView32).
#pragma once

#include <windows.h>
// commctrl.h builds on windows.h.
#include <commctrl.h>

#include "drives/drive_tree.h"

namespace blanquet {

inline HTREEITEM ToHTREEITEM(TreeItemId item) { return reinterpret_cast<HTREEITEM>(item); }
inline TreeItemId FromHTREEITEM(HTREEITEM item) { return reinterpret_cast<TreeItemId>(item); }

class TreeViewDriveTree : public DriveTree {
 public:
  explicit TreeViewDriveTree(HWND tree) : tree_(tree) {}

  TreeItemId InsertItem(const std::string& text, int image, TreeItemId parent) override;
  // TVIS_BOLD in the item's state.
  void SetBold(TreeItemId item) override;
  TreeItemId ParentOf(TreeItemId item) override;
  std::string TextOf(TreeItemId item) override;

 private:
  HWND tree_;
};

}  // namespace blanquet
