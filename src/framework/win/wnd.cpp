#include "framework/win/wnd.h"

#include "framework/win/current_message.h"

#include <utility>
#include <vector>

namespace blanquet {

namespace {
constexpr char kStayActiveProperty[] = "Blanquet.StayActive";
}  // namespace

HWND CWnd::Detach() { return std::exchange(hwnd_, nullptr); }

bool CWnd::SubclassWindow(HWND hwnd, WNDPROC proc) {
  if (hwnd == nullptr || proc == nullptr) return false;
  ::SetLastError(NO_ERROR);
  const LONG_PTR previous =
      ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
  if (previous == 0 && ::GetLastError() != NO_ERROR) return false;
  hwnd_ = hwnd;
  previousProc_ = reinterpret_cast<WNDPROC>(previous);
  return true;
}

HWND CWnd::UnsubclassWindow() {
  if (hwnd_ != nullptr && previousProc_ != nullptr) {
    ::SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc_));
  }
  previousProc_ = nullptr;
  return Detach();
}

LRESULT CWnd::Default() {
  const MessageRecord& m = AfxCurrentMessage();
  if (previousProc_ != nullptr) {
    return ::CallWindowProcA(previousProc_, m.hwnd, m.message, m.wParam, m.lParam);
  }
  return ::DefWindowProcA(m.hwnd, m.message, m.wParam, m.lParam);
}

void SetStayActive(HWND hwnd, bool stay) {
  if (stay) {
    ::SetPropA(hwnd, kStayActiveProperty, reinterpret_cast<HANDLE>(1));
  } else {
    ::RemovePropA(hwnd, kStayActiveProperty);
  }
}

bool StaysActive(HWND hwnd) { return ::GetPropA(hwnd, kStayActiveProperty) != nullptr; }

bool GrayCtlColor(HDC dc, HWND, UINT type, HBRUSH brush, COLORREF text) {
  if (brush == nullptr || type == CTLCOLOR_EDIT || type == CTLCOLOR_LISTBOX) return false;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, text);
  return true;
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
