/*
 * Checks PlanEdge, which turns a rectangle, an edge kind, side flags, a colour set and a border
 * size into a list of filled bars and diagonal lines plus the rect left inside the edge. The tests
 * fix the order of bars, which bar owns each corner, the colours each pair takes under the soft,
 * flat and mono flags, and the rejection of contradictory kinds.
 */
#include "skin/edge_plan.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

constexpr unsigned kRect = edge::kLeft | edge::kTop | edge::kRight | edge::kBottom;
constexpr unsigned kRaised = edge::kRaisedOuter | edge::kRaisedInner;

// Each colour gets a distinct small number so an expected fill shows which role it was drawn from.
EdgeColours Colours() {
  EdgeColours c;
  c.light = 1;
  c.highlight = 2;
  c.shadow = 3;
  c.dark_shadow = 4;
  c.window_frame = 5;
  c.window = 6;
  c.face = 7;
  return c;
}

// Bottom-right bars come before top-left in each pair. The right bar owns its full height and the
// bottom bar stops at 19. The left bar stops at 9 and the top bar starts at 1, so no pixel is
// painted twice. Two pairs one pixel wide each shrink the rect by 2 on every side.
TEST(EdgePlan, RaisedRectangleIsFourBarsPerPairOneBorderWide) {
  const EdgePlan plan = PlanEdge(Rect{0, 0, 20, 10}, kRaised, kRect, Colours(), Size{1, 1});
  ASSERT_TRUE(plan.valid);
  ASSERT_EQ(plan.fills.size(), 8u);
  const EdgeFill expected[] = {
      // Outer pair: right and bottom in dark shadow, then left and top in light.
      {{19, 0, 20, 10}, 4},
      {{0, 9, 19, 10}, 4},
      {{0, 0, 1, 9}, 1},
      {{1, 0, 19, 1}, 1},
      // Inner pair: shadow, then highlight, one pixel further in.
      {{18, 1, 19, 9}, 3},
      {{1, 8, 18, 9}, 3},
      {{1, 1, 2, 8}, 2},
      {{2, 1, 18, 2}, 2},
  };
  for (std::size_t i = 0; i < plan.fills.size(); ++i) {
    EXPECT_EQ(plan.fills[i].rect, expected[i].rect) << "bar " << i;
    EXPECT_EQ(plan.fills[i].colour, expected[i].colour) << "bar " << i;
  }
  EXPECT_EQ(plan.adjusted, (Rect{2, 2, 18, 8}));
}

// The table gives both colours for each pair. Flat uses one colour on both sides, shadow for the
// outer pair and face for the inner; mono uses window frame for the outer pair and window for the
// inner, so it also counts as flat. Only left and right are requested, so fills[0] is the right
// bar and fills[1] the left.
TEST(EdgePlan, PairColoursBySoftFlatAndMono) {
  struct Case {
    unsigned edge_kind, flags;
    Colour top_left, bottom_right;
  } cases[] = {
      {edge::kRaisedOuter, 0, 1, 4},           {edge::kRaisedOuter, edge::kSoft, 2, 4},
      {edge::kSunkenOuter, 0, 3, 2},           {edge::kSunkenOuter, edge::kSoft, 4, 2},
      {edge::kRaisedInner, 0, 2, 3},           {edge::kRaisedInner, edge::kSoft, 1, 3},
      {edge::kSunkenInner, 0, 4, 1},           {edge::kSunkenInner, edge::kSoft, 3, 1},
      {edge::kSunkenOuter, edge::kFlat, 3, 3}, {edge::kSunkenInner, edge::kFlat, 7, 7},
      {edge::kSunkenOuter, edge::kMono, 5, 5},  // mono is flat too
      {edge::kRaisedInner, edge::kMono, 6, 6},
  };
  for (const Case& c : cases) {
    const EdgePlan plan = PlanEdge(Rect{0, 0, 10, 10}, c.edge_kind,
                                   c.flags | edge::kRight | edge::kLeft, Colours(), Size{1, 1});
    ASSERT_EQ(plan.fills.size(), 2u);
    EXPECT_EQ(plan.fills[0].colour, c.bottom_right) << c.edge_kind << " " << c.flags;
    EXPECT_EQ(plan.fills[1].colour, c.top_left) << c.edge_kind << " " << c.flags;
  }
}

// Bits 0x1 and 0x2 form one pair and 0x4 and 0x8 the other. Setting both bits of either pair makes
// the plan invalid, while one bit from each, as 0x9, is accepted.
TEST(EdgePlan, BothBitsOfAPairDrawNothing) {
  EXPECT_FALSE(PlanEdge(Rect{0, 0, 9, 9}, 0x3, kRect, Colours(), Size{1, 1}).valid);
  EXPECT_FALSE(PlanEdge(Rect{0, 0, 9, 9}, 0xC | 0x1, kRect, Colours(), Size{1, 1}).valid);
  EXPECT_TRUE(PlanEdge(Rect{0, 0, 9, 9}, 0x9, kRect, Colours(), Size{1, 1}).valid);
}

// With a border of 2 by 1, the middle fill is the 9 by 9 rect inset 2 across and 1 down, filled
// with face, or window under mono. A diagonal edge produces lines and no fills; the inner pair's
// line is moved one pixel inward.
TEST(EdgePlan, MiddleFillsWhatIsLeftButNotForDiagonals) {
  EdgePlan plan =
      PlanEdge(Rect{0, 0, 9, 9}, edge::kSunkenOuter, kRect | edge::kMiddle, Colours(), Size{2, 1});
  ASSERT_EQ(plan.fills.size(), 5u);
  EXPECT_EQ(plan.fills.back().rect, (Rect{2, 1, 7, 8}));
  EXPECT_EQ(plan.fills.back().colour, 7u);
  plan = PlanEdge(Rect{0, 0, 9, 9}, edge::kSunkenOuter, kRect | edge::kMiddle | edge::kMono,
                  Colours(), Size{1, 1});
  EXPECT_EQ(plan.fills.back().colour, 6u);

  plan = PlanEdge(Rect{0, 0, 9, 9}, kRaised, edge::kDiagonal | edge::kTop | edge::kRight, Colours(),
                  Size{1, 1});
  EXPECT_TRUE(plan.fills.empty());
  ASSERT_EQ(plan.lines.size(), 2u);
  EXPECT_EQ(plan.lines[0].from, (Point{0, 8}));  // bottom-left to top-right
  EXPECT_EQ(plan.lines[0].to, (Point{8, 0}));
  EXPECT_EQ(plan.lines[0].colour, 1u);         // ends at the top: top-left colour
  EXPECT_EQ(plan.lines[1].to, (Point{7, 1}));  // the inner pair inside it
}

}  // namespace
}  // namespace blanquet
