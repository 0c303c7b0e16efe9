// Following the mouse on a pressed scroll bar: a modal loop with the mouse
// captured that repeats the scroll requests of a held arrow or track half,
// drags the thumb (SB_THUMBTRACK, and the tracked position that
// GetScrollInfo reports meanwhile), and ends with SB_THUMBPOSITION and
// SB_ENDSCROLL when the button is released or the capture lost. Window
// scroll bars and scroll bar controls share it.
#pragma once

#include <windows.h>

#include <functional>

#include "skin/scroll_bar_geometry.h"
#include "skin/win/scroll_bar_paint.h"

namespace blanquet {

// What a bar shows of the mouse: the element under the pointer, the one
// held down and, while the thumb is dragged, where it is and the position
// it stands for.
struct ScrollBarTracking {
  ScrollElement hot = ScrollElement::kNone;
  ScrollElement pressed = ScrollElement::kNone;
  bool pressed_shown = false;  // the pointer is over the held element
  bool dragging = false;
  int thumb_start = 0;  // along the bar, while dragging
  int position = 0;     // while dragging

  bool Tracking() const { return pressed != ScrollElement::kNone; }
};

struct ScrollTrackTarget {
  HWND capture = nullptr;  // holds the mouse during the loop
  HWND notify = nullptr;   // receives WM_HSCROLL or WM_VSCROLL
  HWND control = nullptr;  // the scroll bar control, as lParam of the requests
  bool vertical = true;
  // The bar now, in the coordinates `to_bar` gives.
  std::function<ScrollBarLayout()> layout;
  std::function<ScrollValues()> values;
  // A point of a mouse message of `capture` in the bar's coordinates.
  std::function<Point(POINT)> to_bar;
  // Shows the bar as `tracking` says.
  std::function<void()> repaint;
};

// Runs the loop for `pressed`, pressed at `start`; `tracking` is the
// object's own record, which the loop keeps up to date and clears at the end.
void TrackScrollBar(const ScrollTrackTarget& target, ScrollElement pressed, Point start,
                    ScrollBarTracking& tracking);

// How the elements look for `tracking`: the held element pressed while the
// pointer is over it (the thumb all the while it is dragged), the hot one
// only while nothing is held.
ScrollBarLook LookOf(const ScrollBarTracking& tracking, bool disabled);

// The layout to draw while `tracking` drags the thumb.
ScrollBarLayout TrackedLayout(const ScrollBarLayout& layout, const ScrollBarTracking& tracking);

}  // namespace blanquet
