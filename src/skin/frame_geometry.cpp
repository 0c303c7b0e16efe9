/*
 * Turns a window's style words and the frame metrics into rectangles using integer arithmetic
 * alone. FrameBorderCount is the base that OuterBorders, FrameBorders, LayoutCaptionButtons and
 * LayoutCaption all build on. FrameBorders adds the client edge to the outer borders. ClientAreaOf
 * removes those borders and then the scroll bars, and WindowScrollBarRects places the bars in the
 * strip between the two. The buttons from CaptionButtonsFor start with empty rectangles, so
 * LayoutCaptionButtons must run before CaptionButtonAt or LayoutCaption reads them.
 */
#include "skin/frame_geometry.h"

#include <algorithm>

#include "base/mul_div.h"

namespace blanquet {
namespace {

// Without both caption bits the height is 0, and a tool window takes the small caption height.
int CaptionHeightFor(WindowStyle style, const FrameMetrics& metrics) {
  if (!style.HasCaption()) return 0;
  return style.IsToolWindow() ? metrics.small_caption_height : metrics.caption_height;
}

// The frame without its client edge.
Rect OuterBorders(WindowStyle style, const FrameMetrics& metrics) {
  // Example: a window edge plus a sizing frame with multiplier 1 gives n = 2 + 1 + 1 = 4 (kCaption
  // supplies the border bit). With cx_border 1 that is 4 on the left, right and bottom, and
  // caption_height + 4 at the top.
  const int n = FrameBorderCount(style, metrics);
  return Rect{n * metrics.cx_border, CaptionHeightFor(style, metrics) + n * metrics.cy_border,
              n * metrics.cx_border, n * metrics.cy_border};
}

// `r` less `by` on each side, never inside out.
Rect Deflate(const Rect& r, const Rect& by) {
  // When the window is smaller than the borders, right collapses onto left and bottom onto top, so
  // the size is 0 rather than negative.
  Rect out{r.left + by.left, r.top + by.top, r.right - by.right, r.bottom - by.bottom};
  out.right = std::max(out.left, out.right);
  out.bottom = std::max(out.top, out.bottom);
  return out;
}

}  // namespace

int FrameBorderCount(WindowStyle style, const FrameMetrics& metrics) {
  int n = 0;
  // A window edge takes precedence over a static edge; both together still count 2.
  if (style.HasEx(style::kExWindowEdge)) {
    n = 2;
  } else if (style.HasEx(style::kExStaticEdge)) {
    n = 1;
  }
  // kCaption contains kBorder, so every captioned window gets this extra border.
  if (style.Has(style::kBorder | style::kDlgFrame) || style.HasEx(style::kExDlgModalFrame)) ++n;
  // The whole multiplier is added, so SPI_GETBORDER 3 adds three borders.
  if (style.Has(style::kThickFrame)) n += metrics.border_multiplier;
  return n;
}

Rect FrameBorders(WindowStyle style, const FrameMetrics& metrics) {
  Rect b = OuterBorders(style, metrics);
  if (style.HasEx(style::kExClientEdge)) {
    b.left += metrics.cx_edge;
    b.right += metrics.cx_edge;
    b.top += metrics.cy_edge;
    b.bottom += metrics.cy_edge;
  }
  return b;
}

Rect ClientAreaOf(const Rect& window, WindowStyle style, const FrameMetrics& metrics) {
  Rect client = Deflate(window, FrameBorders(style, metrics));
  Rect bars;
  // The vertical bar comes off one side only: the left with kExLeftScrollBar, otherwise the right.
  if (style.Has(style::kVScroll)) {
    (style.HasEx(style::kExLeftScrollBar) ? bars.left : bars.right) = metrics.cx_vscroll;
  }
  if (style.Has(style::kHScroll)) bars.bottom = metrics.cy_hscroll;
  return Deflate(client, bars);
}

WindowScrollBars WindowScrollBarRects(Size size, WindowStyle style, const FrameMetrics& metrics) {
  // `inner` lies inside the frame and `client` inside the bars as well, so each bar is a strip of
  // `inner` outside `client`.
  const Rect inner = Deflate(Rect{0, 0, size.cx, size.cy}, FrameBorders(style, metrics));
  const Rect client = ClientAreaOf(Rect{0, 0, size.cx, size.cy}, style, metrics);
  WindowScrollBars bars;
  const bool left = style.HasEx(style::kExLeftScrollBar);
  if (style.Has(style::kVScroll)) {
    // The vertical bar ends at the client bottom, above the horizontal bar's rows; that corner
    // goes to the size box.
    bars.vertical = left ? Rect{inner.left, inner.top, client.left, client.bottom}
                         : Rect{client.right, inner.top, inner.right, client.bottom};
  }
  if (style.Has(style::kHScroll)) {
    bars.horizontal = Rect{client.left, client.bottom, client.right, inner.bottom};
  }
  if (style.Has(style::kVScroll) && style.Has(style::kHScroll)) {
    // The size box takes the vertical bar's columns and the horizontal bar's rows, so it is empty
    // unless both bars exist.
    bars.size_box = Rect{bars.vertical.left, client.bottom, bars.vertical.right, inner.bottom};
  }
  return bars;
}

bool CornerMeets(Point corner, Point client_corner, const FrameMetrics& metrics) {
  const int dx = corner.x - client_corner.x;
  // The tolerance is inclusive: with cx_edge 2, dx from -2 to 2 still meets.
  const int dy = corner.y - client_corner.y;
  return dx >= -metrics.cx_edge && dx <= metrics.cx_edge && dy >= -metrics.cy_edge &&
         dy <= metrics.cy_edge;
}

std::vector<CaptionButton> CaptionButtonsFor(WindowStyle style) {
  std::vector<CaptionButton> buttons;
  // Without a system menu there are no buttons at all, not even close.
  if (!style.HasCaption() || !style.Has(style::kSysMenu)) return buttons;
  const bool tool = style.IsToolWindow();
  buttons.push_back({caption_command::kClose,
                     hit::kClose,
                     tool ? window_part::kSmallCloseButton : window_part::kCloseButton,
                     {}});
  // Tool windows get only the close button.
  if (tool) return buttons;
  if (style.Has(style::kMaximizeBox)) {
    // Maximize and restore share hit::kMaxButton; the style picks only the command and the part.
    if (style.Has(style::kMaximized)) {
      buttons.push_back(
          {caption_command::kRestore, hit::kMaxButton, window_part::kRestoreButton, {}});
    } else {
      buttons.push_back({caption_command::kMaximize, hit::kMaxButton, window_part::kMaxButton, {}});
    }
  }
  if (style.Has(style::kMinimizeBox)) {
    buttons.push_back({caption_command::kMinimize, hit::kMinButton, window_part::kMinButton, {}});
  }
  if (style.HasEx(style::kExContextHelp)) {
    buttons.push_back({caption_command::kContextHelp, hit::kHelp, window_part::kHelpButton, {}});
  }
  return buttons;
}

void LayoutCaptionButtons(std::vector<CaptionButton>& buttons, int width, WindowStyle style,
                          const FrameMetrics& metrics, Size close_image) {
  const int n = FrameBorderCount(style, metrics);
  const int top_border = FrameBorders(style, metrics).top;
  const bool client_edge = style.HasEx(style::kExClientEdge);
  // Example: caption_height 18, n = 1, cx_border 1, no client edge: top border 19, so height = 19
  // - 1 - 5 = 13.
  int height = top_border - n * metrics.cx_border - 5 - (client_edge ? 2 : 0);
  height = std::max(height, 0);
  int button_width = height;
  if (!style.IsToolWindow() && close_image.cx > 0 && close_image.cy > 0) {
    const int w = close_image.cx, h = close_image.cy;
    // The width keeps the image's aspect at `height` and adds (w - h) x 4 / h. Example: a 36 x 18
    // image at height 13 gives 4 + 26 = 30; a square image gives exactly `height`.
    button_width = MulDiv(w - h, 4, h) + MulDiv(w, height, h);
  }
  int offset = style.HasEx(style::kExWindowEdge | style::kExStaticEdge) ? 1 : 0;
  if (style.Has(style::kThickFrame)) offset += (metrics.border_multiplier + 1) / 2;
  if (client_edge) offset -= 1;
  // Buttons are centred in the top border and then moved down by `offset`.
  const int top = offset + (top_border - height) / 2;
  // The border count n is subtracted here as pixels, not as n x cx_border.
  int right = width - n - 2;
  for (CaptionButton& button : buttons) {
    button.rect = Rect{right - button_width, top, right, top + height};
    // Each button sits 2 pixels left of the previous one, so the first in the vector is the
    // rightmost.
    right -= button_width + 2;
  }
}

int CaptionButtonAt(const std::vector<CaptionButton>& buttons, Point p) {
  // When rectangles overlap, the earliest button wins.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].rect.Contains(p)) return static_cast<int>(i);
  }
  return -1;
}

int CaptionButtonState(bool hot, bool pressed, bool any_pressed, bool active) {
  // States 1 to 3 are for an active window and 5 to 7 for an inactive one. A hot button gets 1
  // while a different button is pressed.
  int state = 1;
  if (hot && pressed) {
    state = 3;
  } else if (hot && !any_pressed) {
    state = 2;
  }
  return active ? state : state + 4;
}

FrameLayout LayoutFrame(Size size, WindowStyle style, const FrameMetrics& metrics) {
  FrameLayout layout;
  const Rect outer = OuterBorders(style, metrics);
  if (style.HasCaption()) {
    // The caption strip includes the top border rows and is cut short to the window's height.
    layout.caption = Rect{0, 0, size.cx, std::min(outer.top, size.cy)};
    // The side strips run from the caption's bottom to the bottom strip, which spans the full
    // width; without a caption no side strips are set.
    layout.left = Rect{0, layout.caption.bottom, outer.left, size.cy - outer.bottom};
    layout.right =
        Rect{size.cx - outer.right, layout.caption.bottom, size.cx, size.cy - outer.bottom};
    layout.bottom = Rect{0, size.cy - outer.bottom, size.cx, size.cy};
  }
  if (style.HasEx(style::kExClientEdge)) {
    // The client edge ring is the area inside the outer borders, whose outer part the edge
    // occupies.
    layout.client_edge = Deflate(Rect{0, 0, size.cx, size.cy}, outer);
  }
  return layout;
}

CaptionContent LayoutCaption(int width, WindowStyle style, const FrameMetrics& metrics,
                             const std::vector<CaptionButton>& buttons, Size icon) {
  CaptionContent content;
  const Rect outer = OuterBorders(style, metrics);
  const int n = FrameBorderCount(style, metrics);
  // The caption proper: inside the outer borders, above the client area.
  const Rect caption{outer.left, n * metrics.cy_border, width - outer.right, outer.top};
  int text_left = caption.left + 5;
  if (icon.cx > 0 && icon.cy > 0) {
    // The icon is centred vertically but never placed above the caption's top.
    const int top = caption.top + std::max(0, (caption.Height() - icon.cy) / 2);
    content.icon = Rect{caption.left + 3, top, caption.left + 3 + icon.cx, top + icon.cy};
    text_left = content.icon.right + 4;
  }
  int text_right = caption.right - 4;
  // The text stops 4 pixels left of the leftmost placed button; buttons still empty have left 0
  // and would push text_right to -4.
  for (const CaptionButton& button : buttons)
    text_right = std::min(text_right, button.rect.left - 4);
  // The text rectangle never turns inside out; with no room its width is 0.
  content.text = Rect{text_left, caption.top, std::max(text_left, text_right), caption.bottom};
  return content;
}

}  // namespace blanquet
