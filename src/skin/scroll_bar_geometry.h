// A scroll bar cut into its five elements (the two arrows, the track
// before and after the thumb, the thumb) from its range, page and
// position; which element a point hits; the state, part and skin state
// each element is drawn in; and the position a dragged thumb stands for.
// Used by window scroll bars and scroll bar controls alike.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "skin/part_ids.h"

namespace blanquet {

// The elements, with the codes the skin's scroll bars have always used.
enum class ScrollElement : int {
  kNone = 0,
  kFirstArrow = 60,   // up or left
  kSecondArrow = 61,  // down or right
  kTrackBefore = 62,
  kTrackAfter = 63,
  kThumb = 64,
};

// Element states.
constexpr int kScrollNormal = 1;
constexpr int kScrollHot = 2;
constexpr int kScrollPressed = 3;
constexpr int kScrollDisabled = 4;

// What SCROLLINFO says of a bar.
struct ScrollValues {
  int min = 0;
  int max = 0;
  std::uint32_t page = 0;
  int pos = 0;
};

struct ScrollBarLayout {
  Rect bar;
  bool vertical = true;
  Rect first_arrow;
  Rect second_arrow;
  Rect track;  // between the arrows
  // Only with a thumb; without one the whole track is drawn as one piece.
  bool has_thumb = false;
  Rect track_before;
  Rect thumb;
  Rect track_after;

  Rect ElementRect(ScrollElement element) const;
  // Along the bar: a point's coordinate, and the track's start and length.
  int Along(Point p) const { return vertical ? p.y : p.x; }
  int TrackStart() const { return vertical ? track.top : track.left; }
  int TrackLength() const { return vertical ? track.Height() : track.Width(); }
  int ThumbLength() const { return vertical ? thumb.Height() : thumb.Width(); }
  int ThumbStart() const { return vertical ? thumb.top : thumb.left; }
};

// The largest position a bar can take: max - (page - 1) for a page, and
// never below min.
int ScrollMaxPosition(const ScrollValues& values);

// Cuts `bar` into its elements. `arrow_length` is the arrow buttons'
// length along the bar (shared when the bar is too short for both);
// `min_thumb` the shortest thumb. A disabled bar, an empty range or a track
// shorter than the thumb shows no thumb.
ScrollBarLayout LayoutScrollBar(const Rect& bar, bool vertical, const ScrollValues& values,
                                bool enabled, int arrow_length, int min_thumb);

// The same bar with its thumb moved to start `thumb_start` pixels along
// the bar (clamped to the track): how a dragged thumb is drawn.
ScrollBarLayout MoveThumb(const ScrollBarLayout& layout, int thumb_start);

// The element under `p`, or kNone (a track without a thumb hits nothing).
ScrollElement HitTestScrollBar(const ScrollBarLayout& layout, Point p);

// 4 disabled; 3 the tracked element; 2 the hot one while nothing is
// tracked; else 1.
int ScrollElementState(ScrollElement element, bool disabled, ScrollElement tracked,
                       ScrollElement hot);

// The part and skin state an element is drawn with, from its state.
struct ScrollLook {
  int part = 0;
  int state = 0;
};
ScrollLook ScrollElementLook(ScrollElement element, bool vertical, int element_state);
// The gripper drawn on a thumb, or part 0 when the thumb is too short for
// one (13 pixels along a vertical bar, 9 along a horizontal one).
int ThumbGripperPart(const ScrollBarLayout& layout);

// The SB_* request an element sends when pressed; -1 for the thumb.
int ScrollRequestOf(ScrollElement element);

// The position the thumb stands for when it starts `thumb_start` pixels
// along the bar.
int ScrollPositionAt(const ScrollBarLayout& layout, const ScrollValues& values, int thumb_start);

}  // namespace blanquet
