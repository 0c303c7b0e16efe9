// Controls that scroll their content (edit, list box, tree view, list
// view): the frame object draws their border and window scroll bars, and
// after anything that may scroll them the bars are painted again.
#include "skin/win/controls.h"
#include "skin/win/skin_manager.h"

namespace blanquet {

bool SkinScrollingControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_MOUSEWHEEL:
    case WM_WINDOWPOSCHANGED:
    case WM_ERASEBKGND:
      *result = Default();
      RedrawScrollBars();
      return true;
    case WM_CREATE:
      SkinFrameWindow::OnMessage(message, wParam, lParam, result);
      if (*result != -1) TakeSkinBackground();
      return true;
    default:
      return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
}

bool SkinEdit::ClientEdgeOnFace() const {
  return !::IsWindowEnabled(hwnd()) || (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & ES_READONLY);
}

void SkinTreeView::TakeSkinBackground() {
  ::SendMessageA(hwnd(), TVM_SETBKCOLOR, 0, static_cast<LPARAM>(SkinColour(COLOR_WINDOW)));
}

void SkinListView::TakeSkinBackground() {
  const auto colour = static_cast<LPARAM>(SkinColour(COLOR_WINDOW));
  ::SendMessageA(hwnd(), LVM_SETBKCOLOR, 0, colour);
  ::SendMessageA(hwnd(), LVM_SETTEXTBKCOLOR, 0, colour);
}

}  // namespace blanquet
