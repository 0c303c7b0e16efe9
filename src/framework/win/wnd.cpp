#include "framework/win/wnd.h"

#include <utility>
#include <vector>

namespace blanquet {

HWND CWnd::Detach() { return std::exchange(hwnd_, nullptr); }

BOOL CWnd::DestroyWindow() {
  if (hwnd_ == nullptr) return FALSE;
  return ::DestroyWindow(std::exchange(hwnd_, nullptr));
}

std::string CWnd::GetWindowText() const {
  const int length = ::GetWindowTextLengthA(hwnd_);
  if (length <= 0) return std::string();
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  const int copied = ::GetWindowTextA(hwnd_, text.data(), length + 1);
  return std::string(text.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

bool CStatic::Create(const char* text, DWORD style, const RECT& rect, const CWnd& parent, int id) {
  hwnd_ = ::CreateWindowExA(
      0, "STATIC", text, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
      rect.bottom - rect.top, parent.GetSafeHwnd(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent.GetSafeHwnd(), GWLP_HINSTANCE)),
      nullptr);
  return hwnd_ != nullptr;
}

}  // namespace blanquet
