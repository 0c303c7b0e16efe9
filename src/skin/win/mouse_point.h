// The point a mouse message carries in its second parameter: two signed
// 16-bit coordinates (negative on a second monitor or outside the client
// area while the mouse is captured); and the request for the message that
// says the mouse has left a window.
#pragma once

#include <windows.h>

namespace blanquet {

inline POINT MousePoint(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Asks for WM_MOUSELEAVE (WM_NCMOUSELEAVE with TME_NONCLIENT) when the mouse
// leaves `hwnd`.
inline void RequestMouseLeave(HWND hwnd, DWORD flags = TME_LEAVE) {
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), flags, hwnd, 0};
  ::TrackMouseEvent(&track);
}

}  // namespace blanquet
