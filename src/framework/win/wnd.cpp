/*
 * Implements the CWnd members that do more than forward one call, the stay-active mark, gray-face
 * control colouring and run-time static creation. SubclassWindow sets previousProc_ and wide_,
 * UnsubclassWindow restores the window from them, and Default reads both so the current message
 * goes on with the character set the window was subclassed with.
 */
#include "framework/win/wnd.h"

#include <utility>
#include <vector>

#include "framework/win/current_message.h"

namespace blanquet {

namespace {
// Name of the window property that carries the stay-active mark; only whether it is present
// counts.
constexpr char kStayActiveProperty[] = "Blanquet.StayActive";
}  // namespace

HWND CWnd::Detach() { return std::exchange(hwnd_, nullptr); }

BOOL CWnd::DestroyWindow() {
  if (hwnd_ == nullptr) return FALSE;
  // The handle is cleared before the call, so the object forgets the window even if destroying it
  // fails.
  return ::DestroyWindow(std::exchange(hwnd_, nullptr));
}

bool CWnd::SubclassWindow(HWND hwnd, WNDPROC ansi, WNDPROC wide) {
  if (hwnd == nullptr || ansi == nullptr) return false;
  // The wide procedure is used only when one is given and the window itself is Unicode. Otherwise
  // the ANSI one is installed.
  const bool unicode = wide != nullptr && ::IsWindowUnicode(hwnd);
  ::SetLastError(NO_ERROR);
  const LONG_PTR previous =
      unicode ? ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(wide))
              : ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ansi));
  // SetWindowLongPtr returns 0 both on failure and when there was no previous procedure. The last
  // error, cleared just before, tells the two apart.
  if (previous == 0 && ::GetLastError() != NO_ERROR) return false;
  hwnd_ = hwnd;
  wide_ = unicode;
  previousProc_ = reinterpret_cast<WNDPROC>(previous);
  return true;
}

HWND CWnd::UnsubclassWindow() {
  // With no kept procedure nothing is put back, but the handle is still let go.
  if (hwnd_ != nullptr && previousProc_ != nullptr) {
    const auto previous = reinterpret_cast<LONG_PTR>(previousProc_);
    if (wide_) {
      ::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, previous);
    } else {
      ::SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, previous);
    }
  }
  previousProc_ = nullptr;
  wide_ = false;
  return Detach();
}

LRESULT CWnd::Default() {
  const MessageRecord& m = AfxCurrentMessage();
  // The kept procedure gets the message through CallWindowProc with the subclass's character set.
  // Without one, the matching DefWindowProc handles it.
  if (wide_) {
    return previousProc_ ? ::CallWindowProcW(previousProc_, m.hwnd, m.message, m.wParam, m.lParam)
                         : ::DefWindowProcW(m.hwnd, m.message, m.wParam, m.lParam);
  }
  return previousProc_ ? ::CallWindowProcA(previousProc_, m.hwnd, m.message, m.wParam, m.lParam)
                       : ::DefWindowProcA(m.hwnd, m.message, m.wParam, m.lParam);
}

void SetStayActive(HWND hwnd, bool stay) {
  // Any non-null value marks the window; 1 is used only because it is not null.
  if (stay) {
    ::SetPropA(hwnd, kStayActiveProperty, reinterpret_cast<HANDLE>(1));
  } else {
    ::RemovePropA(hwnd, kStayActiveProperty);
  }
}

bool StaysActive(HWND hwnd) { return ::GetPropA(hwnd, kStayActiveProperty) != nullptr; }

bool GrayCtlColor(HDC dc, HWND, UINT type, HBRUSH brush, COLORREF text) {
  // Only the DC's mode and colour change; returning the brush for the message is left to the
  // caller.
  if (brush == nullptr || type == CTLCOLOR_EDIT || type == CTLCOLOR_LISTBOX) return false;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, text);
  return true;
}

std::string CWnd::GetWindowText() const {
  const int length = ::GetWindowTextLengthA(hwnd_);
  // A length of zero, or an error, gives an empty string without a second call.
  if (length <= 0) return std::string();
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  const int copied = ::GetWindowTextA(hwnd_, text.data(), length + 1);
  // The count actually copied is used, since the text may have shrunk after its length was read.
  return std::string(text.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

bool CStatic::Create(const char* text, DWORD style, const RECT& rect, const CWnd& parent, int id) {
  // The static takes its instance from the parent window. WS_CHILD is always added, so the caller
  // must add WS_VISIBLE for it to show.
  hwnd_ = ::CreateWindowExA(
      0, "STATIC", text, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
      rect.bottom - rect.top, parent.GetSafeHwnd(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent.GetSafeHwnd(), GWLP_HINSTANCE)),
      nullptr);
  return hwnd_ != nullptr;
}

}  // namespace blanquet
