// Progress bars in chunks of the skin, painted through a memory bitmap so
// that each position update repaints the bar once, without flicker.
#include "base/win/convert.h"
#include "skin/property_ids.h"
#include "skin/win/controls.h"
#include "skin/win/paint_buffer.h"
#include "skin/win/part_render.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

// Parts of class "PROGRESS".
constexpr int kBar = 1;
constexpr int kBarVert = 2;
constexpr int kChunk = 3;
constexpr int kChunkVert = 4;

}  // namespace

bool SkinProgress::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  switch (message) {
    case WM_CREATE: {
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
    case WM_PAINT:
    case WM_PRINTCLIENT:
      *result = PaintMessage(hwnd(), message, wParam, [this](HDC dc) { Paint(dc); });
      return true;
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    default:
      return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
}

void SkinProgress::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  PaintBuffer buffer(dc, client);
  HDC b = buffer.Get();
  FillSolidRect(b, client, SkinColour(COLOR_BTNFACE));
  const bool vertical = (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & PBS_VERTICAL) != 0;
  SkinClass& cls = GetSkinClass();
  DrawPartBackground(cls, b, vertical ? kBarVert : kBar, 0, client);
  PBRANGE range{};
  ::SendMessageA(hwnd(), PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  const int pos = static_cast<int>(::SendMessageA(hwnd(), PBM_GETPOS, 0, 0));
  const ProgressLayout layout = LayoutProgress(FromRECT(client), vertical, range.iLow, range.iHigh,
                                               pos, cls.GetInt(0, 0, kTmtProgressChunkSize, -1),
                                               cls.GetInt(0, 0, kTmtProgressSpaceSize, -1));
  for (const Rect& chunk : layout.chunks) {
    DrawPartBackground(cls, b, vertical ? kChunkVert : kChunk, 0, ToRECT(chunk));
  }
  buffer.Finish();
}

}  // namespace blanquet
