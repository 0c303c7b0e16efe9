// The base of the controls the skin paints whole: painting through a memory
// bitmap, no erasing, the pointer's hot and pressed parts, and the order in
// which a message reaches the control, the base and the frame.
#include "skin/win/controls.h"
#include "skin/win/mouse_point.h"
#include "skin/win/paint_buffer.h"
#include "skin/win/skin_manager.h"

namespace blanquet {

bool SkinBufferedControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  // The frame's own timers (hover, size refresh) are never the control's.
  if (message == WM_TIMER && SkinFrameWindow::OnMessage(message, wParam, lParam, result)) {
    return true;
  }
  if (OnControlMessage(message, wParam, lParam, result)) return true;
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      *result = PaintMessage(hwnd(), message, wParam, [this](HDC dc) { PaintBuffered(dc); });
      return true;
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      if (pointer_ != Pointer::kHotAndPressed) break;
      *result = Default();
      FollowPointer(message, lParam);
      return true;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      if (pointer_ == Pointer::kNone) break;
      *result = Default();
      FollowPointer(message, lParam);
      return true;
    default:
      break;
  }
  return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
}

int SkinBufferedControl::PartAt(POINT) const { return kNoPart; }

bool SkinBufferedControl::OnControlMessage(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

void SkinBufferedControl::OnPointerMoved(UINT) {}

HGDIOBJ SkinBufferedControl::Font() const {
  return reinterpret_cast<HGDIOBJ>(::SendMessageA(hwnd(), WM_GETFONT, 0, 0));
}

void SkinBufferedControl::PaintBuffered(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  PaintBuffer buffer(dc, client);
  Paint(buffer.Get(), client);
  buffer.Finish();
}

void SkinBufferedControl::FollowPointer(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      Update(pressed_, PressedPartAt(MousePoint(lParam)));
      break;
    case WM_LBUTTONUP:
      Update(pressed_, kNoPart);
      break;
    case WM_MOUSEMOVE: {
      const int now = PartAt(MousePoint(lParam));
      if (hot_ == kNoPart && now != kNoPart) RequestMouseLeave(hwnd());
      Update(hot_, now);
      break;
    }
    case WM_MOUSELEAVE:
      Update(hot_, kNoPart);
      break;
    default:
      break;
  }
  OnPointerMoved(message);
}

void SkinBufferedControl::Update(int& value, int now) const {
  if (value == now) return;
  value = now;
  Invalidate();
}

}  // namespace blanquet
