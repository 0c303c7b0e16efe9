/*
 * Implements the tree view, list box and image list members that need more than one call, filling
 * the structure each control message takes and sending it through CWnd::SendMessage.
 * GdiObjectOwner lets UniqueResource delete the bitmap AddBitmap loads.
 */
#include "framework/win/toolkit.h"

#include <vector>

namespace blanquet {
namespace {
struct GdiObjectOwner {
  using Type = HGDIOBJ;
  static Type Invalid() { return nullptr; }
  static void Close(Type h) { ::DeleteObject(h); }
};
}  // namespace

HTREEITEM TreeCtrl::InsertItem(const std::string& text, int image, int selectedImage,
                               HTREEITEM parent, HTREEITEM after) const {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = after;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  // The tree view copies the text during TVM_INSERTITEMA, so the string need only live through
  // this call.
  insert.item.pszText = const_cast<char*>(text.c_str());
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  return reinterpret_cast<HTREEITEM>(
      SendMessage(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

bool TreeCtrl::SetItemBold(HTREEITEM item, bool bold) const {
  TVITEMA tv{};
  tv.mask = TVIF_STATE | TVIF_HANDLE;
  tv.hItem = item;
  // stateMask limits the change to the bold bit, so the item's other state bits stay as they are.
  tv.state = bold ? TVIS_BOLD : 0;
  tv.stateMask = TVIS_BOLD;
  return SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&tv)) != 0;
}

bool TreeCtrl::GetItemBold(HTREEITEM item) const {
  return (SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_BOLD) & TVIS_BOLD) !=
         0;
}

std::string TreeCtrl::GetItemText(HTREEITEM item) const {
  // A text longer than 259 characters comes back cut to fit this buffer. A failed TVM_GETITEMA
  // gives an empty string.
  char text[260] = {};
  TVITEMA tv{};
  tv.mask = TVIF_TEXT | TVIF_HANDLE;
  tv.hItem = item;
  tv.pszText = text;
  tv.cchTextMax = sizeof text;
  if (!SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv))) return std::string();
  return text;
}

std::string ListBoxCtrl::GetText(int index) const {
  // The length excludes the terminator, hence the extra byte below. An out-of-range index gives
  // LB_ERR and an empty string.
  const LRESULT length = SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index));
  if (length == LB_ERR) return std::string();
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

int CImageList::AddBitmap(HINSTANCE instance, int resourceId, COLORREF mask) {
  UniqueResource<GdiObjectOwner> bitmap(::LoadBitmapA(instance, MAKEINTRESOURCEA(resourceId)));
  // A bitmap that fails to load, or a list never created, gives -1, the value ImageList_AddMasked
  // itself returns on failure. The bitmap is deleted on every path when it goes out of scope.
  if (!bitmap || !list_) return -1;
  // The list keeps its own copy of the pixels.
  return ::ImageList_AddMasked(list_.Get(), static_cast<HBITMAP>(bitmap.Get()), mask);
}

}  // namespace blanquet
