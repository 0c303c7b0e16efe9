// The point a mouse message carries in its second parameter: two signed
// 16-bit coordinates (negative on a second monitor or outside the client
// area while the mouse is captured).
#pragma once

#include <windows.h>

namespace blanquet {

inline POINT MousePoint(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace blanquet
