/*
 * Computes a scroll bar's geometry from SCROLLINFO-style values. LayoutScrollBar splits the bar
 * into arrows and a track, sizes the thumb from the page's share of the range, and positions it
 * through PlaceThumb; MoveThumb reuses PlaceThumb for a dragged thumb. HitTestScrollBar reads the
 * finished layout through ElementRect, ScrollPositionAt turns a thumb's pixel start back into a
 * position, and the remaining functions map each element to a state, a skin part or an SB_
 * request. No state persists between calls.
 */
#include "skin/scroll_bar_geometry.h"

#include <algorithm>
#include <cstdint>

namespace blanquet {
namespace {

// A piece of the bar from `from` to `to` along it, across its full width.
Rect Span(const Rect& bar, bool vertical, int from, int to) {
  return vertical ? Rect{bar.left, from, bar.right, to} : Rect{from, bar.top, to, bar.bottom};
}

// The scroll range the thumb travels over; 0 or less when nothing scrolls.
std::int64_t TravelOf(const ScrollValues& values) {
  // Worked in 64 bits so that extreme min and max values cannot overflow; for min 0, max 99 and
  // page 10 the travel is 90.
  return static_cast<std::int64_t>(ScrollMaxPosition(values)) - values.min;
}

// Lays the thumb at `start` and the two track halves around it.
void PlaceThumb(ScrollBarLayout& layout, int start, int length) {
  const Rect& t = layout.track;
  const int track_start = layout.vertical ? t.top : t.left;
  const int track_end = layout.vertical ? t.bottom : t.right;
  // Keeps the thumb wholly inside the track; callers pass a length no longer than the track, so
  // the lower bound never exceeds the upper. The track halves then meet the thumb exactly, and one
  // of them is empty when the thumb touches an end.
  start = std::clamp(start, track_start, track_end - length);
  layout.track_before = Span(layout.bar, layout.vertical, track_start, start);
  layout.thumb = Span(layout.bar, layout.vertical, start, start + length);
  layout.track_after = Span(layout.bar, layout.vertical, start + length, track_end);
}

}  // namespace

int ScrollMaxPosition(const ScrollValues& values) {
  std::int64_t top = values.max;
  // A page of 10 over 0..99 leaves 90 as the last position, so the page's end lands on max. A page
  // larger than the range raises the result to min, which makes the travel zero and hides the
  // thumb.
  if (values.page > 0) top -= static_cast<std::int64_t>(values.page) - 1;
  return static_cast<int>(std::max<std::int64_t>(top, values.min));
}

Rect ScrollBarLayout::ElementRect(ScrollElement element) const {
  switch (element) {
    case ScrollElement::kFirstArrow:
      return first_arrow;
    case ScrollElement::kSecondArrow:
      return second_arrow;
    case ScrollElement::kTrackBefore:
      return has_thumb ? track_before : Rect{};
    case ScrollElement::kTrackAfter:
      return has_thumb ? track_after : Rect{};
    case ScrollElement::kThumb:
      return has_thumb ? thumb : Rect{};
    case ScrollElement::kNone:
      break;
  }
  return Rect{};
}

ScrollBarLayout LayoutScrollBar(const Rect& bar, bool vertical, const ScrollValues& values,
                                bool enabled, int arrow_length, int min_thumb) {
  ScrollBarLayout layout;
  layout.bar = bar;
  layout.vertical = vertical;
  const int start = vertical ? bar.top : bar.left;
  const int length = std::max(0, vertical ? bar.Height() : bar.Width());
  // A bar too short for two arrows shares its length between them.
  const int arrow = std::clamp(arrow_length, 0, length / 2);
  layout.first_arrow = Span(bar, vertical, start, start + arrow);
  layout.second_arrow = Span(bar, vertical, start + length - arrow, start + length);
  layout.track = Span(bar, vertical, start + arrow, start + length - arrow);
  const int track = length - 2 * arrow;

  const std::int64_t travel = TravelOf(values);
  if (!enabled || travel <= 0 || track <= 0) return layout;
  const std::int64_t range = static_cast<std::int64_t>(values.max) - values.min + 1;
  // With no page, the thumb is as long as an arrow and min_thumb is not applied.
  int thumb = arrow_length;
  if (values.page > 0) {
    // The thumb gets the page's share of the track, rounded: page 10 of range 100 on a 200-pixel
    // track gives (2000 + 50) / 100 = 20 pixels.
    thumb = static_cast<int>(std::min<std::int64_t>(
        track, (static_cast<std::int64_t>(values.page) * track + range / 2) / range));
    thumb = std::max(thumb, min_thumb);
  }
  // A min_thumb longer than the track, or a zero-length thumb, leaves the bar with no thumb
  // instead of letting it overflow the track.
  if (thumb <= 0 || thumb > track) return layout;
  layout.has_thumb = true;
  const std::int64_t pos = std::clamp<std::int64_t>(values.pos, values.min, values.min + travel);
  // Position maps linearly onto the room the thumb can move in, rounded: pos 45 with travel 90 and
  // room 180 gives (8100 + 45) / 90 = 90 pixels past the track start.
  const std::int64_t offset = ((pos - values.min) * (track - thumb) + travel / 2) / travel;
  PlaceThumb(layout, start + arrow + static_cast<int>(offset), thumb);
  return layout;
}

ScrollBarLayout MoveThumb(const ScrollBarLayout& layout, int thumb_start) {
  ScrollBarLayout moved = layout;
  // Keeps the thumb's length and only re-cuts the track around it; a layout without a thumb comes
  // back unchanged.
  if (moved.has_thumb) PlaceThumb(moved, thumb_start, layout.ThumbLength());
  return moved;
}

ScrollElement HitTestScrollBar(const ScrollBarLayout& layout, Point p) {
  if (!layout.bar.Contains(p)) return ScrollElement::kNone;
  // The first element whose rectangle contains p wins, in the order arrows, then thumb, then track
  // halves.
  for (ScrollElement element :
       {ScrollElement::kFirstArrow, ScrollElement::kSecondArrow, ScrollElement::kThumb,
        ScrollElement::kTrackBefore, ScrollElement::kTrackAfter}) {
    if (layout.ElementRect(element).Contains(p)) return element;
  }
  return ScrollElement::kNone;
}

int ScrollElementState(ScrollElement element, bool disabled, ScrollElement tracked,
                       ScrollElement hot) {
  if (disabled) return kScrollDisabled;
  // While an element is being tracked, only that element shows pressed and hot is ignored.
  if (tracked != ScrollElement::kNone) {
    return element == tracked ? kScrollPressed : kScrollNormal;
  }
  return element != ScrollElement::kNone && element == hot ? kScrollHot : kScrollNormal;
}

ScrollLook ScrollElementLook(ScrollElement element, bool vertical, int element_state) {
  // Arrow states come in blocks of four per direction: a hot down arrow is 0 + 4 + 2 = 6, and a
  // pressed left arrow is 8 + 3 = 11.
  const int arrow_base = vertical ? 0 : 8;  // up, down, then left, right
  switch (element) {
    case ScrollElement::kFirstArrow:
      return {scroll_part::kArrowBtn, arrow_base + element_state};
    case ScrollElement::kSecondArrow:
      return {scroll_part::kArrowBtn, arrow_base + 4 + element_state};
    case ScrollElement::kThumb:
      return {vertical ? scroll_part::kThumbBtnVert : scroll_part::kThumbBtnHorz, element_state};
    case ScrollElement::kTrackAfter:
      return {vertical ? scroll_part::kUpperTrackVert : scroll_part::kUpperTrackHorz,
              element_state};
    case ScrollElement::kTrackBefore:
    case ScrollElement::kNone:  // the whole track, without a thumb
      break;
  }
  // The lower-track part is used for the track before the thumb, and for the whole track when
  // there is no thumb.
  return {vertical ? scroll_part::kLowerTrackVert : scroll_part::kLowerTrackHorz, element_state};
}

int ThumbGripperPart(const ScrollBarLayout& layout) {
  if (!layout.has_thumb) return 0;
  if (layout.vertical) return layout.ThumbLength() > 13 ? scroll_part::kGripperVert : 0;
  return layout.ThumbLength() > 9 ? scroll_part::kGripperHorz : 0;
}

int ScrollRequestOf(ScrollElement element) {
  switch (element) {
    case ScrollElement::kFirstArrow:
      return 0;  // SB_LINEUP, SB_LINELEFT
    case ScrollElement::kSecondArrow:
      return 1;  // SB_LINEDOWN, SB_LINERIGHT
    case ScrollElement::kTrackBefore:
      return 2;  // SB_PAGEUP, SB_PAGELEFT
    case ScrollElement::kTrackAfter:
      return 3;  // SB_PAGEDOWN, SB_PAGERIGHT
    case ScrollElement::kThumb:
    case ScrollElement::kNone:
      break;
  }
  return -1;
}

int ScrollPositionAt(const ScrollBarLayout& layout, const ScrollValues& values, int thumb_start) {
  const std::int64_t travel = TravelOf(values);
  const int room = layout.TrackLength() - layout.ThumbLength();
  // Without a thumb, or without room to move it, every start maps to min.
  if (!layout.has_thumb || travel <= 0 || room <= 0) return values.min;
  const std::int64_t pixels = std::clamp(thumb_start - layout.TrackStart(), 0, room);
  // Inverts the layout's placement, rounded: with travel 90 and room 180, a thumb 90 pixels into
  // the track gives 0 + (8100 + 90) / 180 = 45.
  return static_cast<int>(values.min + (pixels * travel + room / 2) / room);
}

}  // namespace blanquet
