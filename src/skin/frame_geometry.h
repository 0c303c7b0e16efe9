// Where a skinned window's frame goes: the border sizes its style asks
// for, the client area inside them, the window scroll bars and the size
// box, the caption buttons with their states, and the icon and text of the
// caption. Pure arithmetic on style words and metrics, so that every rule
// is checked without a window; skin/win draws what these decide.
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "skin/frame_styles.h"
#include "skin/part_ids.h"

namespace blanquet {

// System commands and hit-test codes of the caption buttons.
namespace caption_command {
constexpr std::uint32_t kClose = 0xF060;
constexpr std::uint32_t kMaximize = 0xF030;
constexpr std::uint32_t kRestore = 0xF120;
constexpr std::uint32_t kMinimize = 0xF020;
constexpr std::uint32_t kContextHelp = 0xF180;
}  // namespace caption_command
namespace hit {
constexpr int kHScroll = 6;
constexpr int kVScroll = 7;
constexpr int kMinButton = 8;
constexpr int kMaxButton = 9;
constexpr int kClose = 20;
constexpr int kHelp = 21;
}  // namespace hit

// The system and skin metrics the frame is measured with.
struct FrameMetrics {
  int caption_height = 0;        // the skin's, as used for frames
  int small_caption_height = 0;  // the same for tool windows
  int border_multiplier = 1;     // SPI_GETBORDER
  int cx_border = 1;
  int cy_border = 1;
  int cx_edge = 2;
  int cy_edge = 2;
  int cx_vscroll = 17;  // width of a vertical scroll bar
  int cy_hscroll = 17;  // height of a horizontal scroll bar
};

// How many one-pixel borders the style draws, the client edge left out:
// 2 for a window edge, else 1 for a static edge; one more for a border, a
// dialog frame or a modal frame; the border multiplier for a sizing frame.
int FrameBorderCount(WindowStyle style, const FrameMetrics& metrics);

// The frame's size on each side, as {left, top, right, bottom}; the top
// holds the caption. A client edge adds an edge on every side.
Rect FrameBorders(WindowStyle style, const FrameMetrics& metrics);

// The client area of a window whose rectangle is `window` (any origin):
// the frame, then the vertical scroll bar (left with a left scroll bar)
// and the horizontal one come off; it never turns inside out.
Rect ClientAreaOf(const Rect& window, WindowStyle style, const FrameMetrics& metrics);

// The window scroll bars and the size box between them, in window
// coordinates of a window of `size`. An absent bar has an empty rectangle.
struct WindowScrollBars {
  Rect vertical;
  Rect horizontal;
  Rect size_box;
};
WindowScrollBars WindowScrollBarRects(Size size, WindowStyle style, const FrameMetrics& metrics);

// Whether the bottom-right corner `corner` of a window lies, within an
// edge either way, on `client_corner`, the bottom-right of an ancestor's
// client area (both in screen coordinates): the size box then sits in the
// corner the ancestor is sized by.
bool CornerMeets(Point corner, Point client_corner, const FrameMetrics& metrics);

// One caption button: its command, hit-test code, "WINDOW" part and place.
struct CaptionButton {
  std::uint32_t command = 0;
  int hit_code = 0;
  int part = 0;
  Rect rect;  // window coordinates
};

// The buttons a caption shows for the style, from the right: close,
// maximize or restore, minimize, help. None without a caption.
std::vector<CaptionButton> CaptionButtonsFor(WindowStyle style);

// Places `buttons` (from the right) in a window `width` wide. `close_image`
// is one image of "WINDOW" CLOSEBUTTON, or empty when that part is not an
// image: buttons keep its proportions at the caption's height.
void LayoutCaptionButtons(std::vector<CaptionButton>& buttons, int width, WindowStyle style,
                          const FrameMetrics& metrics, Size close_image);

// The button under `p` (window coordinates), or -1.
int CaptionButtonAt(const std::vector<CaptionButton>& buttons, Point p);

// A caption button's state: 3 hot and pressed, 2 hot while none is
// pressed, else 1; four more on an inactive window.
int CaptionButtonState(bool hot, bool pressed, bool any_pressed, bool active);

// The parts of the frame in window coordinates of a window of `size`: the
// caption strip across the top (none without a caption), the three sides
// below it, and the ring of the client edge (empty without one).
struct FrameLayout {
  Rect caption;
  Rect left;
  Rect right;
  Rect bottom;
  Rect client_edge;
};
FrameLayout LayoutFrame(Size size, WindowStyle style, const FrameMetrics& metrics);

// The small icon and the text of the caption, in window coordinates.
struct CaptionContent {
  Rect icon;  // empty without an icon
  Rect text;
};
CaptionContent LayoutCaption(int width, WindowStyle style, const FrameMetrics& metrics,
                             const std::vector<CaptionButton>& buttons, Size icon);

}  // namespace blanquet
