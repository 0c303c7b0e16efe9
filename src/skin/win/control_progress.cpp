// Progress bars in chunks of the skin, painted through the base's memory
// bitmap so that each position update repaints the bar once, without
// flicker.
#include "base/win/convert.h"
#include "skin/part_ids.h"
#include "skin/property_ids.h"
#include "skin/win/controls.h"
#include "skin/win/part_render.h"
#include "skin/win/skin_manager.h"

namespace blanquet {

bool SkinProgress::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_CREATE) return false;
  SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  // The bar's own frame is the skin's: no static edge around it.
  const LONG_PTR ex = ::GetWindowLongPtrA(hwnd(), GWL_EXSTYLE);
  if (ex & WS_EX_STATICEDGE) {
    ::SetWindowLongPtrA(hwnd(), GWL_EXSTYLE, ex & ~WS_EX_STATICEDGE);
    ::SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return true;
}

void SkinProgress::Paint(HDC dc, const RECT& client) {
  using namespace progress_part;
  FillSolidRect(dc, client, SkinColour(COLOR_BTNFACE));
  const bool vertical = (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & PBS_VERTICAL) != 0;
  SkinClass& cls = GetSkinClass();
  DrawPartBackground(cls, dc, vertical ? kBarVert : kBar, kAnyState, client);
  PBRANGE range{};
  ::SendMessageA(hwnd(), PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  const int pos = static_cast<int>(::SendMessageA(hwnd(), PBM_GETPOS, 0, 0));
  const ProgressLayout layout =
      LayoutProgress(FromRECT(client), vertical, range.iLow, range.iHigh, pos,
                     cls.GetInt(0, kAnyState, kTmtProgressChunkSize, -1),
                     cls.GetInt(0, kAnyState, kTmtProgressSpaceSize, -1));
  for (const Rect& chunk : layout.chunks) {
    DrawPartBackground(cls, dc, vertical ? kChunkVert : kChunk, kAnyState, ToRECT(chunk));
  }
}

}  // namespace blanquet
