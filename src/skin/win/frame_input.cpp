// The frame object and the mouse: hit-testing the caption buttons and the
// window scroll bars, the caption buttons' own press loop, the scroll bars'
// tracking, and the hot element under the pointer.
#include "base/win/convert.h"
#include "skin/win/frame_window.h"
#include "skin/win/mouse_point.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

constexpr UINT kHoverPeriod = 100;

bool IsSizingCode(LRESULT hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }

}  // namespace

LRESULT SkinFrameWindow::OnNcHitTest(LPARAM lParam) {
  const Point p = ToWindow(MousePoint(lParam));
  const WindowStyle style = CurrentStyle();
  const Size size = WindowSize();
  RefreshCaptionButtons(style, size);
  const int button = CaptionButtonAt(buttons_, p);
  if (button >= 0) return buttons_[static_cast<std::size_t>(button)].hit_code;
  RefreshBars(style);
  if (bars_[SB_VERT].shown && bars_[SB_VERT].rect.Contains(p)) return HTVSCROLL;
  if (bars_[SB_HORZ].shown && bars_[SB_HORZ].rect.Contains(p)) return HTHSCROLL;
  const LRESULT system = Default();
  if (!style.HasCaption() || IsSizingCode(system)) return system;
  // The system places its buttons and icon on a caption of its own, smaller
  // than the skin's: over the skin's caption strip, only the skin's buttons
  // (above) answer as buttons, the icon where the skin draws it opens the
  // window menu, and the rest moves the window.
  const FrameMetrics m = Metrics();
  if (!LayoutFrame(size, style, m).caption.Contains(p)) return system;
  if (!style.Has(WS_SYSMENU) || style.IsToolWindow()) return HTCAPTION;
  // Where the icon would be is known without asking the window for it: the
  // icon is only fetched for a point there, not on every move.
  const Size icon{::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)};
  if (!LayoutCaption(size.cx, style, m, buttons_, icon).icon.Contains(p)) return HTCAPTION;
  return CaptionIcon(style) != nullptr ? HTSYSMENU : HTCAPTION;
}

bool SkinFrameWindow::OnNcLButtonDown(WPARAM wParam, LPARAM lParam, bool double_click) {
  const Point p = ToWindow(MousePoint(lParam));
  const WindowStyle style = CurrentStyle();
  RefreshCaptionButtons(style, WindowSize());
  const int button = CaptionButtonAt(buttons_, p);
  if (button >= 0) {
    TrackCaptionButton(button);
    return true;
  }
  if (wParam == HTSYSMENU && !double_click) {
    // The system would first draw its own icon, at its own place, over the
    // skin's caption.
    ::SendMessageA(hwnd(), WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lParam);
    return true;
  }
  if (wParam != HTVSCROLL && wParam != HTHSCROLL) return false;
  const int bar = wParam == HTVSCROLL ? SB_VERT : SB_HORZ;
  RefreshBars(style);
  const ScrollElement element = HitTestScrollBar(BarLayout(bar), p);
  if (element != ScrollElement::kNone) TrackWindowBar(bar, element, p);
  return true;  // the system's own tracking would draw its own bar
}

void SkinFrameWindow::TrackCaptionButton(int index) {
  const CaptionButton button = buttons_[static_cast<std::size_t>(index)];
  pressedButton_ = hotButton_ = index;
  RepaintFrame();
  ::SetCapture(hwnd());
  bool released_over = false;
  POINT released{};
  MSG msg;
  while (::GetCapture() == hwnd()) {
    if (!::GetMessageA(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
      POINT screen = MousePoint(msg.lParam);
      ::ClientToScreen(hwnd(), &screen);
      const bool over = button.rect.Contains(ToWindow(screen));
      if (msg.message == WM_LBUTTONUP) {
        released_over = over;
        released = screen;
        break;
      }
      if ((over ? index : -1) != hotButton_) {
        hotButton_ = over ? index : -1;
        RepaintFrame();
      }
      continue;
    }
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  if (::GetCapture() == hwnd()) ::ReleaseCapture();
  pressedButton_ = -1;
  hotButton_ = released_over ? index : -1;
  RepaintFrame();
  if (released_over) StartHoverTimer();
  // Last: the command may destroy the window.
  if (released_over) {
    ::SendMessageA(hwnd(), WM_SYSCOMMAND, button.command, MAKELPARAM(released.x, released.y));
  }
}

void SkinFrameWindow::TrackWindowBar(int bar, ScrollElement element, Point start) {
  ScrollTrackTarget target;
  target.capture = hwnd();
  target.notify = hwnd();
  target.vertical = bar == SB_VERT;
  target.layout = [this, bar] {
    RefreshBars(CurrentStyle());
    return BarLayout(bar);
  };
  target.values = [this, bar] { return BarValues(bar); };
  target.to_bar = [this](POINT client) {
    ::ClientToScreen(hwnd(), &client);
    return ToWindow(client);
  };
  target.repaint = [this, bar] { RedrawScrollBar(bar); };
  TrackScrollBar(target, element, start, bars_[bar].tracking);
}

void SkinFrameWindow::OnNcMouseMove(LPARAM lParam) {
  const Point p = ToWindow(MousePoint(lParam));
  const WindowStyle style = CurrentStyle();
  RefreshCaptionButtons(style, WindowSize());
  const int button = CaptionButtonAt(buttons_, p);
  if (button != hotButton_) {
    hotButton_ = button;
    RepaintFrame();
  }
  RefreshBars(style);
  bool any = button >= 0;
  for (int bar : {SB_HORZ, SB_VERT}) {
    WindowBar& state = bars_[bar];
    if (state.tracking.Tracking()) continue;
    const ScrollElement hot = state.shown && state.rect.Contains(p)
                                  ? HitTestScrollBar(BarLayout(bar), p)
                                  : ScrollElement::kNone;
    any = any || hot != ScrollElement::kNone;
    if (hot != state.tracking.hot) {
      state.tracking.hot = hot;
      RedrawScrollBar(bar);
    }
  }
  if (any) StartHoverTimer();
}

void SkinFrameWindow::OnHoverTimer() {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  const bool inside = ::WindowFromPoint(cursor) == hwnd() && HotPartAt(ToWindow(cursor));
  if (::GetCapture() == nullptr && !inside) ClearHot();
}

bool SkinFrameWindow::HotPartAt(Point p) {
  const WindowStyle style = CurrentStyle();
  RefreshCaptionButtons(style, WindowSize());
  RefreshBars(style);
  if (CaptionButtonAt(buttons_, p) >= 0) return true;
  for (const WindowBar& bar : bars_) {
    if (bar.shown && bar.rect.Contains(p)) return true;
  }
  return false;
}

void SkinFrameWindow::StartHoverTimer() {
  if (hoverTimer_) return;
  hoverTimer_ = ::SetTimer(hwnd(), kHoverTimer, kHoverPeriod, nullptr) != 0;
  RequestMouseLeave(hwnd(), TME_LEAVE | TME_NONCLIENT);
}

void SkinFrameWindow::ClearHot() {
  if (hoverTimer_) ::KillTimer(hwnd(), kHoverTimer);
  hoverTimer_ = false;
  if (hotButton_ != -1 && pressedButton_ == -1) {
    hotButton_ = -1;
    RepaintFrame();
  }
  for (int bar : {SB_HORZ, SB_VERT}) {
    if (bars_[bar].tracking.hot == ScrollElement::kNone || bars_[bar].tracking.Tracking()) continue;
    bars_[bar].tracking.hot = ScrollElement::kNone;
    RedrawScrollBar(bar);
  }
}

}  // namespace blanquet
