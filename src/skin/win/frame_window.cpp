/*
 * Routes a skinned window's messages, when skinning is enabled, and keeps the frame's state.
 * OnMessage sends non-client messages to OnNcMessage, which takes over calc-size, painting,
 * activation, hit-testing and button presses, and it handles creation, sizing, style, text, timer,
 * print and child-colour messages itself. Size and style changes invalidate the cached caption
 * buttons and recut the window region from the caption image's measured shape, which the manager's
 * metrics cache per border height and tool-window flag. Activation is remembered in active_ and
 * drives the caption's look. A skin change resets the hot, pressed and tracking state and forces
 * the frame to be measured again.
 */
#include "skin/win/frame_window.h"

#include "base/win/convert.h"
#include "base/win/gdi.h"
#include "framework/win/current_message.h"
#include "skin/part_ids.h"
#include "skin/property_ids.h"
#include "skin/win/api_hooks.h"
#include "skin/win/scroll_bar_paint.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

constexpr UINT kIsActiveIcon = 0x35;  // WM_ISACTIVEICON

// PaintNonClient paints the bars in this order: horizontal first, then vertical.
constexpr int kBars[] = {SB_HORZ, SB_VERT};

}  // namespace

// dialog_kind decides background erasing and child colours. kWindowFrame takes no child colours,
// kDialogFrame lets the dialog procedure answer first, and kChildDialogFrame uses the tab body
// brush.
SkinFrameWindow::SkinFrameWindow(FrameKind dialog_kind, const char* skin_class)
    : SkinWindow(skin_class), dialogKind_(dialog_kind) {}

// The style is read afresh on every call rather than cached, so a change made through
// SetWindowLongPtr takes effect at the next layout.
WindowStyle SkinFrameWindow::CurrentStyle() const {
  return WindowStyle{static_cast<std::uint32_t>(::GetWindowLongPtrA(hwnd(), GWL_STYLE)),
                     static_cast<std::uint32_t>(::GetWindowLongPtrA(hwnd(), GWL_EXSTYLE))};
}

const SkinMetrics& SkinFrameWindow::metrics() const { return manager()->metrics(); }

FrameMetrics SkinFrameWindow::Metrics() const { return FrameMetricsOf(metrics()); }

// Copies only the frame and scroll-bar measures, so the layout functions work on a plain value.
FrameMetrics FrameMetricsOf(const SkinMetrics& s) {
  FrameMetrics m;
  m.caption_height = s.caption_height;
  m.small_caption_height = s.small_caption_height;
  m.border_multiplier = s.border_multiplier;
  m.cx_border = s.cx_border;
  m.cy_border = s.cy_border;
  m.cx_edge = s.cx_edge;
  m.cy_edge = s.cy_edge;
  m.cx_vscroll = s.cx_vscroll;
  m.cy_hscroll = s.cy_hscroll;
  return m;
}

COLORREF SkinFrameWindow::SkinColour(int index) const {
  const Colour c = metrics().ColourOf(index);
  // kNoSkinColour marks an index the skin leaves undefined, which falls back to the system colour.
  return c != kNoSkinColour ? c : ::GetSysColor(index);
}

Size SkinFrameWindow::WindowSize() const {
  RECT r{};
  ::GetWindowRect(hwnd(), &r);
  return Size{r.right - r.left, r.bottom - r.top};
}

// Converts a screen point to coordinates relative to the window's top-left corner, frame included,
// which all frame layout uses. For example, a window at (100, 50) and a screen point of (130, 60)
// give (30, 10).
Point SkinFrameWindow::ToWindow(POINT screen) const {
  RECT r{};
  ::GetWindowRect(hwnd(), &r);
  return Point{screen.x - r.left, screen.y - r.top};
}

bool SkinFrameWindow::IsActiveLook() const { return active_ || StaysActive(hwnd()); }

bool SkinFrameWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Returns true when the message is handled and *result is set. While skinning is disabled, every
  // message falls through to default handling.
  if (!manager()->enabled()) return false;
  if (OnNcMessage(message, wParam, lParam, result)) return true;
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return OnCtlColor(message, wParam, lParam, result);
    case WM_ERASEBKGND:
      // Only a child dialog frame paints its background, using the tab brush; returning 1 tells
      // the caller the background is erased.
      if (dialogKind_ != kChildDialogFrame) return false;
      {
        RECT client{};
        ::GetClientRect(hwnd(), &client);
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, ChildDialogBrush());
      }
      *result = 1;
      return true;
    case WM_CREATE:
      *result = Default();
      // A result of -1 means creation failed, so the skin's setup is skipped.
      if (*result != -1) OnCreate();
      return true;
    case WM_WINDOWPOSCHANGING: {
      *result = Default();
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      // The region is recomputed from the incoming size before the move takes effect. With
      // SWP_NOSIZE, cx and cy carry no size, so they are ignored.
      if (!(pos->flags & SWP_NOSIZE)) UpdateShapeFor(Size{pos->cx, pos->cy});
      return true;
    }
    case WM_SIZE:
    case WM_STYLECHANGED:
      *result = Default();
      // This runs after default processing. RefreshFrame forces new caption buttons, while
      // UpdateShapeFor skips recutting if the size is unchanged.
      RefreshFrame();
      return true;
    case WM_SETTEXT:
      OnSetText(result);
      return true;
    case WM_TIMER:
      return OnTimer(wParam);
    case WM_PRINT:
      OnPrint(reinterpret_cast<HDC>(wParam), lParam, result);
      return true;
    default:
      return false;
  }
}

bool SkinFrameWindow::OnNcMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_NCCALCSIZE:
      *result = OnNcCalcSize(wParam, lParam);
      return true;
    case WM_NCPAINT:
      // While OnPrint is running the default handler, WM_NCPAINT goes to default processing.
      if (ncPaintSuppressed_) return false;
      OnNcPaint();
      *result = 0;
      return true;
    case WM_NCACTIVATE:
      if (!CurrentStyle().HasCaption()) return false;
      *result = OnNcActivate(wParam);
      return true;
    case WM_NCHITTEST:
      *result = OnNcHitTest(lParam);
      return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      // A double click on a caption button or a scroll bar is one more
      // press, not the system's own tracking of those parts.
      if (!OnNcLButtonDown(wParam, lParam, message == WM_NCLBUTTONDBLCLK)) return false;
      *result = 0;
      return true;
    case WM_NCMOUSEMOVE:
      // Mouse move and leave update the hot state but return false, so default handling still runs
      // as well.
      OnNcMouseMove(lParam);
      return false;
    case WM_NCMOUSELEAVE:
      ClearHot();
      return false;
    default:
      return false;
  }
}

// ---- Sizes and shape --------------------------------------------------------

LRESULT SkinFrameWindow::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  // With wParam nonzero, rgrc[0] holds the proposed window rect; otherwise lParam points at a
  // single RECT. Either way it is replaced by the skin's client area, and 0 is returned.
  RECT* proposed = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                          : reinterpret_cast<RECT*>(lParam);
  *proposed = ToRECT(ClientAreaOf(FromRECT(*proposed), CurrentStyle(), Metrics()));
  return 0;
}

void SkinFrameWindow::RefreshFrame() {
  buttonsValid_ = false;
  UpdateShapeFor(WindowSize());
}

void SkinFrameWindow::OnCreate() {
  const WindowStyle style = CurrentStyle();
  if (style.Has(WS_POPUP) && style.HasCaption() && (manager()->GetApplyOptions() & kApplyMetrics)) {
    // The system sized the window for its own caption: the client area
    // keeps its size under the skin's.
    const SkinMetrics& m = metrics();
    // The growth is the skin's caption height minus the height the system reported. For example,
    // 30 against 23 makes the window 7 pixels taller, so the client area keeps its size.
    const int grow = style.IsToolWindow() ? m.small_caption_height - m.reported_small_caption_height
                                          : m.caption_height - m.reported_caption_height;
    if (grow != 0) {
      const Size size = WindowSize();
      ::SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy + grow,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  UpdateShapeFor(WindowSize());
}

bool SkinFrameWindow::ShapeApplies(WindowStyle style) const {
  return style.HasCaption() && manager()->enabled() && manager()->schema() != nullptr &&
         (manager()->GetApplyOptions() & kApplyFrames);
}

// When no shape applies, any region set earlier is removed. An existing shape of the same size is
// kept. Otherwise the region is the whole window minus the caption cutouts; with no cutouts, no
// region is made, and a null region replaces any old shape.
void SkinFrameWindow::UpdateShapeFor(Size size) {
  const WindowStyle style = CurrentStyle();
  if (!ShapeApplies(style)) {
    if (hasShape_) ::SetWindowRgn(hwnd(), nullptr, TRUE);
    hasShape_ = false;
    return;
  }
  if (hasShape_ && size == shapeSize_) return;
  const int top = FrameBorders(style, Metrics()).top;
  const CaptionShape& shape = CaptionShapeFor(top, style.IsToolWindow());
  const std::vector<Rect> cuts = CaptionCutouts(shape, size.cx);
  UniqueRegion region;
  if (!cuts.empty()) {
    region.Reset(::CreateRectRgn(0, 0, size.cx, size.cy));
    for (const Rect& cut : cuts) {
      UniqueRegion piece(::CreateRectRgn(cut.left, cut.top, cut.right, cut.bottom));
      ::CombineRgn(region.Get(), region.Get(), piece.Get(), RGN_DIFF);
    }
  }
  const bool shaped = region.Valid();
  if (shaped || hasShape_) {
    // Once set, the region is the window's: the system deletes it.
    if (::SetWindowRgn(hwnd(), region.Get(), ::IsWindowVisible(hwnd()))) region.Release();
  }
  hasShape_ = shaped;
  shapeSize_ = size;
}

const CaptionShape& SkinFrameWindow::CaptionShapeFor(int top_border, bool tool_window) {
  // The cache lives in the manager's metrics, so it is shared by every frame window, and each
  // border height and tool-window pair is measured once.
  CaptionShapeCache& cache = manager()->metrics().caption_shapes;
  if (const CaptionShape* known = cache.Find(top_border, tool_window)) return *known;
  CaptionShape shape = MeasureCaption(GetSkinClassNamed("WINDOW"), top_border, tool_window);
  shape.top_border = top_border;
  shape.tool_window = tool_window;
  return cache.Add(std::move(shape));
}

// ---- Painting ---------------------------------------------------------------

void SkinFrameWindow::OnNcPaint() {
  // Paints the whole non-client area through a whole-window DC, whatever update region came with
  // the message.
  WholeWindowDc dc(hwnd());
  if (dc.Get() == nullptr) return;
  PaintNonClient(dc.Get());
}

// Repaints only the frame and caption, not the scroll bars or size box, for hover and press
// changes.
void SkinFrameWindow::RepaintFrame() {
  WholeWindowDc dc(hwnd());
  if (dc.Get() == nullptr) return;
  const WindowStyle style = CurrentStyle();
  const Size size = WindowSize();
  RefreshCaptionButtons(style, size);
  PaintFrame(dc.Get(), size, style, Metrics());
}

void SkinFrameWindow::PaintNonClient(HDC dc) {
  const WindowStyle style = CurrentStyle();
  const FrameMetrics m = Metrics();
  const Size size = WindowSize();
  RefreshCaptionButtons(style, size);
  PaintFrame(dc, size, style, m);
  RefreshBars(style);
  for (int bar : kBars) PaintWindowBar(dc, bar);
  const WindowScrollBars rects = WindowScrollBarRects(size, style, m);
  if (!rects.size_box.IsEmpty()) PaintSizeBox(dc, rects.size_box);
}

void SkinFrameWindow::OnPrint(HDC dc, LPARAM flags, LRESULT* result) {
  // For any flags other than PRF_NONCLIENT alone, the default print runs with the skin's
  // WM_NCPAINT handling turned off. If PRF_NONCLIENT is among the flags, the skin's non-client
  // area is then drawn into dc.
  if (flags != PRF_NONCLIENT) {
    ncPaintSuppressed_ = true;
    *result = Default();
    ncPaintSuppressed_ = false;
  }
  if (flags & PRF_NONCLIENT) PaintNonClient(dc);
}

// ---- Activation, text, timers -------------------------------------------------

LRESULT SkinFrameWindow::OnNcActivate(WPARAM wParam) {
  // The system keeps its activation state, but must not paint: its own
  // caption and scroll bars would show until the skin painted over them.
  MessageRecord& current = AfxCurrentMessage();
  // An lParam of -1 tells DefWindowProc not to redraw the non-client area while it updates the
  // activation state. Returning TRUE lets the activation change go ahead.
  current.lParam = -1;
  Default();
  active_ = wParam != 0;
  OnNcPaint();
  return TRUE;
}

void SkinFrameWindow::OnSetText(LRESULT* result) {
  *result = Default();
  if (CurrentStyle().HasCaption()) RepaintFrame();
}

bool SkinFrameWindow::OnTimer(WPARAM id) {
  // The refresh timer fires only once: it is killed before the frame is measured again.
  if (id == kFrameRefreshTimer) {
    ::KillTimer(hwnd(), kFrameRefreshTimer);
    RefreshNonClientSize();
    return true;
  }
  if (id == kHoverTimer) {
    OnHoverTimer();
    return true;
  }
  return false;
}

// Does nothing unless frames are applied and the style has a border, dialog frame or scroll-bar
// bit. Those bits are cleared, WM_NCCALCSIZE is sent with the window rect and wParam 0, the
// resulting rect is discarded, and the style is restored.
void SkinFrameWindow::RefreshNonClientSize() {
  if (!(manager()->GetApplyOptions() & kApplyFrames)) return;
  constexpr LONG_PTR kBits = WS_BORDER | WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL;
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd(), GWL_STYLE);
  if (!(style & kBits)) return;
  // Without these bits for a moment the system measures the frame afresh.
  ::SetWindowLongPtrA(hwnd(), GWL_STYLE, style & ~kBits);
  RECT window{};
  ::GetWindowRect(hwnd(), &window);
  ::SendMessageA(hwnd(), WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&window));
  ::SetWindowLongPtrA(hwnd(), GWL_STYLE, style);
}

void SkinFrameWindow::OnSkinChanged(bool was_enabled, bool enabled) {
  if (enabled) {
    RefreshNonClientSize();
    // While skinning was disabled, WM_NCACTIVATE never reached this object, so active_ is read
    // back from the window.
    if (!was_enabled) active_ = ::SendMessageA(hwnd(), kIsActiveIcon, 0, 0) != 0;
  }
  buttonsValid_ = false;
  hotButton_ = pressedButton_ = -1;
  for (WindowBar& bar : bars_) bar.tracking = ScrollBarTracking{};
  ::SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  shapeSize_ = Size{};  // a new skin cuts afresh; none takes the shape away
  UpdateShapeFor(WindowSize());
  ::InvalidateRect(hwnd(), nullptr, TRUE);
}

// ---- Colours of children --------------------------------------------------------

bool SkinFrameWindow::OnCtlColor(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Only a dialog's children take the skin's colours, and only where the
  // dialog's own code leaves them; a dialog inside a tab always does.
  if (dialogKind_ == kWindowFrame) return false;
  // A dialog procedure that returns nonzero supplies the answer as it stands; a zero answer falls
  // through to the skin's colours.
  if (dialogKind_ == kDialogFrame) {
    // A dialog procedure of the other character set comes as a handle that
    // only CallWindowProc can call.
    const auto proc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hwnd(), DWLP_DLGPROC));
    if (proc != nullptr) {
      using CallFn = LRESULT(WINAPI*)(WNDPROC, HWND, UINT, WPARAM, LPARAM);
      const auto call = FunctionCast<CallFn>(SystemFunction(kApiCallWindowProcA));
      if (const LRESULT own = call(proc, hwnd(), message, wParam, lParam)) {
        *result = own;
        return true;
      }
    }
  }
  const auto dc = reinterpret_cast<HDC>(wParam);
  // Edit and list box children get the window colour as background, along with its brush.
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
    ::SetBkColor(dc, SkinColour(COLOR_WINDOW));
    *result = reinterpret_cast<LRESULT>(metrics().BrushOf(COLOR_WINDOW));
    return true;
  }
  HBRUSH brush = dialogKind_ == kChildDialogFrame ? ChildDialogBrush() : metrics().face_brush.Get();
  // Subtracting WM_CTLCOLORMSGBOX turns the message into its CTLCOLOR_ index; for example,
  // WM_CTLCOLORSTATIC gives 6.
  GrayCtlColor(dc, reinterpret_cast<HWND>(lParam), message - WM_CTLCOLORMSGBOX, brush, 0);
  *result = reinterpret_cast<LRESULT>(brush);
  return true;
}

// The pattern brush is made lazily from the TAB body's stock image and kept in the shared metrics.
// If there is no image or the brush cannot be created, the face brush is returned and creation is
// tried again on the next call.
HBRUSH SkinFrameWindow::ChildDialogBrush() const {
  SkinMetrics& m = manager()->metrics();
  if (!m.child_dialog_brush) {
    SkinClass& tab = GetSkinClassNamed("TAB");
    const std::string name(tab.GetString(tab_part::kBody, kAnyState, kTmtStockImageFile, ""));
    const SkinImage* image = name.empty() ? nullptr : tab.GetImage(name);
    if (image != nullptr) {
      m.child_dialog_brush.Reset(::CreatePatternBrush(static_cast<HBITMAP>(image->handle())));
    }
  }
  return m.child_dialog_brush ? m.child_dialog_brush.Get() : m.face_brush.Get();
}

// Forwards the colour message to the parent. A zero answer, or no parent, gives the face brush. An
// answer from 1 to 30 is read as a colour index plus one, so 16 asks BrushOf(15). Any other answer
// is used as a brush handle.
HBRUSH SkinFrameWindow::ParentBrush(HDC dc, UINT message) const {
  HWND parent = ::GetParent(hwnd());
  const LRESULT answer = parent != nullptr
                             ? ::SendMessageA(parent, message, reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(hwnd()))
                             : 0;
  if (answer == 0) return metrics().face_brush.Get();
  if (answer >= 1 && answer <= 30) {
    if (HBRUSH brush = metrics().BrushOf(static_cast<int>(answer) - 1)) return brush;
    return metrics().face_brush.Get();
  }
  return reinterpret_cast<HBRUSH>(answer);
}

// False makes PaintClientEdge draw the inner border-fill ring in the window colour.
bool SkinFrameWindow::ClientEdgeOnFace() const { return false; }

SkinClass& SkinFrameWindow::GetSkinClassNamed(const char* name) const {
  return manager()->GetClass(name);
}

}  // namespace blanquet
