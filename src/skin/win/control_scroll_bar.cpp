// Scroll bar controls, painted and tracked as the window scroll bars are.
// Requests that would make the system draw the bar itself are handed on
// without redrawing, and the object repaints.
#include "base/win/convert.h"
#include "framework/win/current_message.h"
#include "skin/win/controls.h"
#include "skin/win/mouse_point.h"
#include "skin/win/scroll_bar_paint.h"
#include "skin/win/skin_manager.h"

namespace blanquet {

bool SkinScrollBar::Vertical() const {
  return (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & SBS_VERT) != 0;
}

ScrollValues SkinScrollBar::Values() const {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // A failed query gives default values.
  if (!::GetScrollInfo(hwnd(), SB_CTL, &info)) return ScrollValues{};
  return ScrollValues{info.nMin, info.nMax, info.nPage, info.nPos};
}

bool SkinScrollBar::Disabled() const {
  if (!::IsWindowEnabled(hwnd())) return true;
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  // The first state entry covers the bar as a whole, so the bar counts as disabled when the window
  // is, or when the bar is unavailable.
  return ::GetScrollBarInfo(hwnd(), OBJID_CLIENT, &info) &&
         (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
}

ScrollBarLayout SkinScrollBar::Layout() const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  const bool vertical = Vertical();
  const int arrow = vertical ? metrics().cy_vscroll : metrics().cx_hscroll;
  return LayoutScrollBar(Rect{client.left, client.top, client.right, client.bottom}, vertical,
                         Values(), !Disabled(), arrow, kMinThumb);
}

void SkinScrollBar::Paint(HDC dc) {
  // Both the layout and the look take `tracking_`, so a hot or held element shows in the painting.
  PaintScrollBar(*manager(), dc, TrackedLayout(Layout(), tracking_), LookOf(tracking_, Disabled()));
}

void SkinScrollBar::Repaint() {
  // A failed GetDC skips the repaint.
  if (HDC dc = ::GetDC(hwnd())) {
    Paint(dc);
    ::ReleaseDC(hwnd(), dc);
  }
}

bool SkinScrollBar::TrackedScrollPos(int bar, int* position) const {
  // Only the control's own bar, and only during a drag, reports the tracked position; otherwise
  // false.
  if (bar != SB_CTL || !tracking_.dragging) return false;
  *position = tracking_.position;
  return true;
}

bool SkinScrollBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd(), GWL_STYLE);
  // A size box or grip is no bar: the frame object's handling serves it.
  if (style & (SBS_SIZEBOX | SBS_SIZEGRIP)) {
    return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      *result = PaintMessage(hwnd(), message, wParam, [this](HDC dc) { Paint(dc); });
      return true;
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_ENABLE:
    case WM_SETFOCUS:
    case SBM_ENABLE_ARROWS:
      *result = Default();
      Repaint();
      return true;
    case WM_MOUSEMOVE: {
      const ScrollElement hot = HitTestScrollBar(Layout(), FromPOINT(MousePoint(lParam)));
      // Repaints happen only when the element under the pointer changes.
      if (hot != tracking_.hot) {
        tracking_.hot = hot;
        Repaint();
      }
      // Asked on every move so that WM_MOUSELEAVE arrives to clear the hot element.
      RequestMouseLeave(hwnd());
      *result = 0;
      return true;
    }
    case WM_MOUSELEAVE:
      tracking_.hot = ScrollElement::kNone;
      Repaint();
      *result = 0;
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // Only a tab-stop bar takes focus on a click.
      if (style & WS_TABSTOP) ::SetFocus(hwnd());
      const Point start = FromPOINT(MousePoint(lParam));
      const ScrollElement element = HitTestScrollBar(Layout(), start);
      ScrollTrackTarget target;
      target.capture = hwnd();
      // Scroll notifications go to the parent; `to_bar` leaves points as they are, since they are
      // already in the bar's client coordinates.
      target.notify = ::GetParent(hwnd());
      target.control = hwnd();
      target.vertical = Vertical();
      target.layout = [this] { return Layout(); };
      target.values = [this] { return Values(); };
      target.to_bar = [](POINT p) { return Point{p.x, p.y}; };
      target.repaint = [this] { Repaint(); };
      TrackScrollBar(target, element, start, tracking_);
      *result = 0;
      return true;
    }
    case SBM_SETSCROLLINFO:
    case SBM_SETPOS: {
      // Redrawing is the object's: the system is asked not to.
      MessageRecord& current = AfxCurrentMessage();
      // The redraw flag is read before it is cleared: SBM_SETPOS carries it in lParam,
      // SBM_SETSCROLLINFO in wParam.
      const bool redraw = message == SBM_SETPOS ? lParam != 0 : wParam != 0;
      if (message == SBM_SETPOS) {
        current.lParam = FALSE;
      } else {
        current.wParam = FALSE;
      }
      *result = Default();
      if (redraw) Repaint();
      return true;
    }
    case SBM_SETRANGEREDRAW:
      // SBM_SETRANGE sets the same range without the redraw, and the object repaints it instead.
      AfxCurrentMessage().message = SBM_SETRANGE;
      *result = Default();
      Repaint();
      return true;
    default:
      return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
}

}  // namespace blanquet
