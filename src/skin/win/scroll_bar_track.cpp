/*
 * Runs the modal mouse loop of a pressed scroll bar and turns its state into what gets drawn.
 * TrackScrollBar resets the caller's ScrollBarTracking and captures the mouse. It then either
 * starts a thumb drag, or sends the first request and arms the repeat timer. It pumps messages
 * until the button goes up or the capture moves elsewhere, and ends with SB_THUMBPOSITION after a
 * drag and SB_ENDSCROLL in every case. LookOf and TrackedLayout read the same record, so each
 * repaint call draws the held element and the dragged thumb.
 */
#include "skin/win/scroll_bar_track.h"

#include "skin/win/mouse_point.h"

namespace blanquet {
namespace {

// A held arrow or track half repeats after a pause, then steadily.
constexpr UINT_PTR kRepeatTimer = 2767;
// The first WM_TIMER comes kFirstDelay ms after the press; each tick re-arms the same timer id
// with kRepeatDelay, so requests go out at 0, 400, 450, 500 ms and so on.
constexpr UINT kFirstDelay = 400;
constexpr UINT kRepeatDelay = 50;

// The position travels in the high word of wParam, cut to 16 bits, so a position of 70000 arrives
// as 4464.
void Send(const ScrollTrackTarget& target, int request, int position) {
  ::SendMessageA(target.notify, target.vertical ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(request, static_cast<WORD>(position)),
                 reinterpret_cast<LPARAM>(target.control));
}

}  // namespace

ScrollBarLook LookOf(const ScrollBarTracking& tracking, bool disabled) {
  ScrollBarLook look;
  look.disabled = disabled;
  // While anything is held, no element shows as hot, even the one under the pointer.
  if (tracking.Tracking()) {
    if (tracking.pressed_shown || tracking.dragging) look.tracked = tracking.pressed;
  } else {
    look.hot = tracking.hot;
  }
  return look;
}

ScrollBarLayout TrackedLayout(const ScrollBarLayout& layout, const ScrollBarTracking& tracking) {
  // Draws the thumb where the pointer put it rather than where the scroll values place it.
  return tracking.dragging ? MoveThumb(layout, tracking.thumb_start) : layout;
}

void TrackScrollBar(const ScrollTrackTarget& target, ScrollElement pressed, Point start,
                    ScrollBarTracking& tracking) {
  if (pressed == ScrollElement::kNone) return;
  ScrollBarLayout layout = target.layout();
  const ScrollValues values = target.values();
  // The record is cleared first so nothing from an earlier press, such as a hot element or a drag,
  // survives into this one.
  tracking = ScrollBarTracking{};
  tracking.pressed = pressed;
  tracking.pressed_shown = true;
  ::SetCapture(target.capture);
  int grab = 0;  // where on the thumb it was taken
  if (pressed == ScrollElement::kThumb) {
    tracking.dragging = true;
    tracking.thumb_start = layout.ThumbStart();
    tracking.position = values.pos;
    // Worked example: thumb starting at 40, pressed at 55, gives grab 15; a later pointer at 80
    // asks for a thumb start of 65.
    grab = layout.Along(start) - layout.ThumbStart();
  } else {
    Send(target, ScrollRequestOf(pressed), 0);
    ::SetTimer(target.capture, kRepeatTimer, kFirstDelay, nullptr);
  }
  target.repaint();

  Point last = start;
  MSG msg;
  // Also ends when another window takes the capture, not only on button-up.
  while (::GetCapture() == target.capture) {
    if (!::GetMessageA(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop outside
      break;
    }
    if (msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_MOUSEMOVE) {
      last = target.to_bar(MousePoint(msg.lParam));
      layout = target.layout();
      if (tracking.dragging) {
        const int thumb_start = layout.Along(last) - grab;
        const ScrollBarLayout moved = MoveThumb(layout, thumb_start);
        tracking.thumb_start = moved.ThumbStart();
        const int position = ScrollPositionAt(layout, target.values(), tracking.thumb_start);
        // SB_THUMBTRACK goes out only when the position changes, not on every mouse move.
        if (position != tracking.position) {
          tracking.position = position;
          Send(target, SB_THUMBTRACK, position);
        }
      } else {
        tracking.pressed_shown = HitTestScrollBar(layout, last) == pressed;
      }
      target.repaint();
      continue;
    }
    if (msg.message == WM_TIMER && msg.hwnd == target.capture && msg.wParam == kRepeatTimer) {
      ::SetTimer(target.capture, kRepeatTimer, kRepeatDelay, nullptr);
      // A track half stops repeating once the thumb has passed the pointer.
      layout = target.layout();
      if (HitTestScrollBar(layout, last) == pressed) Send(target, ScrollRequestOf(pressed), 0);
      continue;
    }
    // Other mouse messages are swallowed so that nothing else reacts to the mouse during the loop.
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  ::KillTimer(target.capture, kRepeatTimer);
  if (::GetCapture() == target.capture) ::ReleaseCapture();
  // GetScrollInfo still reports the dragged position while the window
  // takes SB_THUMBPOSITION.
  if (tracking.dragging) Send(target, SB_THUMBPOSITION, tracking.position);
  // Cleared before SB_ENDSCROLL and the last repaint, so the bar is drawn with nothing held or
  // dragged.
  tracking = ScrollBarTracking{};
  Send(target, SB_ENDSCROLL, 0);
  target.repaint();
}

}  // namespace blanquet
