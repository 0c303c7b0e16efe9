#include "drives/win/tree_view.h"

namespace blanquet {

TreeItemId TreeViewDriveTree::InsertItem(const std::string& text, int image, TreeItemId parent) {
  TVINSERTSTRUCTA insert = {};
  insert.hParent = parent == kNoTreeItem ? TVI_ROOT : ToHTREEITEM(parent);
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<char*>(text.c_str());
  insert.item.iImage = image;
  insert.item.iSelectedImage = image;
  return static_cast<TreeItemId>(
      SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void TreeViewDriveTree::SetBold(TreeItemId item) {
  if (item == kNoTreeItem) return;
  TVITEMA state = {};
  state.mask = TVIF_HANDLE | TVIF_STATE;
  state.hItem = ToHTREEITEM(item);
  state.state = TVIS_BOLD;
  state.stateMask = TVIS_BOLD;
  SendMessageA(tree_, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&state));
}

TreeItemId TreeViewDriveTree::ParentOf(TreeItemId item) {
  if (item == kNoTreeItem) return kNoTreeItem;
  return static_cast<TreeItemId>(
      SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_PARENT, static_cast<LPARAM>(item)));
}

std::string TreeViewDriveTree::TextOf(TreeItemId item) {
  if (item == kNoTreeItem) return std::string();
  char text[MAX_PATH] = {};
  TVITEMA query = {};
  query.mask = TVIF_HANDLE | TVIF_TEXT;
  query.hItem = ToHTREEITEM(item);
  query.pszText = text;
  query.cchTextMax = MAX_PATH;
  if (!SendMessageA(tree_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query))) return std::string();
  text[MAX_PATH - 1] = '\0';
  return text;
}

}  // namespace blanquet
