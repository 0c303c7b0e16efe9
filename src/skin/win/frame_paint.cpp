// The frame object's painting: frame sides, the caption composed in a
// memory bitmap with its icon, text and buttons, the client edge, the
// window scroll bars and the size box; and the measuring of the caption
// image that the window's shape is cut from.
#include <string>
#include <vector>

#include "base/win/convert.h"
#include "skin/part_layout.h"
#include "skin/property_ids.h"
#include "skin/win/frame_window.h"
#include "skin/win/paint_buffer.h"
#include "skin/win/part_render.h"
#include "skin/win/scroll_bar_paint.h"
#include "skin/win/skin_bitmap.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

constexpr int kActive = 1;
constexpr int kInactive = 2;

}  // namespace

// With a caption, the left, right and bottom sides come from the skin's WINDOW parts, using the
// small-frame parts for a tool window, in the active or inactive state, and PaintCaption composes
// the top. Without a caption, only system edges and a one-pixel solid border are drawn. In both
// cases the client edge is drawn last, when the layout has one. Scroll bars and the size box are
// painted by PaintNonClient, not here.
void SkinFrameWindow::PaintFrame(HDC dc, Size size, WindowStyle style, const FrameMetrics& m) {
  const FrameLayout layout = LayoutFrame(size, style, m);
  if (style.HasCaption()) {
    SkinClass& window = GetSkinClassNamed("WINDOW");
    const int state = IsActiveLook() ? kActive : kInactive;
    const bool tool = style.IsToolWindow();
    DrawPartBackground(window, dc, tool ? window_part::kSmallFrameLeft : window_part::kFrameLeft,
                       state, ToRECT(layout.left));
    DrawPartBackground(window, dc, tool ? window_part::kSmallFrameRight : window_part::kFrameRight,
                       state, ToRECT(layout.right));
    DrawPartBackground(window, dc,
                       tool ? window_part::kSmallFrameBottom : window_part::kFrameBottom, state,
                       ToRECT(layout.bottom));
    PaintCaption(dc, size, style, m, layout);
  } else {
    // r starts as the whole window, and BF_ADJUST shrinks it by each edge drawn, so the solid
    // border below is framed just inside any edge.
    RECT r{0, 0, size.cx, size.cy};
    if (style.HasEx(WS_EX_WINDOWEDGE)) {
      ::DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    } else if (style.HasEx(WS_EX_STATICEDGE)) {
      ::DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    }
    if (style.Has(WS_BORDER | WS_DLGFRAME) || style.HasEx(WS_EX_DLGMODALFRAME)) {
      // on_face picks the button-face colour for the listed dialog and edged styles and the
      // window-frame colour otherwise; FrameSolidRect draws it as a ring around r.
      const bool on_face =
          style.Has(WS_DLGFRAME) ||
          style.HasEx(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
      FrameSolidRect(dc, r, SkinColour(on_face ? COLOR_BTNFACE : COLOR_WINDOWFRAME));
    }
  }
  if (!layout.client_edge.IsEmpty()) PaintClientEdge(dc, layout.client_edge);
}

void SkinFrameWindow::PaintCaption(HDC dc, Size size, WindowStyle style, const FrameMetrics& m,
                                   const FrameLayout& layout) {
  // An empty caption rect means nothing to draw, so no paint buffer is created.
  if (layout.caption.IsEmpty()) return;
  const bool active = IsActiveLook();
  const bool tool = style.IsToolWindow();
  SkinClass& window = GetSkinClassNamed("WINDOW");
  // The caption is composed in a PaintBuffer covering only the caption rect, which Finish ends
  // after the buttons. Everything is still drawn in window coordinates: the caption rect, the
  // icon, the text and the button rects.
  PaintBuffer buffer(dc, ToRECT(layout.caption));
  HDC strip = buffer.Get();
  // Under the image, where it is transparent and the shape does not cut.
  FillSolidRect(strip, ToRECT(layout.caption),
                SkinColour(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  DrawPartBackground(window, strip, tool ? window_part::kSmallCaption : window_part::kCaption,
                     active ? kActive : kInactive, ToRECT(layout.caption));

  // The icon is drawn only for a window with a system menu that is not a tool window, the same
  // condition under which OnNcHitTest looks for the icon. LayoutCaption is given an empty Size
  // whenever no icon will be drawn.
  HICON icon = style.Has(WS_SYSMENU) && !tool ? CaptionIcon(style) : nullptr;
  const Size icon_size{::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)};
  const CaptionContent content =
      LayoutCaption(size.cx, style, m, buttons_, icon != nullptr ? icon_size : Size{});
  if (icon != nullptr) {
    ::DrawIconEx(strip, content.icon.left, content.icon.top, icon, icon_size.cx, icon_size.cy, 0,
                 nullptr, DI_NORMAL);
  }
  // Text is drawn only when both the title and its rect are non-empty. The font is held by
  // SelectionGuard for this block, and the background mode and text colour are put back
  // afterwards, so the buffer's DC is left as it was found. DT_END_ELLIPSIS shortens a long title,
  // and DT_NOPREFIX keeps '&' literal.
  const std::string text = GetWindowText();
  if (!text.empty() && !content.text.IsEmpty()) {
    SelectionGuard font(strip,
                        tool ? metrics().small_caption_font.Get() : metrics().caption_font.Get());
    const int mode = ::SetBkMode(strip, TRANSPARENT);
    const COLORREF colour =
        ::SetTextColor(strip, SkinColour(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT r = ToRECT(content.text);
    ::DrawTextA(strip, text.c_str(), static_cast<int>(text.size()), &r,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    ::SetTextColor(strip, colour);
    ::SetBkMode(strip, mode);
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const int index = static_cast<int>(i);
    // A button's state depends on whether it is hot, whether it is the pressed one, whether any
    // button is pressed, and the active look. hotButton_ and pressedButton_ are indexes into
    // buttons_, -1 for none, and RefreshCaptionButtons keeps them in range.
    const int state = CaptionButtonState(hotButton_ == index, pressedButton_ == index,
                                         pressedButton_ >= 0, active);
    DrawPartBackground(window, strip, buttons_[i].part, state, ToRECT(buttons_[i].rect));
  }
  buffer.Finish();
}

// Tries, in order: the window's small icon, its big icon, and the class's small icon. A window
// with WS_EX_DLGMODALFRAME gets null if it has none of those. Otherwise it asks WM_QUERYDRAGICON,
// waiting at most 100 ms and aborting if the window is hung, so painting cannot block on it. The
// last resort is the system's stock logo icon.
HICON SkinFrameWindow::CaptionIcon(WindowStyle style) const {
  auto icon = [](LRESULT value) { return reinterpret_cast<HICON>(value); };
  if (HICON own = icon(::SendMessageA(hwnd(), WM_GETICON, ICON_SMALL, 0))) return own;
  if (HICON own = icon(::SendMessageA(hwnd(), WM_GETICON, ICON_BIG, 0))) return own;
  if (HICON cls = reinterpret_cast<HICON>(::GetClassLongPtrA(hwnd(), GCLP_HICONSM))) return cls;
  if (style.HasEx(WS_EX_DLGMODALFRAME)) return nullptr;
  DWORD_PTR dragged = 0;
  if (::SendMessageTimeoutA(hwnd(), WM_QUERYDRAGICON, 0, 0, SMTO_ABORTIFHUNG, 100, &dragged) &&
      dragged != 0) {
    return reinterpret_cast<HICON>(dragged);
  }
  return ::LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_WINLOGO));
}

// Draws two one-pixel rings, with InflateRect moving one pixel inward between them. A border-fill
// skin background gives an outer ring in the border colour, defaulting to the button shadow, and
// an inner ring in the face or window colour chosen by ClientEdgeOnFace. Any other background type
// gives a 3D edge from the metrics' shadow, highlight, dark shadow and light colours.
void SkinFrameWindow::PaintClientEdge(HDC dc, const Rect& ring) {
  RECT r = ToRECT(ring);
  SkinClass& cls = GetSkinClass();
  if (cls.GetEnum(0, 0, kTmtBgType, kBgImageFile) == kBgBorderFill) {
    FrameSolidRect(dc, r, cls.GetColor(0, 0, kTmtBorderColor, SkinColour(COLOR_BTNSHADOW)));
    ::InflateRect(&r, -1, -1);
    FrameSolidRect(dc, r, SkinColour(ClientEdgeOnFace() ? COLOR_BTNFACE : COLOR_WINDOW));
    return;
  }
  const SkinMetrics& s = metrics();
  Frame3dRect(dc, r, s.shadow, s.highlight);
  ::InflateRect(&r, -1, -1);
  Frame3dRect(dc, r, s.dark_shadow, s.light);
}

void SkinFrameWindow::PaintSizeBox(HDC dc, const Rect& box) {
  SkinManager& m = *manager();
  // The box is always filled. The gripper is drawn over the fill only when the window's
  // bottom-right corner meets the client corner of the sizable ancestor found below.
  FillSolidRect(dc, ToRECT(box), ScrollBarPainterFor(m).SizeBoxColour(m, hwnd()));
  // The gripper shows where the box sits in the corner a sizable ancestor
  // is sized by.
  RECT window{};
  ::GetWindowRect(hwnd(), &window);
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd(), GWL_STYLE);
  // A top-level window starts with no ancestor, so it gets the fill only. A child walks up its
  // parents until it reaches one with WS_THICKFRAME, stopping at the first window that is not
  // itself a child.
  HWND ancestor = (style & WS_CHILD) ? ::GetParent(hwnd()) : nullptr;
  while (ancestor != nullptr && !(::GetWindowLongPtrA(ancestor, GWL_STYLE) & WS_THICKFRAME)) {
    ancestor =
        (::GetWindowLongPtrA(ancestor, GWL_STYLE) & WS_CHILD) ? ::GetParent(ancestor) : nullptr;
  }
  // No gripper appears when no sizable ancestor exists or when that ancestor is maximised, since
  // it cannot be sized from the corner.
  if (ancestor == nullptr || ::IsZoomed(ancestor)) return;
  RECT client{};
  ::GetClientRect(ancestor, &client);
  POINT corner{client.right, client.bottom};
  ::ClientToScreen(ancestor, &corner);
  if (CornerMeets(Point{window.right, window.bottom}, FromPOINT(corner), Metrics())) {
    DrawPartBackground(GetSkinClassNamed("SCROLLBAR"), dc, scroll_part::kSizeBox, 1, ToRECT(box));
  }
}

// ---- Caption buttons --------------------------------------------------------

void SkinFrameWindow::RefreshCaptionButtons(WindowStyle style, Size size) {
  // The cached buttons stay valid while the style and window width are unchanged; height plays no
  // part. RefreshFrame and OnSkinChanged clear buttonsValid_ to force a rebuild.
  if (buttonsValid_ && style == buttonsStyle_ && size.cx == buttonsWidth_) return;
  buttons_ = CaptionButtonsFor(style);
  Size close{};
  // The close part's state-1 size is measured and given to the layout.
  PartSize(GetSkinClassNamed("WINDOW"), window_part::kCloseButton, 1, close);
  LayoutCaptionButtons(buttons_, size.cx, style, Metrics(), close);
  buttonsStyle_ = style;
  buttonsWidth_ = size.cx;
  buttonsValid_ = true;
  // After a rebuild with fewer buttons, a hot or pressed index past the new count becomes -1, so
  // painting and tracking never index beyond buttons_.
  if (hotButton_ >= static_cast<int>(buttons_.size())) hotButton_ = -1;
  if (pressedButton_ >= static_cast<int>(buttons_.size())) pressedButton_ = -1;
}

// ---- Window scroll bars --------------------------------------------------------

void SkinFrameWindow::RefreshBars(WindowStyle style) {
  // Rects are recomputed on every call, with no cache. shown follows only the WS_HSCROLL and
  // WS_VSCROLL bits, so a shown bar can still have an empty rect, which PaintWindowBar skips.
  const WindowScrollBars rects = WindowScrollBarRects(WindowSize(), style, Metrics());
  bars_[SB_HORZ].shown = style.Has(WS_HSCROLL);
  bars_[SB_HORZ].rect = rects.horizontal;
  bars_[SB_VERT].shown = style.Has(WS_VSCROLL);
  bars_[SB_VERT].rect = rects.vertical;
}

ScrollValues SkinFrameWindow::BarValues(int bar) const {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // If the window has no scroll info to report, the bar is laid out with default-constructed
  // values.
  if (!::GetScrollInfo(hwnd(), bar, &info)) return ScrollValues{};
  return ScrollValues{info.nMin, info.nMax, info.nPage, info.nPos};
}

bool SkinFrameWindow::BarEnabled(int bar) const {
  // A disabled window always gives a disabled bar. A failed query counts as enabled. Otherwise
  // rgstate[0], the state of the bar as a whole, decides.
  if (!::IsWindowEnabled(hwnd())) return false;
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  if (!::GetScrollBarInfo(hwnd(), bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL, &info)) {
    return true;
  }
  return !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
}

ScrollBarLayout SkinFrameWindow::BarLayout(int bar) const {
  const bool vertical = bar == SB_VERT;
  // The arrow length is the arrow's extent along the bar: cy_vscroll for a vertical bar and
  // cx_hscroll for a horizontal one. The thumb is kept at least kMinThumb long.
  const int arrow = vertical ? metrics().cy_vscroll : metrics().cx_hscroll;
  return LayoutScrollBar(bars_[bar].rect, vertical, BarValues(bar), BarEnabled(bar), arrow,
                         kMinThumb);
}

void SkinFrameWindow::PaintWindowBar(HDC dc, int bar) {
  const WindowBar& state = bars_[bar];
  if (!state.shown || state.rect.IsEmpty()) return;
  const ScrollBarLayout layout = BarLayout(bar);
  // The live layout is passed through TrackedLayout with the bar's tracking state, and the look
  // comes from that same state plus the disabled flag.
  PaintScrollBar(*manager(), dc, TrackedLayout(layout, state.tracking),
                 LookOf(state.tracking, !BarEnabled(bar)));
}

void SkinFrameWindow::RedrawScrollBar(int bar) {
  // Ids other than SB_HORZ and SB_VERT, such as SB_CTL or SB_BOTH, are ignored. Nothing is drawn
  // while skinning is disabled. The bar is drawn straight onto a whole-window DC outside
  // WM_NCPAINT, with its rects refreshed first because the style may have changed.
  if (bar != SB_HORZ && bar != SB_VERT) return;
  if (!manager()->enabled()) return;
  WholeWindowDc dc(hwnd());
  if (dc.Get() == nullptr) return;
  RefreshBars(CurrentStyle());
  PaintWindowBar(dc.Get(), bar);
}

void SkinFrameWindow::RedrawScrollBars() {
  RedrawScrollBar(SB_VERT);
  RedrawScrollBar(SB_HORZ);
}

bool SkinFrameWindow::TrackedScrollPos(int bar, int* position) const {
  if (bar != SB_HORZ && bar != SB_VERT) return false;
  // Reports a position only while the bar's thumb is being dragged; otherwise it returns false and
  // leaves *position untouched.
  if (!bars_[bar].tracking.dragging) return false;
  *position = bars_[bar].tracking.position;
  return true;
}

// ---- The shape's measure ---------------------------------------------------------

CaptionShape SkinFrameWindow::MeasureCaption(SkinClass& window, int top_border, bool tool_window) {
  // Renders the first cell of the caption image at its own width and at the top border's height,
  // then passes the pixel colours, the key colour and the left and right sizing margins to
  // MeasureCaptionShape. The result is an empty shape when there is no image, the image count is
  // not positive, the border has no height, or the bitmap or its DC cannot be made.
  const int part = tool_window ? window_part::kSmallCaption : window_part::kCaption;
  const std::string name(window.GetString(part, 1, kTmtImageFile, ""));
  const SkinImage* image = name.empty() ? nullptr : window.GetImage(name);
  const int count = window.GetInt(part, 1, kTmtImageCount, 1);
  if (image == nullptr || count <= 0 || top_border <= 0) return CaptionShape{};
  const bool vertical =
      window.GetEnum(part, 1, kTmtImageLayout, kLayoutHorizontal) == kLayoutVertical;
  const Rect cell = ImageCell(image->size(), count, vertical, 1);
  Rect margins = window.GetRect(part, 1, kTmtSizingMargins, Rect{});
  // The bottom margin is clamped so that the top and bottom margins fit the drawn height. For
  // example, top 5, bottom 30 and a border of 28 give a bottom margin of 23; a top margin of 30
  // with a border of 28 gives 0.
  margins.bottom = std::max(0, std::min(margins.bottom, top_border - margins.top));
  // The key colour is taken from the skin only for a part marked transparent whose image has no
  // alpha. Otherwise the same default colour is still used as the background fill.
  const bool keyed = window.GetBool(part, 1, kTmtTransparent, false) && !image->has_alpha();
  const Colour key =
      keyed ? window.GetColor(part, 1, kTmtTransparentColor, Rgb(255, 0, 255)) : Rgb(255, 0, 255);

  // Drawn at its own width and the top border's height on the key colour,
  // in a top-down 32-bit bitmap whose pixels are read back.
  const int width = cell.Width();
  void* bits = nullptr;
  UniqueBitmap bitmap = CreateDib32Bitmap(width, top_border, &bits);
  BitmapDc dc(bitmap.Get());
  if (!dc.Valid() || bits == nullptr) return CaptionShape{};
  FillSolidRect(dc.Get(), RECT{0, 0, width, top_border}, key);
  ImageDraw draw;
  draw.image = image;
  draw.src = cell;
  draw.dst = Rect{0, 0, width, top_border};
  draw.margins = margins;
  draw.alpha = image->has_alpha();
  DrawImage(dc.Get(), draw);
  ::GdiFlush();

  // Each 32-bit pixel holds blue in bits 0-7, green in bits 8-15 and red in bits 16-23. Because
  // the bitmap is top-down, index i is y * width + x; for example, a width of 200 and a border of
  // 30 give 6000 colours.
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  std::vector<Colour> colours(static_cast<std::size_t>(width) * top_border);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint32_t bgra = pixels[i];
    colours[i] = Rgb(static_cast<std::uint8_t>(bgra >> 16), static_cast<std::uint8_t>(bgra >> 8),
                     static_cast<std::uint8_t>(bgra));
  }
  CaptionShape shape =
      MeasureCaptionShape(colours, width, top_border, key, margins.left, margins.right);
  return shape;
}

}  // namespace blanquet
