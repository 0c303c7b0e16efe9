#include "tooltip/win/tip_window.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "base/win/convert.h"
#include "framework/win/app.h"
#include "framework/win/current_message.h"
#include "framework/win/exceptions.h"
#include "tooltip/html_markup.h"
#include "tooltip/win/dib.h"

namespace blanquet {
namespace {

constexpr char kScrollViewProperty[] = "Blanquet.ScrollView";

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// The screen position a mouse message carries (its client coordinates),
// else where the cursor was when it was posted.
POINT MessagePoint(const MSG& msg) {
  // Signed: a captured mouse reports points left of and above the window.
  POINT p{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
  if (msg.hwnd != nullptr && ::ClientToScreen(msg.hwnd, &p)) return p;
  return msg.pt;
}

// The parent of a child window; null for a top-level one (whose GetParent
// would be its owner).
HWND ParentOf(HWND window) {
  if (!(::GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) return nullptr;
  return ::GetParent(window);
}

// Whether the dialog of a tip takes input: its owner and the top-level
// window of its tool are enabled. A modal box disables its owner, and no tip
// may show over the box.
bool TakesInput(HWND owner, HWND tool) {
  if (owner != nullptr && !::IsWindowEnabled(owner)) return false;
  HWND top = tool != nullptr ? ::GetAncestor(tool, GA_ROOT) : nullptr;
  return top == nullptr || ::IsWindowEnabled(top);
}

// A combo box with an edit field and a list that drops down.
bool IsDropDownCombo(HWND window) {
  char name[64] = {};
  ::GetClassNameA(window, name, sizeof name);
  return ::_strnicmp(name, "combobox", 8) == 0 &&
         (::GetWindowLongA(window, GWL_STYLE) & 0xF) == CBS_DROPDOWN;
}

// Whether USER32 has the multiple-monitor functions; asked once.
bool HasMonitorFunctions() {
  static const bool has = [] {
    const HMODULE user = ::GetModuleHandleA("user32.dll");
    if (user == nullptr) return false;
    for (const char* name :
         {"GetSystemMetrics", "MonitorFromWindow", "MonitorFromRect", "MonitorFromPoint",
          "EnumDisplayMonitors", "GetMonitorInfoA", "EnumDisplayDevicesA"}) {
      if (::GetProcAddress(user, name) == nullptr) return false;
    }
    return true;
  }();
  return has;
}

// A copy of the screen's pixels; null when the screen cannot be read.
UniqueBitmap CaptureScreen(int x, int y, int width, int height) {
  Dib32 copy(width, height);
  ScreenDc screen;
  if (!copy.Valid() || screen.Get() == nullptr ||
      !::BitBlt(copy.Dc(), 0, 0, width, height, screen.Get(), x, y, SRCCOPY)) {
    return UniqueBitmap();
  }
  return copy.Detach();
}

}  // namespace

void SetScrollViewMark(HWND window, bool scrollView) {
  if (scrollView) {
    ::SetPropA(window, kScrollViewProperty, reinterpret_cast<HANDLE>(1));
  } else {
    ::RemovePropA(window, kScrollViewProperty);
  }
}

bool IsScrollView(HWND window) { return ::GetPropA(window, kScrollViewProperty) != nullptr; }

Rect TipScreenArea() {
  if (HasMonitorFunctions()) {
    const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    return Rect{x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  }
  return Rect{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

const MessageMapEntry<CTipWindow> CTipWindow::kMessageMap[] = {
    OnMessage(WM_PAINT, &CTipWindow::OnPaint),
    OnMessage(WM_TIMER, &CTipWindow::OnTimer),
    OnMessage(WM_SETCURSOR, &CTipWindow::OnSetCursor),
    OnMessage(WM_ACTIVATEAPP, &CTipWindow::OnActivateApp),
    OnMessage(WM_MOUSEACTIVATE, &CTipWindow::OnMouseActivate),
    OnMessage(kLinkMessage, &CTipWindow::OnLinkChanged),
};

CTipWindow::CTipWindow()
    : shape_(ShapeDefaults(true)),
      border_(::CreateSolidBrush(::GetSysColor(COLOR_INFOTEXT))),
      lastCursor_{INT_MIN, INT_MIN} {
  defaults_.direction = kTipDefaultDirection;
  const COLORREF background = ::GetSysColor(COLOR_INFOBK);
  defaults_.colourBegin = defaults_.colourMiddle = defaults_.colourEnd = background;

  // No background brush: until the first paint the window's pixels stay
  // those of the screen beneath. No cursor: WM_SETCURSOR sets it.
  const HINSTANCE instance = AfxGetInstanceHandle();
  WNDCLASSA tipClass{};
  if (!::GetClassInfoA(instance, kClassName, &tipClass)) {
    tipClass = WNDCLASSA{};
    tipClass.style = CS_SAVEBITS;
    tipClass.lpfnWndProc = ::DefWindowProcA;
    tipClass.hInstance = instance;
    tipClass.lpszClassName = kClassName;
    if (!::RegisterClassA(&tipClass)) AfxThrowResourceException();
  }
}

CTipWindow::~CTipWindow() {
  if (hwnd_ != nullptr) CTipWindow::DestroyWindow();
  ForgetPreparedTip();
  registry_.Clear();
}

BOOL CTipWindow::CreateTipWindow(CWnd* parent, BOOL balloon) {
  if (hwnd_ != nullptr) CTipWindow::DestroyWindow();
  parent_ = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
  HWND hwnd = ::CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, "", WS_POPUP, 0, 0, 0,
                                0, parent_, nullptr, AfxGetInstanceHandle(), nullptr);
  if (hwnd == nullptr) return FALSE;
  // The class's procedure is the system's; ours takes over here, handing
  // it what we leave alone (Default).
  ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (!SubclassWindow(hwnd, &CTipWindow::WindowProc)) {
    ::DestroyWindow(hwnd);
    return FALSE;
  }

  ApplyShapeDefaults(balloon);
  drawer_.SetLinkCallback(hwnd_, kLinkMessage, 0);
  ::KillTimer(hwnd_, kAnimationTimer);
  ::SetTimer(hwnd_, kAnimationTimer, kAnimationPeriod, nullptr);
  return TRUE;
}

void CTipWindow::ApplyShapeDefaults(BOOL balloon) { shape_ = ShapeDefaults(balloon != FALSE); }

void CTipWindow::AddToolText(CWnd* control, const char* text, const RECT* area, UINT id) {
  ToolInfo info;
  info.id = id;
  if (area != nullptr) info.area = FromRECT(*area);
  info.text = text != nullptr ? text : "";
  RegisterToolInfo(control, info);
}

void CTipWindow::RegisterToolInfo(CWnd* control, const ToolInfo& info) {
  const HWND window = control != nullptr ? control->GetSafeHwnd() : nullptr;
  registry_.Register(reinterpret_cast<ToolRegistry::Key>(window), info);
}

void CTipWindow::SetDefaultTransparency(BYTE percent) {
  if (percent <= 100) defaults_.transparency = percent;
}

void CTipWindow::SetBackgroundColor(COLORREF color) {
  defaults_.colourBegin = defaults_.colourMiddle = defaults_.colourEnd = color;
}

void CTipWindow::RelayMouseMessage(const MSG* msg) {
  if (msg == nullptr || hwnd_ == nullptr || !::IsWindow(hwnd_)) return;
  switch (msg->message) {
    case WM_MOUSEMOVE:
      OnRelayedMove(MessagePoint(*msg));
      break;
    case WM_LBUTTONDOWN: {
      POINT p = MessagePoint(*msg);
      if (::IsWindowVisible(hwnd_) && ::WindowFromPoint(p) == hwnd_ &&
          ::ScreenToClient(hwnd_, &p)) {
        drawer_.ClickAt(p);  // may follow a link
      }
      HideNow();
      break;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
      HideNow();
      break;
    default:
      break;
  }
}

void CTipWindow::OnRelayedMove(POINT cursor) {
  // The system moves the mouse "to where it is" when a window appears or
  // goes under a still cursor: that is no move of the user's.
  if (SamePoint(cursor, lastCursor_)) return;
  lastCursor_ = cursor;
  if (::IsWindowVisible(hwnd_) && ::WindowFromPoint(cursor) == hwnd_) {
    HideNow();  // the tip is in the way
    return;
  }
  POINT client = cursor;
  ::ScreenToClient(parent_, &client);
  ToolInfo record;
  HWND tool = ToolWindowAt(client, &record, true);
  if (tool == nullptr) {
    displayedWindow_ = nullptr;
    displayed_.area = Rect{};
    HideNow();
    return;
  }
  if (tool == displayedWindow_ && record.area == displayed_.area) {
    // Once shown, a tip goes at the next move over its tool and stays away
    // until the cursor has left the tool.
    HideNow();
    return;
  }
  RequestShow(tool, record, true);
}

HWND CTipWindow::ToolWindowAt(POINT parentClient, ToolInfo* record, bool toolRequired) const {
  POINT screen = parentClient;
  ::ClientToScreen(parent_, &screen);
  HWND under = ::WindowFromPoint(screen);
  if (under == nullptr) return nullptr;
  HWND parent = ParentOf(under);
  if (parent == nullptr) return nullptr;  // the dialog's own surface has no tip
  HWND candidate = nullptr;
  if (IsDropDownCombo(parent)) {
    candidate = parent;  // its edit field shares its tip
  } else {
    // WindowFromPoint passes over disabled windows; ChildWindowFromPoint
    // finds them, and gives the window itself where it has no child.
    POINT local = screen;
    ::ScreenToClient(under, &local);
    candidate = ::ChildWindowFromPoint(under, local);
    if (candidate == nullptr) return nullptr;
  }
  if (toolRequired && !::IsWindowEnabled(candidate)) return nullptr;
  ToolInfo found;
  if (FindTool(candidate, screen, &found)) {
    if (record != nullptr) *record = found;
    return candidate;
  }
  return toolRequired ? nullptr : candidate;
}

bool CTipWindow::FindTool(HWND window, POINT screen, ToolInfo* record) const {
  const std::vector<ToolInfo>* records =
      registry_.RecordsOf(reinterpret_cast<ToolRegistry::Key>(window));
  if (records == nullptr) return false;
  POINT client = screen;
  ::ScreenToClient(window, &client);
  if (IsScrollView(window)) {
    client.x += ::GetScrollPos(window, SB_HORZ);
    client.y += ::GetScrollPos(window, SB_VERT);
  }
  const ToolInfo* picked = PickTool(*records, FromPOINT(client));
  if (picked == nullptr) return false;
  if (record != nullptr) *record = *picked;
  return true;
}

void CTipWindow::RequestShow(HWND tool, const ToolInfo& record, bool delayed) {
  if (hwnd_ == nullptr) return;  // a timer without a window would be the thread's
  if (shown_) HideNow();
  nextWindow_ = tool;
  next_ = record;
  if (delayed && kShowDelay != 0) {
    // Replaces a running delay: the tip waits for the mouse to rest.
    ::SetTimer(hwnd_, kShowTimer, kShowDelay, nullptr);
  } else {
    ShowStep();
  }
}

void CTipWindow::ShowStep() {
  ::KillTimer(hwnd_, kShowTimer);
  POINT cursor{};
  if (!::GetCursorPos(&cursor) || !SamePoint(cursor, lastCursor_)) {
    if (shown_) HideNow();
    return;
  }
  if (shown_) return;
  // A box opened while the delay ran.
  if (!TakesInput(parent_, nextWindow_)) return;
  if (!PrepareAndPlace(cursor)) return;
  shown_ = true;
  ::SetTimer(hwnd_, kHideTimer, kHideDelay, nullptr);
}

void CTipWindow::HideNow() {
  if (hwnd_ == nullptr) return;
  ::KillTimer(hwnd_, kShowTimer);
  ::KillTimer(hwnd_, kHideTimer);
  shown_ = false;
  if (::IsWindowVisible(hwnd_)) {
    ::SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool CTipWindow::PrepareAndPlace(POINT cursor) {
  if (hwnd_ == nullptr) return false;
  const ToolInfo tool = CompleteFromDefaults(next_, defaults_);
  if (tool.text.empty()) return false;

  // Measured on a context of the screen the tip is drawn on: the window's
  // own, when shown and shaped, costs the system its visible region first.
  const UniqueMemoryDc measuring(::CreateCompatibleDC(nullptr));
  if (!measuring) return false;
  const SIZE content = drawer_.MeasureHtml(measuring.Get(), tool.text.c_str());
  const Rect text{shape_.marginX, shape_.marginY, shape_.marginX + content.cx,
                  shape_.marginY + content.cy};
  const Rect body{0, 0, content.cx + 2 * shape_.marginX, content.cy + 2 * shape_.marginY};
  placement_ =
      ChooseDirection(tool.direction, FromPOINT(cursor), body, text, shape_, TipScreenArea());

  ForgetPreparedTip();
  BuildTipRegion(placement_.direction, placement_.anchor, placement_.window);
  PaintBackground(tool);
  transparency_ = std::min<int>(tool.transparency, 100);

  // The window takes the shadow too: the outline and its copy moved by the
  // shadow's offsets. The outline alone stays ours for painting.
  windowSize_ = Size{placement_.window.cx + shadow_.dx, placement_.window.cy + shadow_.dy};
  UniqueRegion windowRegion(::CreateRectRgn(0, 0, 0, 0));
  if (!region_ || !windowRegion ||
      ::CombineRgn(windowRegion.Get(), region_.Get(), nullptr, RGN_COPY) == ERROR) {
    return false;
  }
  if (shadow_.dx != 0 || shadow_.dy != 0) {
    UniqueRegion moved(::CreateRectRgn(0, 0, 0, 0));
    if (moved && ::CombineRgn(moved.Get(), region_.Get(), nullptr, RGN_COPY) != ERROR) {
      ::OffsetRgn(moved.Get(), shadow_.dx, shadow_.dy);
      ::CombineRgn(windowRegion.Get(), windowRegion.Get(), moved.Get(), RGN_OR);
    }
  }

  const int x = cursor.x - placement_.anchor.x;
  const int y = cursor.y - placement_.anchor.y;
  // What the tip will lie on, read while nothing of it is there yet.
  snapshot_ = CaptureScreen(x, y, windowSize_.cx, windowSize_.cy);
  // The window's text is the tip's, without markup, for screen readers.
  ::SetWindowTextA(hwnd_, HtmlPlainText(tool.text).c_str());
  // The system owns the region from here.
  if (::SetWindowRgn(hwnd_, windowRegion.Get(), FALSE)) windowRegion.Release();
  ::SetWindowPos(hwnd_, HWND_TOPMOST, x, y, windowSize_.cx, windowSize_.cy,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
  return true;
}

void CTipWindow::BuildTipRegion(TipDirection direction, Point anchor, Size window) {
  const TipOutline outline = OutlineOf(direction, anchor, window, shape_);
  const Rect& box = outline.bodyBox;
  // A round-rectangle region leaves out its right and bottom lines.
  UniqueRegion region(::CreateRoundRectRgn(box.left, box.top, box.right + 1, box.bottom + 1,
                                           shape_.cornerWidth, shape_.cornerHeight));
  if (region && outline.triangle) {
    POINT points[3];
    for (int i = 0; i < 3; ++i) points[i] = ToPOINT(outline.points[i]);
    UniqueRegion triangle(::CreatePolygonRgn(points, 3, ALTERNATE));
    if (triangle) ::CombineRgn(region.Get(), region.Get(), triangle.Get(), RGN_OR);
  }
  region_ = std::move(region);
}

void CTipWindow::PaintBackground(const ToolInfo& tool) {
  const Size size = placement_.window;
  Dib32 background(size.cx, size.cy);
  if (!background.Valid()) return;
  const RECT body = ToRECT(placement_.body);
  drawer_.DrawManager().PaintBackgroundEffect(
      background.Dc(), body,
      BackgroundFill{static_cast<int>(tool.effect), tool.colourBegin, tool.colourMiddle,
                     tool.colourEnd, tool.granularity, 5});
  if (shape_.anchorHeight > 0) {
    // The anchor's strip repeats the body's line next to it.
    const AnchorStrip strip =
        AnchorStripOf(placement_.direction, size, placement_.body, shape_.anchorHeight);
    drawer_.DrawManager().TileBlock(background.Dc(), strip.strip.left, strip.strip.top,
                                    strip.strip.Width(), strip.strip.Height(), background.Dc(),
                                    strip.line.left, strip.line.top, strip.line.Width(),
                                    strip.line.Height());
  }
  background_ = background.Detach();
}

void CTipWindow::ForgetPreparedTip() {
  region_.Reset();
  background_.Reset();
  snapshot_.Reset();
  backdrop_.Reset();
}

void CTipWindow::ComposeAndPaint(HDC dc, int transparency) {
  if (hwnd_ == nullptr || !background_ || !region_) return;
  const int n = std::clamp(transparency, 0, 100);
  const Size full = windowSize_;
  const Size s = placement_.window;
  std::optional<WindowDc> own;
  if (dc == nullptr) {
    own.emplace(hwnd_);
    dc = own->Get();
    if (dc == nullptr) return;
  }

  // The tip itself: background, text, border.
  Dib32 image(full.cx, full.cy);
  BitmapDc background(background_.Get());
  if (!image.Valid() || !background.Valid()) return;
  ::BitBlt(image.Dc(), 0, 0, s.cx, s.cy, background.Get(), 0, 0, SRCCOPY);
  drawer_.DrawMeasuredHtml(image.Dc(), ToRECT(placement_.text));
  if (border_ && borderWidth_ > 0 && borderHeight_ > 0) DrawBorder(image.Dc(), region_.Get());

  if (!backdrop_ || backdropTransparency_ != n) MakeBackdrop(dc, n);
  Dib32 canvas(full.cx, full.cy);
  BitmapDc backdrop(backdrop_.Get());
  if (!canvas.Valid() || !backdrop.Valid()) return;
  ::BitBlt(canvas.Dc(), 0, 0, full.cx, full.cy, backdrop.Get(), 0, 0, SRCCOPY);
  ::SelectClipRgn(canvas.Dc(), region_.Get());
  drawer_.DrawManager().BlendWithOpacity(canvas.Dc(), 0, 0, s.cx, s.cy, image.Dc(), 0, 0, 100 - n);
  ::SelectClipRgn(canvas.Dc(), nullptr);
  ::BitBlt(dc, 0, 0, full.cx, full.cy, canvas.Dc(), 0, 0, SRCCOPY);
}

void CTipWindow::MakeBackdrop(HDC windowDc, int transparency) {
  backdrop_.Reset();
  const Size full = windowSize_;
  const Size s = placement_.window;
  if (!snapshot_) {
    // The screen could not be read before the show: the window's own pixels.
    Dib32 copy(full.cx, full.cy);
    if (copy.Valid() && ::BitBlt(copy.Dc(), 0, 0, full.cx, full.cy, windowDc, 0, 0, SRCCOPY)) {
      snapshot_ = copy.Detach();
    }
  }
  Dib32 backdrop(full.cx, full.cy);
  if (!backdrop.Valid()) return;
  if (snapshot_) {
    BitmapDc snapshot(snapshot_.Get());
    ::BitBlt(backdrop.Dc(), 0, 0, full.cx, full.cy, snapshot.Get(), 0, 0, SRCCOPY);
  }

  if (shadow_.dx != 0 || shadow_.dy != 0) {
    // The outline in grey on white: the more transparent the tip, the
    // lighter its shadow.
    void* bits = nullptr;
    UniqueBitmap mask = CreateDib32Bitmap(s.cx, s.cy, &bits);
    bool painted = false;
    if (mask) {
      BitmapDc maskDc(mask.Get());
      const int g = ShadowMaskGrey(shadow_.darkness, transparency);
      UniqueBrush grey(::CreateSolidBrush(RGB(g, g, g)));
      if (maskDc.Valid() && grey) {
        ::PatBlt(maskDc.Get(), 0, 0, s.cx, s.cy, WHITENESS);
        painted = ::FillRgn(maskDc.Get(), region_.Get(), grey.Get()) != 0;
      }
    }  // the mask is deselected here, as the shadow needs it
    if (painted) {
      drawer_.DrawManager().CastShadow(backdrop.Dc(), shadow_.dx, shadow_.dy, s.cx, s.cy,
                                       mask.Get(), shadow_.gradient, shadow_.depthX,
                                       shadow_.depthY);
    }
  }
  backdrop_ = backdrop.Detach();
  backdropTransparency_ = transparency;
}

void CTipWindow::DrawBorder(HDC dc, HRGN region) {
  ::FrameRgn(dc, region, border_.Get(), borderWidth_, borderHeight_);
}

BOOL CTipWindow::DestroyWindow() {
  HideNow();
  if (hwnd_ != nullptr) ::KillTimer(hwnd_, kAnimationTimer);
  return CWnd::DestroyWindow();
}

bool CTipWindow::PreTranslateMessage(MSG* msg) {
  RelayMouseMessage(msg);
  return CWnd::PreTranslateMessage(msg);
}

LRESULT CALLBACK CTipWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<CTipWindow*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcA(hwnd, message, wParam, lParam);
  CurrentMessageScope scope(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Destroyed with its owner, or by us: the object outlives its window.
    const LRESULT result = self->Default();
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    if (self->hwnd_ == hwnd) {
      self->hwnd_ = nullptr;
      self->shown_ = false;
    }
    return result;
  }
  LRESULT result = 0;
  // While DestroyWindow runs, the object has already let go of the window.
  if (self->hwnd_ == hwnd &&
      DispatchMessageMap(*self, kMessageMap, message, wParam, lParam, &result)) {
    return result;
  }
  return self->Default();
}

std::optional<LRESULT> CTipWindow::OnPaint(WPARAM, LPARAM) {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(hwnd_, &paint);
  displayedWindow_ = nextWindow_;
  displayed_ = next_;
  if (dc != nullptr) ComposeAndPaint(dc, transparency_);
  ::EndPaint(hwnd_, &paint);
  return 0;
}

std::optional<LRESULT> CTipWindow::OnTimer(WPARAM id, LPARAM) {
  switch (id) {
    case kShowTimer:
      ShowStep();
      return 0;
    case kHideTimer:
      HideNow();
      return 0;
    case kAnimationTimer:
      // A modal box disables the dialog, and the box's own loop relays
      // nothing: a tip shown before it opened goes here.
      if (shown_ && !TakesInput(parent_, displayedWindow_)) {
        HideNow();
        return 0;
      }
      if (::IsWindowVisible(hwnd_) && shown_ && drawer_.AdvanceAnimations()) {
        ComposeAndPaint(nullptr, transparency_);
      }
      return 0;
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> CTipWindow::OnSetCursor(WPARAM, LPARAM) {
  POINT p{};
  ::GetCursorPos(&p);
  ::ScreenToClient(hwnd_, &p);
  if (!drawer_.HitTestCursor(p)) ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  return TRUE;
}

std::optional<LRESULT> CTipWindow::OnActivateApp(WPARAM active, LPARAM) {
  const LRESULT result = Default();
  if (!active) HideNow();
  return result;
}

// A click on the tip leaves the dialog active.
std::optional<LRESULT> CTipWindow::OnMouseActivate(WPARAM, LPARAM) { return MA_NOACTIVATE; }

std::optional<LRESULT> CTipWindow::OnLinkChanged(WPARAM, LPARAM) {
  ComposeAndPaint(nullptr, 0);
  return 1;
}

}  // namespace blanquet
