/*
 * Checks the pure scroll bar geometry. LayoutScrollBar splits a bar into arrows, track and thumb
 * from scroll values {min, max, page, position}, and HitTestScrollBar maps a point to an element
 * of that layout. ScrollPositionAt and MoveThumb turn a dragged thumb back into a position or a
 * moved layout. The look functions map an element and its state to a themed part and state. Most
 * tests use the vertical 17 x 117 bar, with 17-pixel arrows and an 8-pixel shortest thumb.
 */
#include "skin/scroll_bar_geometry.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

using E = ScrollElement;

// A vertical bar 17 x 117 with 17-pixel arrows: a track of 83 pixels.
const Rect kBar{0, 0, 17, 117};

TEST(ScrollBarLayout, ThumbFollowsPageAndPosition) {
  // Half the range in a page: a thumb of 42 pixels over a travel of 50.
  const ScrollBarLayout l = LayoutScrollBar(kBar, true, {0, 99, 50, 25}, true, 17, 8);
  EXPECT_EQ(l.first_arrow, (Rect{0, 0, 17, 17}));
  EXPECT_EQ(l.second_arrow, (Rect{0, 100, 17, 117}));
  ASSERT_TRUE(l.has_thumb);
  EXPECT_EQ(l.track_before, (Rect{0, 17, 17, 38}));
  EXPECT_EQ(l.thumb, (Rect{0, 38, 17, 80}));
  EXPECT_EQ(l.track_after, (Rect{0, 80, 17, 100}));
  // At the ends the thumb touches the arrows.
  EXPECT_EQ(LayoutScrollBar(kBar, true, {0, 99, 50, 0}, true, 17, 8).thumb.top, 17);
  EXPECT_EQ(LayoutScrollBar(kBar, true, {0, 99, 50, 50}, true, 17, 8).thumb.bottom, 100);
  EXPECT_EQ(LayoutScrollBar(kBar, true, {0, 99, 50, 500}, true, 17, 8).thumb.bottom, 100)
      << "a position past the end is clamped";
  // A tiny page still gets the shortest thumb; no page gets an arrow's length.
  EXPECT_EQ(LayoutScrollBar(kBar, true, {0, 9999, 1, 0}, true, 17, 8).thumb.Height(), 8);
  EXPECT_EQ(LayoutScrollBar(kBar, true, {0, 100, 0, 0}, true, 17, 8).thumb.Height(), 17);
  // Horizontal bars lay out along x.
  const ScrollBarLayout h =
      LayoutScrollBar(Rect{0, 0, 117, 17}, false, {0, 99, 50, 25}, true, 17, 8);
  EXPECT_EQ(h.thumb, (Rect{38, 0, 80, 17}));
}

TEST(ScrollBarLayout, NoThumbWhenDisabledEmptyOrTooShort) {
  struct Case {
    const char* what;
    Rect bar;
    ScrollValues values;
    bool enabled;
  };
  // 0..9 is 10 units, all held by a page of 10. A 30-pixel bar can't fit two 17-pixel arrows, and
  // a 40-pixel bar leaves a 6-pixel track, shorter than any thumb.
  const Case cases[] = {
      {"disabled", kBar, {0, 99, 50, 0}, false},
      {"the page holds the whole range", kBar, {0, 9, 10, 0}, true},
      {"empty range", kBar, {5, 5, 0, 5}, true},
      {"no room between the arrows", Rect{0, 0, 17, 30}, {0, 99, 10, 0}, true},
      {"track shorter than the thumb", Rect{0, 0, 17, 40}, {0, 99, 0, 0}, true},
  };
  for (const Case& c : cases) {
    const ScrollBarLayout l = LayoutScrollBar(c.bar, true, c.values, c.enabled, 17, 8);
    EXPECT_FALSE(l.has_thumb) << c.what;
    if (!l.track.IsEmpty()) {
      // Without a thumb, a point on the track gives kNone rather than a track element.
      EXPECT_EQ(HitTestScrollBar(l, Point{8, l.track.top}), E::kNone) << c.what;
    }
  }
  // Too short for two whole arrows: they share the length.
  const ScrollBarLayout squat =
      LayoutScrollBar(Rect{0, 0, 17, 30}, true, {0, 99, 10, 0}, true, 17, 8);
  // The 30 pixels split 15 and 15.
  EXPECT_EQ(squat.first_arrow, (Rect{0, 0, 17, 15}));
  EXPECT_EQ(squat.second_arrow, (Rect{0, 15, 17, 30}));
}

TEST(ScrollBarLayout, HitTestFindsEveryElement) {
  const ScrollBarLayout l = LayoutScrollBar(kBar, true, {0, 99, 50, 25}, true, 17, 8);
  struct Case {
    Point p;
    E element;
  };
  // Rects include their top and left edges but not their right and bottom ones: y 17 begins the
  // track, x 17 and y 117 fall outside, and y 79 is the thumb's last row.
  const Case cases[] = {
      {{8, 0}, E::kFirstArrow},    {{8, 16}, E::kFirstArrow}, {{8, 17}, E::kTrackBefore},
      {{8, 38}, E::kThumb},        {{16, 79}, E::kThumb},     {{8, 80}, E::kTrackAfter},
      {{8, 116}, E::kSecondArrow}, {{17, 50}, E::kNone},      {{8, 117}, E::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTestScrollBar(l, c.p), c.element) << c.p.x << "," << c.p.y;
  }
}

TEST(ScrollBarLayout, DraggedThumbGivesPositionsWithinTheRange) {
  const ScrollValues v{0, 99, 50, 25};
  const ScrollBarLayout l = LayoutScrollBar(kBar, true, v, true, 17, 8);
  // ScrollPositionAt takes the thumb's leading edge: 17 is the start of the track, and 58 = 100 -
  // 42 is the last place the thumb fits; values beyond these are clamped.
  EXPECT_EQ(ScrollPositionAt(l, v, 17), 0);
  EXPECT_EQ(ScrollPositionAt(l, v, 58), 50) << "the thumb at the end of the track";
  EXPECT_EQ(ScrollPositionAt(l, v, -40), 0);
  EXPECT_EQ(ScrollPositionAt(l, v, 400), 50);
  EXPECT_NEAR(ScrollPositionAt(l, v, l.thumb.top), 25, 1);
  // Moving the thumb keeps its length and stays on the track.
  const ScrollBarLayout moved = MoveThumb(l, 90);
  EXPECT_EQ(moved.thumb, (Rect{0, 58, 17, 100}));
  EXPECT_EQ(moved.track_after.Height(), 0);
  EXPECT_EQ(moved.track_before, (Rect{0, 17, 17, 58}));
}

TEST(ScrollBarLook, StatesPartsAndRequests) {
  // After the element come the disabled flag, the tracked element and the hot one; disabled wins,
  // and pressed comes next for the tracked element.
  EXPECT_EQ(ScrollElementState(E::kThumb, true, E::kThumb, E::kThumb), kScrollDisabled);
  EXPECT_EQ(ScrollElementState(E::kThumb, false, E::kThumb, E::kFirstArrow), kScrollPressed);
  EXPECT_EQ(ScrollElementState(E::kFirstArrow, false, E::kThumb, E::kFirstArrow), kScrollNormal)
      << "nothing is hot while something is tracked";
  EXPECT_EQ(ScrollElementState(E::kFirstArrow, false, E::kNone, E::kFirstArrow), kScrollHot);
  EXPECT_EQ(ScrollElementState(E::kNone, false, E::kNone, E::kNone), kScrollNormal);

  struct Case {
    E element;
    bool vertical;
    int state;
    ScrollLook look;
  };
  // Arrow states 1..4 shift by 4 for the vertical second arrow, by 8 for the horizontal first and
  // by 12 for the horizontal second, so the horizontal second arrow pressed, 3, gives 15. The
  // track before the thumb uses the lower track part and the track after it the upper.
  const Case cases[] = {
      {E::kFirstArrow, true, 2, {scroll_part::kArrowBtn, 2}},     // UPHOT
      {E::kSecondArrow, true, 4, {scroll_part::kArrowBtn, 8}},    // DOWNDISABLED
      {E::kFirstArrow, false, 1, {scroll_part::kArrowBtn, 9}},    // LEFTNORMAL
      {E::kSecondArrow, false, 3, {scroll_part::kArrowBtn, 15}},  // RIGHTPRESSED
      {E::kTrackBefore, true, 1, {scroll_part::kLowerTrackVert, 1}},
      {E::kTrackAfter, true, 3, {scroll_part::kUpperTrackVert, 3}},
      {E::kThumb, true, 2, {scroll_part::kThumbBtnVert, 2}},
      {E::kTrackBefore, false, 1, {scroll_part::kLowerTrackHorz, 1}},
      {E::kTrackAfter, false, 2, {scroll_part::kUpperTrackHorz, 2}},
      {E::kThumb, false, 4, {scroll_part::kThumbBtnHorz, 4}},
      {E::kNone, false, 4, {scroll_part::kLowerTrackHorz, 4}},  // the whole track
  };
  for (const Case& c : cases) {
    const ScrollLook look = ScrollElementLook(c.element, c.vertical, c.state);
    EXPECT_EQ(look.part, c.look.part) << static_cast<int>(c.element) << c.vertical;
    EXPECT_EQ(look.state, c.look.state) << static_cast<int>(c.element) << c.vertical;
  }
  EXPECT_EQ(ScrollRequestOf(E::kFirstArrow), 0);
  EXPECT_EQ(ScrollRequestOf(E::kTrackAfter), 3);
  // The thumb has no request code and gives -1.
  EXPECT_EQ(ScrollRequestOf(E::kThumb), -1);
}

TEST(ScrollBarLook, GripperOnlyOnThumbsLongEnough) {
  // Page sizes chosen for thumbs of 13 and 14 pixels on an 83-pixel track.
  auto thumb = [](bool vertical, std::uint32_t page) {
    const Rect bar = vertical ? kBar : Rect{0, 0, 117, 17};
    return LayoutScrollBar(bar, vertical, {0, 829, page * 10, 0}, true, 17, 8);
  };
  EXPECT_EQ(thumb(true, 13).ThumbLength(), 13);
  EXPECT_EQ(ThumbGripperPart(thumb(true, 13)), 0);
  // A vertical thumb needs 14 pixels for a gripper; a horizontal one needs 10.
  EXPECT_EQ(ThumbGripperPart(thumb(true, 14)), scroll_part::kGripperVert);
  EXPECT_EQ(thumb(false, 9).ThumbLength(), 9);
  EXPECT_EQ(ThumbGripperPart(thumb(false, 9)), 0);
  EXPECT_EQ(ThumbGripperPart(thumb(false, 10)), scroll_part::kGripperHorz);
}

}  // namespace
}  // namespace blanquet
