// The toolkit classes the select-drive dialog is built on: a tree view that
// can make an item bold, a list box that takes a horizontal scroll extent,
// and an owned image list.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <string>

#include "base/win/unique_handle.h"
#include "framework/win/dialog.h"
#include "framework/win/wnd.h"

namespace blanquet {

// Every member sends its message to hwnd_, which must be a tree view control.
class TreeCtrl : public CWnd {
 public:
  using CWnd::CWnd;
  // Returns the new item's handle, or null when the control refuses it. By default the item goes
  // last among the root items.
  HTREEITEM InsertItem(const std::string& text, int image, int selectedImage,
                       HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST) const;
  // The toolkit's bold-item operation.
  bool SetItemBold(HTREEITEM item, bool bold = true) const;
  // Asks for the bold bit only and tests it in the returned state.
  bool GetItemBold(HTREEITEM item) const;
  std::string GetItemText(HTREEITEM item) const;
  // Each navigation call returns null when there is no such item, such as a root item's parent or
  // a leaf's child.
  HTREEITEM GetParentItem(HTREEITEM item) const { return Next(item, TVGN_PARENT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return Next(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return Next(item, TVGN_NEXT); }
  // With a null item, Next asks for a tree-wide item: the first root item, or the selected one.
  HTREEITEM GetRootItem() const { return Next(nullptr, TVGN_ROOT); }
  HTREEITEM GetSelectedItem() const { return Next(nullptr, TVGN_CARET); }
  // code may also be TVE_COLLAPSE or TVE_TOGGLE; the result is false when the control reports
  // failure.
  bool Expand(HTREEITEM item, UINT code = TVE_EXPAND) const {
    return SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)) != 0;
  }
  bool SelectItem(HTREEITEM item) const {
    return SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != 0;
  }
  bool DeleteAllItems() const {
    // Deleting TVI_ROOT removes every item of the tree at once.
    return SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)) != 0;
  }
  int GetItemHeight() const { return static_cast<int>(SendMessage(TVM_GETITEMHEIGHT)); }
  // Returns the height the items had before.
  int SetItemHeight(int height) const {
    return static_cast<int>(SendMessage(TVM_SETITEMHEIGHT, static_cast<WPARAM>(height)));
  }
  // Returns the list set before. The tree does not take over the list, so the CImageList owning it
  // must stay alive while the tree uses it.
  HIMAGELIST SetImageList(HIMAGELIST list, int which = TVSIL_NORMAL) const {
    return reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(list)));
  }
  UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }

 private:
  // Every parent, child, sibling, root and selection lookup goes through this one TVM_GETNEXTITEM
  // call; code picks the relation.
  HTREEITEM Next(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(
        SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
  }
};

// Indices are zero-based and go to the window in hwnd_, which must be a list box.
class ListBoxCtrl : public CWnd {
 public:
  using CWnd::CWnd;
  // An index of -1 appends. Unlike LB_ADDSTRING, this never sorts. Returns the index the string
  // got, or LB_ERR or LB_ERRSPACE on failure.
  int InsertString(int index, const std::string& text) const {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(text.c_str())));
  }
  // Returns the number of strings left, or LB_ERR for an index out of range.
  int DeleteString(int index) const {
    return static_cast<int>(SendMessage(LB_DELETESTRING, static_cast<WPARAM>(index)));
  }
  int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
  std::string GetText(int index) const;
  void ResetContent() const { SendMessage(LB_RESETCONTENT); }
  // extent is in pixels; the box scrolls sideways only when it is wider than the box and the box
  // has WS_HSCROLL.
  void SetHorizontalExtent(int extent) const {
    SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent));
  }
  int GetHorizontalExtent() const { return static_cast<int>(SendMessage(LB_GETHORIZONTALEXTENT)); }
};

// Owns an HIMAGELIST through UniqueResource, which closes it with ImageList_Destroy.
class CImageList {
 public:
  // cx and cy are each image's size; initial is how many images the list holds at first, and grow
  // how many it grows by. False when the list could not be made.
  bool Create(int cx, int cy, UINT flags, int initial, int grow) {
    list_.Reset(::ImageList_Create(cx, cy, flags, initial, grow));
    return list_.Valid();
  }
  // Adds a bitmap resource; pixels of `mask` colour become transparent.
  int AddBitmap(HINSTANCE instance, int resourceId, COLORREF mask);
  HIMAGELIST GetSafeHandle() const { return list_.Get(); }
  // Zero when Create was never called or failed, rather than asking a null list.
  int GetImageCount() const { return list_ ? ::ImageList_GetImageCount(list_.Get()) : 0; }

 private:
  // Tells UniqueResource which value means no list and how to close one.
  struct Traits {
    using Type = HIMAGELIST;
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { ::ImageList_Destroy(h); }
  };
  UniqueResource<Traits> list_;
};

}  // namespace blanquet
